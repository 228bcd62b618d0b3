#pragma once
// Named font and layout styles: blocks "ReportStyle=<name>" ... "EndStyle" of the style file and of
// template sections. The first style of a name wins.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace reports {

class LineReader;

struct StyleRecord {
    QString FontName = QStringLiteral("Arial");
    std::int16_t FontSize = 12;
    QString Alignment = QStringLiteral("Left");
    QString Format;
    std::int16_t Digits = 0;
    double X = 0;
    bool FontBold = false;
    QString Name;
};

// Applies one attribute line of a style block; other keys are ignored. 13 for a line without "=" or a
// size or digit count that is no number.
void ApplyStyleLine(StyleRecord &style, const QString &line);

// True for the line that ends a block: exactly "EndStyle", or any section marker.
bool EndsStyleBlock(const QString &line);

// The name a block's first line gives: everything after its first "=".
QString StyleBlockName(const QString &firstLine);

class StyleSheet {
public:
    // Reads every block of a style file's lines and appends its styles in file order. A failure
    // (a bad attribute line, the end of the lines inside a block) raises its error; the styles read
    // before it stay.
    void ReadFile(const QStringList &lines);
    // Reads one block whose first line was just read from `reader`, and appends it.
    void ReadBlock(const QString &firstLine, LineReader &reader);

    void Add(const StyleRecord &style) { styles_.push_back(style); }
    // The first style of that name (case-sensitive), or nullptr.
    const StyleRecord *Find(const QString &name) const;
    int Count() const { return static_cast<int>(styles_.size()); }
    const StyleRecord &At(int index) const { return styles_.at(static_cast<size_t>(index)); }

private:
    std::vector<StyleRecord> styles_;
};

} // namespace reports

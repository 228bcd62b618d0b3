#pragma once
// The order in which the characters of a text are shown from left to right, as Qt's text layout lays it out: the
// layout every label, list, tree and message box draws its texts with. A list or a tree lays its rows out from
// left to right; a label, a box and a message take the direction of the text's first strong character.
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <utility>
#include <vector>

namespace testsupport {

// The characters of `text` from left to right as `line` of `layout` places them, without those that show nothing
// (the directional marks and isolates).
inline QString PlacedFromTheLeft(const QString &text, const QTextLayout &layout)
{
    // Each character by where its glyphs stand; one that shows nothing has none.
    std::vector<std::pair<double, qsizetype>> placed;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at).isLowSurrogate())
            continue;
        const qsizetype length = text.at(at).isHighSurrogate() ? 2 : 1;
        const QList<QGlyphRun> runs = layout.glyphRuns(int(at), int(length));
        if (!runs.isEmpty() && !runs.front().positions().isEmpty())
            placed.emplace_back(runs.front().positions().front().x(), at);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QString shown;
    for (const auto &[x, at] : placed) {
        const QChar c = text.at(at);
        if (c.isHighSurrogate()) {
            shown += text.mid(at, 2);
            continue;
        }
        const bool directional = (c.unicode() >= 0x200e && c.unicode() <= 0x200f) ||
                                 (c.unicode() >= 0x202a && c.unicode() <= 0x202e) ||
                                 (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
        if (!directional)
            shown += c;
    }
    return shown;
}

// The characters of `text` from left to right as shown in `direction`, without those that show nothing (the
// directional marks and isolates).
inline QString ShownFromTheLeft(const QString &text, Qt::LayoutDirection direction = Qt::LayoutDirectionAuto)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return PlacedFromTheLeft(text, layout);
}

// Each line of a label of plain text (a message box's), its characters from left to right as the label lays it
// out: in a document of the label's text, font and alignment, each line a paragraph of its own whose direction
// the document takes from the paragraph's text.
inline QStringList ShownLinesFromTheLeft(const QLabel &label)
{
    QTextDocument document;
    document.setDefaultFont(label.font());
    QTextOption option = document.defaultTextOption();
    option.setAlignment(label.alignment());
    option.setWrapMode(QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(label.text());
    document.documentLayout()->documentSize(); // lays every paragraph out
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines << PlacedFromTheLeft(block.text(), *block.layout());
    return lines;
}

} // namespace testsupport

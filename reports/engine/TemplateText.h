#pragma once
// The small text rules shared by the template, style file and item readers.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace reports {

// A key line split at its first "=": the key before it, the value (which may hold more "=") after it.
// A line without "=" raises 13 "Type mismatch".
struct KeyValue {
    QString Key;
    QString Value;
};
KeyValue SplitKeyValue(const QString &line);

// The leading decimal number of a text with "." as separator, blanks skipped, 0 when the text does
// not begin with a number ("0.5in" gives 0.5, "abc" 0).
double LeadingDecimal(const QString &text);

// A whole number written in the user's number format (blanks around it allowed), rounded half to
// even. 13 when the text is no number, 6 when it lies outside -32768 to 32767.
std::int16_t WholeNumber(const QString &text);

// True with the number in *value when the text, blanks around it allowed, reads as a number in the
// user's number format.
bool ReadsAsNumber(const QString &text, double *value);

// The lines of a text file: a line ends at CR, CR LF or LF and the end is not part of it. The file
// is read as UTF-8 when it is valid UTF-8, else as Latin-1. False when it cannot be read.
bool ReadTextLines(const QString &path, QStringList *lines);

// A file name of a template as the program opens it: a relative name lies in the program folder.
QString ProgramFilePath(const QString &name);

// A forward-only reader over stored lines, read like a text file.
class LineReader {
public:
    explicit LineReader(QStringList lines) : lines_(std::move(lines)) {}
    bool AtEnd() const { return next_ >= lines_.size(); }
    // The next line; 62 "Input past end of file" when there is none.
    QString Next();

private:
    QStringList lines_;
    qsizetype next_ = 0;
};

// Joins key lines that end in "_" with the lines after them: the "_" goes, nothing comes between.
QString JoinContinuation(QString line, LineReader &reader);

} // namespace reports

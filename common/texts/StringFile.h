#pragma once
// The text format of the string table files (data/strings/*.txt):
//
//   # a comment line
//   2566<TAB>"Error"
//   3024<TAB>"Rack travels with "
//
// One text per line: its table number, one tab, the text in double quotes. Inside the quotes \" is a
// quote, \\ a backslash and \n a line break; every other character, trailing blanks included, is
// taken as written. Blank lines and lines starting with '#' are skipped.
#include <QHash>
#include <QString>
#include <QStringList>

namespace texts {

struct StringFileContents {
    QHash<int, QString> texts;
    QStringList problems; // one line per malformed or repeated entry, with its line number
};

StringFileContents ParseStringFile(const QString &contents);

// One entry line in the same format; ParseStringFile reads back exactly what this writes.
QString FormatStringFileLine(int number, const QString &text);

} // namespace texts

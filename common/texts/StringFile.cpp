/*
 * Reads and writes the lines of the string table files. Parsing does not stop at a bad entry: the
 * entry is left out of the texts and noted among the problems, and the lines after it are still
 * read. Writing applies the same three escapes that reading undoes.
 */
#include "common/texts/StringFile.h"

namespace texts {

namespace {

// Undoes the escapes of the text between the outer quotes. On false, `text` may hold the part read
// so far, so it counts only on true.
bool UnescapeQuoted(QStringView quoted, QString &text)
{
    text.clear();
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        const QChar c = quoted[i];
        if (c == u'"')
            return false; // an unescaped quote inside the text
        if (c != u'\\') {
            text.append(c);
            continue;
        }
        // Steps on to the escaped character; a backslash at the very end has none and makes the
        // text malformed.
        if (++i == quoted.size())
            return false;
        switch (quoted[i].unicode()) {
        case u'"': text.append(u'"'); break;
        case u'\\': text.append(u'\\'); break;
        case u'n': text.append(u'\n'); break;
        default: return false;
        }
    }
    return true;
}

} // namespace

StringFileContents ParseStringFile(const QString &contents)
{
    StringFileContents result;
    const QStringList lines = contents.split(u'\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QStringView line = lines[index];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const auto problem = [&](const QString &what) {
            result.problems.append(QStringLiteral("line %1: %2").arg(index + 1).arg(what));
        };
        const qsizetype tab = line.indexOf(u'\t');
        bool isNumber = false;
        // A tab in the first column leaves no room for a number, so the line is reported like one
        // without a tab.
        const int number = tab > 0 ? line.left(tab).toInt(&isNumber) : 0;
        const QStringView rest = tab > 0 ? line.mid(tab + 1) : QStringView();
        QString text;
        if (!isNumber || number < -32768 || number > 32767) {
            problem(QStringLiteral("no table number before the tab"));
        } else if (rest.size() < 2 || !rest.startsWith(u'"') || !rest.endsWith(u'"') ||
                   !UnescapeQuoted(rest.mid(1, rest.size() - 2), text)) {
            // The length is tested as well because a lone quote both starts and ends the text.
            problem(QStringLiteral("the text is not one quoted string"));
        } else if (result.texts.contains(number)) {
            // The first text of the number stays.
            problem(QStringLiteral("number %1 appears twice").arg(number));
        } else {
            result.texts.insert(number, text);
        }
    }
    return result;
}

QString FormatStringFileLine(int number, const QString &text)
{
    QString escaped = text;
    // Backslashes go first: done last, the one put before a quote or an n would itself be doubled,
    // and reading back would fail or differ.
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'"', QStringLiteral("\\\""))
        .replace(u'\n', QStringLiteral("\\n"));
    return QString::number(number) + u'\t' + u'"' + escaped + u'"';
}

} // namespace texts

#pragma once
// A text broken into lines no wider than a room, by whatever measures it: the report pages' texts and the charts'
// titles break the same way. Header-only, so that the chart plug-ins, which link nothing but Qt, use it too.
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace text {

// The words of `text` (split at blanks) on lines for which `fits(line)` holds: as many words as fit on each, and a
// word too wide for a line in pieces that fill the lines, broken only between whole characters (a letter keeps its
// marks, a flag and a joined emoji sequence stay together; one character too wide stands alone). At least one
// line, empty for an empty text.
template <typename Fits>
QStringList WrappedWords(const QString &text, const Fits &fits)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line = word;
        while (!fits(line)) {
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
            qsizetype count = characters.toNextBoundary();
            for (qsizetype next = characters.toNextBoundary(); next > 0 && fits(line.left(next));
                 next = characters.toNextBoundary())
                count = next;
            if (count == line.size())
                break; // one character wider than the room: it stands as it is
            lines << line.left(count);
            line = line.mid(count);
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

} // namespace text

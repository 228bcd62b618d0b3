#pragma once
// A text is counted, cut and broken as a reader sees its characters (Unicode's grapheme clusters): a letter keeps
// its points and marks, a flag its two halves, an emoji sequence its joined parts, and each counts one. Every limit
// of a box, a stored column and a prepared name counts so, and tells so. Header-only, so that the chart plug-ins,
// which link nothing but Qt, cut the same way.
#include <QString>
#include <QTextBoundaryFinder>

namespace text {

// The characters of `text` as a reader sees them: a flag is one, and so is a letter with its marks.
inline qsizetype CharacterCount(const QString &text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (characters.toNextBoundary() > 0)
        ++count;
    return count;
}

// `text` cut to its first `width` characters (as CharacterCount counts them): as it is when it fits, or when
// `width` is negative (no limit).
inline QString CutToWidth(const QString &text, qsizetype width)
{
    if (width < 0 || text.size() <= width) // no character is shorter than one unit
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype kept = 0; kept < width; ++kept) {
        const qsizetype next = characters.toNextBoundary();
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

} // namespace text

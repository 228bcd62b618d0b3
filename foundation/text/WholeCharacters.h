#pragma once
// A text is cut or broken only between whole characters as a reader sees them (Unicode's grapheme clusters): a
// letter keeps its points and marks, a flag its two halves, an emoji sequence its joined parts. Header-only, so
// that the chart plug-ins, which link nothing but Qt, cut the same way.
#include <QString>
#include <QTextBoundaryFinder>

namespace text {

// `text` cut to at most `width` UTF-16 units (as a box and a text column count them), at the end of a whole
// character: as it is when it fits, or when `width` is negative (no limit); empty when the first character is
// longer.
inline QString CutToWidth(const QString &text, qsizetype width)
{
    if (width < 0 || text.size() <= width)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(width);
    if (!characters.isAtBoundary() && characters.toPreviousBoundary() < 0)
        return QString();
    return text.left(characters.position());
}

} // namespace text

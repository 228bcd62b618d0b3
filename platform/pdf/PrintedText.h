#pragma once
// A text as a font prints it, apart from the font library so that it is tested without one: a character the
// font has no glyph for prints as a visible mark instead of vanishing or turning into a "?" that reads as
// written, and a control character (a line break or tab of a multi-line note) as a space.
#include <QString>

#include <functional>

namespace pdf {

// The mark a character without a glyph prints as: a white square, which every face of the report fonts draws.
inline constexpr char32_t kReplacementMark = 0x25A1;

struct PrintedText {
    QString text;    // what is drawn
    QString missing; // the characters that became kReplacementMark, each once, in the order met
};

// A control character, which prints as a space.
constexpr bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// The zero width no-break space (a byte order mark pasted with a name): it shows nothing, and the readers of a PDF
// cannot take it back alike (a text map holding it reads as nothing to some, as U+FFFD to others), so the printed
// text leaves it out and every reader reads the name without it.
constexpr bool IsLeftOut(char32_t c) { return c == 0xFEFF; }

// A character that shows nothing and takes no room, whether a face has a glyph for it or not: joiners, variation
// selectors, zero width spaces, the soft hyphen, the bidirectional controls (Unicode's default ignorable code
// points, as the shaper hides them).
bool IsDefaultIgnorable(char32_t c);
// A bidirectional control: a mark, embedding, override or isolate, which orders a text and says nothing itself.
bool IsBidiControl(char32_t c);

// Whether `text` prints as it is, as most texts (figures, units, captions) do: no control character, no
// surrogate, nothing left out, and a glyph for every character. Asked of every text a report measures and draws,
// so `hasGlyph` is called directly.
template <typename HasGlyph>
bool PrintsAsItIs(const QString &text, const HasGlyph &hasGlyph)
{
    for (const QChar c : text)
        if (c.isSurrogate() || IsControl(c.unicode()) || IsLeftOut(c.unicode()) || !hasGlyph(c.unicode()))
            return false;
    return true;
}

// `text` as printed by a font that has a glyph for a character when `hasGlyph` says so (it is asked only
// for characters that are no control characters). A lone surrogate counts as a character without a glyph; a
// default ignorable character stays as it is, as it shows nothing with a glyph or without (but one left out).
PrintedText TextAsPrinted(const QString &text, const std::function<bool(char32_t)> &hasGlyph);

// Adds to `list` each character of `characters` it does not hold yet, in their order.
void AddOnce(QString &list, const QString &characters);

} // namespace pdf

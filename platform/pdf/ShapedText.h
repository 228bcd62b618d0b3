#pragma once
// A text placed glyph by glyph as it reads on screen: its right-to-left runs in their reading order (FriBidi's
// bidirectional algorithm, the paragraph's direction taken from its first strong character as the windows take
// it, isolates honoured) and each run shaped by HarfBuzz, which sets combining marks on their letters. Kerning
// and ligatures stay off: the widths of the letters stay those every other text is measured with.
//
// What a reader of the document extracts is the text as typed (composed): each letter, a character with the marks
// that follow it, is drawn by one glyph that stands for its first character; the marks' glyphs (and any further
// glyph the letter is drawn with) are drawn as outlines, and the letter's other characters follow on invisible
// glyphs of their own. Readers that take the glyphs in the order they are drawn read the letters in their order
// of reading; those that order a line's glyphs by where they begin (and turn right-to-left runs around) find each
// invisible glyph just after its letter in the direction of reading.
#include "platform/pdf/FontFace.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace pdf {

// Whether a text needs shaping to print as it reads: it has a combining mark, a right-to-left character or a
// character that shows nothing (IsDefaultIgnorable). Most texts have none and print a glyph a character.
bool NeedsShaping(const QString &text);

struct PlacedGlyph {
    enum class Kind {
        Text,      // a glyph of the font that stands for `characters`
        Outline,   // drawn as its outline: it stands for nothing, the invisible glyphs carry its characters
        Invisible, // stands for `characters`, shows nothing and takes no room (a joiner, a letter's mark)
    };
    std::uint32_t glyph = 0;
    double x = 0, y = 0; // from the start of the text's baseline, y upwards, in thousandths of the font size
    QString characters;  // one character, as typed
    Kind kind = Kind::Text;
    // The width a reader of the document is given for it, in thousandths of the font size: the face's for a
    // glyph of a left-to-right run; a right-to-left letter's rounded up, not down, so that the letters of a
    // right-to-left word, which readers that order glyphs by place take one by one, touch and read as one word;
    // an invisible glyph's the step between such glyphs, so that they touch too.
    int width = 0;
};

struct ShapedText {
    std::vector<PlacedGlyph> glyphs; // in the order of reading
    double width = 0;                // in thousandths of the font size
};

// `text` (no control characters; what the face has no glyph for prints as its missing glyph) in `face`. The
// bidirectional controls (marks, embeddings, isolates) order the text and are not drawn.
ShapedText Shape(const FontFace &face, const QString &text);

} // namespace pdf

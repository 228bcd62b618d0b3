#pragma once
// A text placed glyph by glyph as it reads on screen: its right-to-left runs in their reading order (FriBidi's
// bidirectional algorithm, the paragraph's direction taken from its first strong character as the windows take
// it) and each run shaped by HarfBuzz, which sets combining marks on their letters. Kerning and ligatures stay
// off: the widths of the letters stay those every other text is measured with.
#include "platform/pdf/FontFace.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace pdf {

// Whether a text needs shaping to print as it reads: it has a combining mark or a right-to-left character.
// Most texts have neither and print a glyph a character.
bool NeedsShaping(const QString &text);

struct PlacedGlyph {
    std::uint32_t glyph;
    double x, y;        // from the start of the text's baseline, y upwards, in thousandths of the font size
    QString characters; // those the glyph stands for: its cluster's, on the first glyph of a cluster
};

struct ShapedText {
    std::vector<PlacedGlyph> glyphs; // from left to right
    double width = 0;                // in thousandths of the font size
    bool rightToLeft = false;        // it has a right-to-left run
};

// `text` (no control characters; what the face has no glyph for prints as its missing glyph) in `face`.
ShapedText Shape(const FontFace &face, const QString &text);

} // namespace pdf

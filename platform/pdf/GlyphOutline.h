#pragma once
// A glyph drawn as the outline HarfBuzz reads from its face, a filled path of the page: a mark or point set on its
// letter, which stands for no characters of its own in the document's text (ShapedText.h).
#include "platform/pdf/FontFace.h"

#include <cstdint>
#include <string>

namespace pdf {

// Appends to `content`, outside a text object, the operators that fill `glyph`'s outline in the current colour
// with its origin at (x, y) points, at `size` points.
void AppendGlyphOutline(std::string &content, const FontFace &face, std::uint32_t glyph, double size, double x,
                        double y);

} // namespace pdf

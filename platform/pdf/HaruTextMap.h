#pragma once
// The text map of a font of libharu's Unicode encoder, made right: text extracted or copied from a page reads
// as it was written.
#include <hpdf.h>

#include <vector>

namespace pdf {

// Replaces the library's text map (ToUnicode) of `font` by the identity map of `characters` (ascending, of
// the BMP), those the font prints; AppError 482 when it fails.
void ReplaceTextMap(HPDF_Doc doc, HPDF_Font font, const std::vector<char32_t> &characters);

} // namespace pdf

#pragma once
// The font file a document embeds, made by HarfBuzz's subsetter: the outlines of the glyphs it printed (and of
// the parts they are composed of) under their numbers in the face, with their metrics and the names that tell
// what the face is and its license. The hinting and the tables of layout and shaping are left out: a document is
// drawn at the reader's resolution, or printed, and its glyphs are placed already.
#include "platform/pdf/FontFace.h"

#include <QByteArray>

#include <vector>

namespace pdf {

// `glyphs` by glyph number, true for each one to keep. WriterError (482) when the subsetter fails.
QByteArray FontSubset(const FontFace &face, const std::vector<bool> &glyphs);

} // namespace pdf

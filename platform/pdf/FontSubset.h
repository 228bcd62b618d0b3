#pragma once
// The font file a document embeds: the outlines of the characters it prints (and of the parts they are
// composed of), numbered anew from 1 after the missing glyph, with the tables the PDF library reads and
// writes: the character map of those characters alone, their metrics, the face's flags and the names that
// tell what it is and its license. The glyph names and the hinting (programs and instructions) are left out:
// a document is drawn at the reader's resolution, or printed.
#include "platform/pdf/TrueTypeFile.h"

#include <QByteArray>

#include <vector>

namespace pdf {

// `characters` in ascending order, each one the face has a glyph for.
QByteArray FontSubset(const TrueTypeFile &face, const std::vector<char32_t> &characters);

} // namespace pdf

#pragma once
// Colours as the program stores them: a 32-bit value with red in the lowest byte, green in the next
// and blue in the third (&HFF red, &HFF00 green, &HFF0000 blue). A value with the top bit set names a
// system colour by its low byte (&H80000011: the colour of greyed text), taken from the palette.
// (The chart libraries carry their own copy of this rule: they link nothing of the program.)
#include <QColor>

#include <cstdint>

namespace lists {

QColor ColorFromCode(std::int32_t code);

} // namespace lists

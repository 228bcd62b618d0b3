#pragma once
// The pieces of a page's content stream the writer puts in itself: numbers as PDF writes them, and glyph numbers
// and texts as hexadecimal strings.
#include <QString>

#include <cstdint>
#include <string>

namespace pdf {

// `value` with at most three decimals, without trailing zeros, and a space after it.
void AppendNumber(std::string &content, double value);
// A two-byte code (a glyph number, a UTF-16 unit) as its four hexadecimal digits.
void AppendHexCode(std::string &content, std::uint32_t code);
// A glyph number as the two bytes of its code inside a literal string "(...)": escaped where the string's syntax
// needs it, half the size of its hexadecimal digits in the page's contents, which the document holds until it is
// written.
void AppendGlyphCode(std::string &content, std::uint32_t glyph);
// `text` as the hexadecimal string of its UTF-16 code units, big-endian, after the byte order mark.
void AppendTextString(std::string &content, const QString &text);

} // namespace pdf

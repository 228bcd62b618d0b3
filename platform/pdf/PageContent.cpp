/*
 * Builds pieces of a PDF content stream by appending to the caller's string. Numbers end in a
 * space; hex and glyph codes bring no delimiters, so the caller writes the brackets around them,
 * while a text string carries its own.
 */
#include "platform/pdf/PageContent.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pdf {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void AppendUnit(std::string &content, char16_t unit)
{
    const char digits[4] = {kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                            kHex[unit & 0xF]};
    content.append(digits, 4);
}

} // namespace

void AppendNumber(std::string &content, double value)
{
    char digits[32];
    const double rounded = std::round(value * 1000.0) / 1000.0;
    // Fixed notation, since PDF numbers have no exponent form. The comparison with 0 turns a
    // rounded -0.0004, which is negative zero, into plain 0.
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, rounded == 0 ? 0.0 : rounded,
                                            std::chars_format::fixed, 3);
    char *last = error == std::errc() ? end : digits;
    if (std::find(digits, last, '.') != last) {
        // The point stops this loop, so 100.000 becomes 100 and 12.500 becomes 12.5.
        while (last[-1] == '0')
            --last;
        if (last[-1] == '.')
            --last;
    }
    content.append(digits, static_cast<std::size_t>(last - digits));
    content += ' ';
}

void AppendHexCode(std::string &content, std::uint32_t code) { AppendUnit(content, char16_t(code)); }

void AppendGlyphCode(std::string &content, std::uint32_t glyph)
{
    for (const auto byte : {char(glyph >> 8), char(glyph)}) {
        switch (byte) {
        case '(':
        case ')':
        case '\\':
            content += '\\';
            content += byte;
            break;
        case '\n': content += "\\n"; break;
        // A reader takes a bare carriage return in a literal string as a line feed, which would
        // change the glyph number.
        case '\r': content += "\\r"; break;
        default: content += byte;
        }
    }
}

void AppendTextString(std::string &content, const QString &text)
{
    content += "<FEFF";
    for (const QChar c : text)
        AppendUnit(content, c.unicode());
    content += '>';
}

} // namespace pdf

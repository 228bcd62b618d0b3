#include "common/windows/keyfilters/KeyFilters.h"

namespace keyfilters {
namespace {

constexpr std::int16_t Backspace = 8;
constexpr std::int16_t Tab = 9;
constexpr std::int16_t Enter = 13;
constexpr std::int16_t Escape = 27;
constexpr std::int16_t Space = 32;
constexpr std::int16_t DoubleQuote = 34;
constexpr std::int16_t Apostrophe = 39;
constexpr std::int16_t Delete = 127;

} // namespace

std::int16_t KeyFilterNumber(std::int16_t keyAscii)
{
    switch (keyAscii) {
    case Backspace:
    case Tab:
    case Enter:
    case Escape: return keyAscii;
    default: break;
    }
    // Every printable character reaches the box, letters too: "12l5" (the l beside the point key) must be
    // refused whole by the guard, not stored as 125.
    return keyAscii >= Space && keyAscii != Delete ? keyAscii : 0;
}

std::int16_t QuoteKeyFilter(std::int16_t keyAscii)
{
    return keyAscii == Apostrophe || keyAscii == DoubleQuote ? 0 : keyAscii;
}

} // namespace keyfilters

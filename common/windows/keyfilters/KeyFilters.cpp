#include "common/windows/keyfilters/KeyFilters.h"

namespace keyfilters {
namespace {

constexpr std::int16_t Backspace = 8;
constexpr std::int16_t Tab = 9;
constexpr std::int16_t Enter = 13;
constexpr std::int16_t Escape = 27;
constexpr std::int16_t Space = 32;
constexpr std::int16_t Plus = 43;
constexpr std::int16_t DoubleQuote = 34;
constexpr std::int16_t Apostrophe = 39;
constexpr std::int16_t Comma = 44;
constexpr std::int16_t Minus = 45;
constexpr std::int16_t Point = 46;

bool IsDigit(std::int16_t key) { return key >= '0' && key <= '9'; }

} // namespace

std::int16_t KeyFilterNumber(std::int16_t keyAscii)
{
    if (IsDigit(keyAscii))
        return keyAscii;
    switch (keyAscii) {
    case Backspace:
    case Tab:
    case Enter:
    case Escape:
    case Space:
    case Plus:
    case Comma:
    case Minus:
    case Point:
    case 'e':
    case 'E': return keyAscii;
    default: return 0;
    }
}

std::int16_t QuoteKeyFilter(std::int16_t keyAscii)
{
    return keyAscii == Apostrophe || keyAscii == DoubleQuote ? 0 : keyAscii;
}

} // namespace keyfilters

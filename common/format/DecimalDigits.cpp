/*
 * Splits a float or double into decimal digits and rounds on those digits instead of in binary.
 * DigitsOf gets them from the text of std::to_chars; both rounding functions work out how many
 * digits to keep and leave the rest to KeepDigits. Normalize strips outer zeros after parsing and
 * rounding, which IsZero depends on.
 */
#include "common/format/DecimalDigits.h"

#include "foundation/errors/CheckedMath.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace format {
namespace {

void Normalize(DecimalDigits &number)
{
    const auto first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.pointPos = 0;
        return;
    }
    // Each leading zero removed moves the point: "0012" with pointPos 3 becomes "12" with pointPos
    // 1, still 1.2. Trailing zeros do not affect it.
    number.digits.erase(0, first);
    number.pointPos -= static_cast<int>(first);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Parses the "d.ddde+XX" text of std::to_chars in scientific form.
DecimalDigits FromScientificText(const char *begin, const char *end)
{
    DecimalDigits number;
    const char *p = begin;
    if (p != end && *p == '-') {
        number.negative = true;
        ++p;
    }
    for (; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            number.digits.push_back(*p);
    }
    int exponent = 0;
    if (p != end)
        exponent = std::atoi(std::string(p + 1, end).c_str());
    // The text has one digit before its point, the struct none: "1.25e+02" gives digits "125" and
    // pointPos 3.
    number.pointPos = exponent + 1;
    Normalize(number);
    return number;
}

// A template so that a float reaches std::to_chars as a float; widened to double, 0.1 would yield
// many more digits.
template <typename T>
DecimalDigits DigitsOfValue(T value)
{
    CheckedMath::Finite(value);
    if (value == 0)
        return {};
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return FromScientificText(buffer, result.ptr);
}

// Keeps the first `keep` digits and rounds on the next one, halves away from zero.
DecimalDigits KeepDigits(const DecimalDigits &number, int keep)
{
    if (number.IsZero() || keep >= static_cast<int>(number.digits.size()))
        return number;
    DecimalDigits rounded;
    rounded.negative = number.negative;
    // The value is below a tenth of the last kept place, so it rounds to zero: 0.004 to one
    // decimal has keep -1.
    if (keep < 0)
        return rounded;
    // With keep 0 the first digit decides: 0.06 to one decimal keeps nothing, rounds up and
    // becomes 0.1 through the insert below.
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    rounded.digits = number.digits.substr(0, static_cast<std::size_t>(keep));
    rounded.pointPos = number.pointPos;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && rounded.digits[static_cast<std::size_t>(i)] == '9') {
            rounded.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++rounded.digits[static_cast<std::size_t>(i)];
        } else {
            // The carry ran past the first digit: 9.96 to one decimal goes from "99" to "100" with
            // pointPos 2, which is 10.
            rounded.digits.insert(rounded.digits.begin(), '1');
            ++rounded.pointPos;
        }
    }
    Normalize(rounded);
    return rounded;
}

} // namespace

char DecimalDigits::DigitAt(int decimalPlace) const
{
    const int index = pointPos + decimalPlace;
    if (index < 0 || index >= static_cast<int>(digits.size()))
        return '0';
    return digits[static_cast<std::size_t>(index)];
}

std::string DecimalDigits::IntegerDigits() const
{
    std::string result;
    // Places beyond the stored digits come back as '0', so digits "1" with pointPos 3 give "100".
    for (int place = -pointPos; place < 0; ++place)
        result.push_back(DigitAt(place));
    return result;
}

DecimalDigits DigitsOf(double value) { return DigitsOfValue(value); }

DecimalDigits DigitsOf(float value) { return DigitsOfValue(value); }

DecimalDigits RoundedToDecimals(const DecimalDigits &number, int decimals)
{
    // 12.345 has pointPos 2, so two decimals keep four digits and give 12.35.
    return KeepDigits(number, number.pointPos + decimals);
}

DecimalDigits RoundedToSignificant(const DecimalDigits &number, int significant)
{
    return KeepDigits(number, significant < 1 ? 1 : significant);
}

} // namespace format

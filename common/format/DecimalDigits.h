#pragma once
// A number as decimal digits: the one place where formatted numbers are rounded.
//
// A value is read as the shortest decimal text that gives it back at its own precision (a
// single-precision 0.1 reads as 0.1, not 0.100000001), and rounding works on those digits with
// halves away from zero, so that a value rounds the way its printed digits suggest.
#include <string>

namespace format {

struct DecimalDigits {
    bool negative = false;
    std::string digits; // significant digits, no leading or trailing zeros; empty for zero
    int pointPos = 0;   // value = 0.<digits> x 10^pointPos

    bool IsZero() const { return digits.empty(); }
    // The exponent of the value in scientific notation (0 for zero).
    int Exponent() const { return IsZero() ? 0 : pointPos - 1; }
    // The digit at a position counted from the decimal point (0 = first digit after the point,
    // -1 = units digit); '0' outside the digits.
    char DigitAt(int decimalPlace) const;
    // The integer part's digits, empty for an integer part of zero.
    std::string IntegerDigits() const;
};

// A value that is not finite raises "Overflow" (6).
DecimalDigits DigitsOf(double value);
DecimalDigits DigitsOf(float value);

// Rounded to a count of decimals (may be negative: -2 rounds to hundreds), halves away from zero.
DecimalDigits RoundedToDecimals(const DecimalDigits &number, int decimals);
// Rounded to a count of significant digits (at least 1), halves away from zero.
DecimalDigits RoundedToSignificant(const DecimalDigits &number, int significant);

} // namespace format

#pragma once
// Number texts of the charts: significant-digit formatting for the hosts and the label patterns of
// the axes. Decimal separators follow the user's locale (QLocale's default).
#include <QString>
#include <QStringView>

#include <cstdint>

namespace charts {

// v rounded to the nearest whole number, halves to the even one.
double RoundHalfEven(double v);

// v rounded to a whole pixel or twip count, halves to the even one.
inline std::int32_t RoundedInt(double v) { return std::int32_t(RoundHalfEven(v)); }

// The decimal separator of the user's number settings: "." or ",".
QChar UserDecimalSeparator();

// value with digits significant digits: plain notation for decimal exponents -4..6, otherwise
// mantissa, "E", a sign only for negative exponents and at least two exponent digits.
// Raises 6 when the rounding overflows (digits of 10 and more) and 5 for digits below 1 in the
// exponent form.
QString FormatSigDigits(float value, std::int16_t digits);

// The label pattern for an axis with the given tick step: one "0" per digit of the step's whole
// part, then "." and the decimals that the step needs ("0.00" for 0.25, "000" for 250).
QString HashFormatGet(float step);

// value formatted by a pattern of "0"s with an optional ".": the whole part padded with leading
// zeros to the count before the point, rounded to the count after it; the point prints as the
// user's separator.
QString FormatWithPattern(double value, QStringView pattern);

} // namespace charts

#pragma once
// Values shown to a count of significant digits rather than to a fixed count of decimals.
#include <QString>

#include <cstdint>

namespace format {

// The value rounded to `digits` significant digits (halves to the even neighbour), written
//   - for a decimal exponent from -4 to 6 in plain notation with digits - 1 - exponent decimals
//     (none, and no decimal separator, when that count is 0 or less): 12.3456 gives 12.3, 123456
//     gives 123000, 0 gives 0.00 (digits 3);
//   - otherwise as one digit, the separator, digits - 1 decimals, "E" and an exponent of at least
//     two digits with a sign only when negative: 123456789 gives 1.23E08.
// The exponent is taken before rounding (999.97 gives 1000 for digits 3). The rounded value times
// 10^(digits - 1 - exponent) must fit 32 bits: digits up to 9 always do; otherwise "Overflow" (6).
QString SigDigsFormat(float value, std::int16_t digits);

} // namespace format

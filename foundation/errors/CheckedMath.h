#pragma once
// Arithmetic that fails loudly. Formulas form their sums and products in double precision and store
// single-precision results; a division by zero, a square root of a negative number or a value too large
// for its type raises AppError (11, 5 or 6) instead of letting inf or NaN reach a stored value or a chart.
// Header-only so that every layer from common/ upward can use it without another library.
#include "foundation/errors/AppError.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace CheckedMath {

[[noreturn]] inline void RaiseOverflow() { throw errors::AppError(ErrorNumbers::Overflow, QStringLiteral("Overflow")); }

// x itself when finite; otherwise "Overflow" (6).
inline double Finite(double x)
{
    if (!std::isfinite(x))
        RaiseOverflow();
    return x;
}

// a / b; a zero divisor raises "Division by zero" (11), or "Overflow" (6) for 0 / 0.
inline double Div(double a, double b)
{
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a))
            RaiseOverflow();
        throw errors::AppError(ErrorNumbers::DivisionByZero, QStringLiteral("Division by zero"));
    }
    return Finite(a / b);
}

// Square root; a negative argument raises "Invalid procedure call or argument" (5).
inline double Sqrt(double x)
{
    if (x < 0.0 || std::isnan(x))
        throw errors::AppError(ErrorNumbers::InvalidProcedureCall,
                               QStringLiteral("Invalid procedure call or argument"));
    return Finite(std::sqrt(x));
}

// Rounds to single precision; a value outside the single range, or not a number, raises "Overflow" (6).
inline float ToSingle(double x)
{
    Finite(x);
    const float f = static_cast<float>(x);
    if (!std::isfinite(f))
        RaiseOverflow();
    return f;
}

// Rounds to the nearest whole number, halves to the even one; raises "Overflow" (6) outside 32 bits.
inline std::int32_t RoundToLong(double x)
{
    Finite(x);
    const double r = std::nearbyint(x); // halves to even in the default rounding mode
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        RaiseOverflow();
    return static_cast<std::int32_t>(r);
}

// The same for a 16-bit integer (counts and positions held in 16 bits).
inline std::int16_t RoundToInteger(double x)
{
    const std::int32_t r = RoundToLong(x);
    if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
        RaiseOverflow();
    return static_cast<std::int16_t>(r);
}

// -1, 0 or +1.
inline int Sign(double x) { return (x > 0.0) - (x < 0.0); }

} // namespace CheckedMath

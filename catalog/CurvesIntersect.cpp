/*
 * Finds the crossing of two segments by comparing the slopes of their lines. Vertical segments are
 * dealt with first, since their slope would need a division by nearly zero; what remains is solved
 * as two line equations and then tested against both x ranges. Arithmetic errors are caught,
 * reported and answered with false.
 */
#include "catalog/CurvesIntersect.h"

#include "foundation/errors/CheckedMath.h"
#include "foundation/errors/ErrorReport.h"

#include <algorithm>
#include <cmath>

namespace catalog {

bool CurvesIntersect(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4, float &Xi,
                     float &Yi)
{
    constexpr float t = 0.001f;
    auto slope = [](float ya, float yb, float xa, float xb) {
        return CheckedMath::ToSingle(CheckedMath::Div(float(yb - ya), float(xb - xa)));
    };
    // min and max let a segment's ends come in either order.
    auto within = [](float v, float a, float b) { return std::min(a, b) <= v && v <= std::max(a, b); };
    auto strictlyWithin = [](float v, float a, float b) { return std::min(a, b) < v && v < std::max(a, b); };
    try {
        if (std::fabs(X2 - X1) <= t) {
            if (!within(X1, X3, X4))
                return false;
            Xi = X1;
            const float m = slope(Y3, Y4, X3, X4);
            // Evaluates the second line at X1. With X1 = 2 and a second segment (0, 0)-(4, 8), m
            // is 2 and Yi = 2 * 2 + 8 - 2 * 4 = 4.
            Yi = CheckedMath::ToSingle(double(X1) * m + Y4 - double(m) * X4);
            return true;
        }
        if (std::fabs(X4 - X3) <= t) {
            if (std::fabs(X4 - X1) <= t) {
                Xi = X1;
                Yi = Y1;
                return true;
            }
            if (std::fabs(X4 - X2) <= t) {
                Xi = X2;
                Yi = Y2;
                return true;
            }
            return false;
        }
        const float o = slope(Y1, Y2, X1, X2);
        const float m = slope(Y3, Y4, X3, X4);
        // Slopes that differ by 0.001 or less count as parallel, which also keeps the divisor
        // below away from zero.
        if (std::fabs(m - o) <= t)
            return false;
        // For (0, 0)-(4, 4) and (0, 4)-(4, 0), o is 1 and m is -1, so Xi = (-4 - 0 - 4 + 4) / -2 =
        // 2, and Yi = 0 + (-2 * -4) / 4 = 2.
        Xi = CheckedMath::ToSingle(CheckedMath::Div(double(m) * X4 - Y4 - double(o) * X2 + Y2, double(m - o)));
        Yi = CheckedMath::ToSingle(Y4 + CheckedMath::Div((double(Xi) - X4) * (double(Y4) - Y3), double(X4) - X3));
        // Xi and Yi are already written here even when the answer is no, so callers must go by the
        // result and not by the values.
        return strictlyWithin(Xi, X3, X4) && strictlyWithin(Xi, X1, X2);
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("CurvesIntersect"));
        return false;
    }
}

} // namespace catalog

/*
 * Answers speed look-ups on a converted curve by walking the points in their stored order, without
 * sorting them.
 */
#include "search/SpeedCurve.h"

#include "foundation/errors/CheckedMath.h"

#include <algorithm>

namespace search {

float SpeedCurve::ValueAt(float speed) const
{
    if (points_.empty())
        return 0.0f;
    CurvePointValue previous = points_.front();
    for (const CurvePointValue &point : points_) {
        if (point.speed == speed)
            return point.value;
        if (point.speed > speed && speed >= previous.speed) {
            // Measured back from the upper point in double precision: points (0, 10) and (100, 6)
            // at speed 25 give slope -0.04 and 6 - 75 * -0.04 = 9.
            const double slope = (static_cast<double>(point.value) - previous.value) /
                                 (static_cast<double>(point.speed) - previous.speed);
            return CheckedMath::ToSingle(point.value - (static_cast<double>(point.speed) - speed) * slope);
        }
        previous = point;
    }
    return 0.0f;
}

float SpeedCurve::HighestSpeed() const
{
    float highest = 0.0f;
    for (const CurvePointValue &point : points_)
        highest = std::max(highest, point.speed);
    return highest;
}

} // namespace search

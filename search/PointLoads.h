#pragma once
// The load the motor gives at each point of the mechanism's profile with one system: the torque (rotary
// motors) or force (linear motors, cylinders) of the segment that ends at the point, 0 at the first point.
// A selection stores them with the points; the details of any system show them without storing anything.
#include <QString>

#include <cstddef>
#include <vector>

namespace search {

struct PointLoads {
    std::vector<float> values; // one per profile point, in the points' order
    QString unit;              // "N-m" or "N"
};

// The loads of `pointCount` points from the loads of their segments (the segment before point i ends at
// it); a point without a segment takes 0.
inline PointLoads LoadsAtPoints(const std::vector<float> &segmentLoads, std::size_t pointCount, const QString &unit)
{
    PointLoads loads{std::vector<float>(pointCount, 0.0f), unit};
    for (std::size_t i = 1; i < pointCount && i - 1 < segmentLoads.size(); ++i)
        loads.values[i] = segmentLoads[i - 1];
    return loads;
}

} // namespace search

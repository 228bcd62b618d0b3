#pragma once
// A catalog speed-torque (or speed-force) curve already converted into the units a calculation works in,
// kept in the order of the curve table's index. The search reads each candidate's curves once and then
// interpolates them for every segment, instead of converting every stored row at every segment.
//
// The walk is the one the curve classes use: the previous point starts as the first point; a point at
// exactly the searched speed gives its value; the first point above the searched speed, with the previous
// point at or below it, gives the straight line between the two; a speed below the first point, beyond the
// last, or a curve without points gives 0. A vertical step (two points at one speed) gives the first of
// them at that speed and never divides by a zero speed difference.
#include <vector>

namespace search {

struct CurvePointValue {
    float speed = 0.0f;
    float value = 0.0f;
};

class SpeedCurve {
public:
    SpeedCurve() = default;
    explicit SpeedCurve(std::vector<CurvePointValue> points) : points_(std::move(points)) {}

    void Add(float speed, float value) { points_.push_back({speed, value}); }
    void Clear() { points_.clear(); }
    bool Empty() const { return points_.empty(); }
    int Count() const { return static_cast<int>(points_.size()); }
    const std::vector<CurvePointValue> &Points() const { return points_; }

    // The value at a speed, 0 outside the curve (see above).
    float ValueAt(float speed) const;

    // The highest speed of the points (0 for an empty curve; negative speeds never win over 0).
    float HighestSpeed() const;

private:
    std::vector<CurvePointValue> points_;
};

} // namespace search

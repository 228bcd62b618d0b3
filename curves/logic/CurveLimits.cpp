/*
 * Cuts a speed-force curve by a limit curve, either to the lower of the two or at a vertical speed
 * line. Both operations convert the curves to common units, collect the crossings of their
 * segments and write the result point by point. Ascending speed matters, since the envelope walks
 * both curves side by side. The envelope adds to whatever the output holds, while the speed cut
 * empties it first.
 */
#include "curves/logic/CurveLimits.h"

#include "common/units/ValueConvert.h"
#include "catalog/CurvesIntersect.h"
#include "curves/logic/CurveSets.h"
#include "curves/logic/LinearCurveUnits.h"

#include <cmath>
#include <optional>
#include <vector>

namespace curves {
namespace {

// In mm/s. It also keeps LimitAt from dividing by a speed difference close to 0.
constexpr float kSameSpeed = 0.001f;

struct Point {
    float speed = 0;
    float force = 0;
};

std::vector<Point> Converted(catalog::PerfCurve &curve)
{
    std::vector<Point> points;
    for (const auto &p : curve)
        points.push_back({units::ValueConvert(p->sngSpeed(), p->sngSpeedUnits(), kMmS),
                          units::ValueConvert(p->sngTorque(), p->sngTorqueUnits(), kN)});
    return points;
}

// The limit's force at a speed: interpolated between its points, its end force beyond either end.
float LimitAt(const std::vector<Point> &limit, float speed)
{
    if (limit.empty())
        return 0;
    if (speed <= limit.front().speed)
        return limit.front().force;
    for (std::size_t k = 1; k < limit.size(); ++k) {
        const Point &a = limit[k - 1];
        const Point &b = limit[k];
        if (speed <= b.speed) {
            // On a nearly vertical segment the lower end force is taken instead of interpolating.
            if (b.speed - a.speed < kSameSpeed)
                return b.force < a.force ? b.force : a.force;
            // Between (0, 100) and (10, 50), a speed of 4 gives 100 - 50 * 4 / 10 = 80.
            return a.force + (b.force - a.force) * (speed - a.speed) / (b.speed - a.speed);
        }
    }
    return limit.back().force;
}

void Write(catalog::PerfCurve &output, const Point &p) { AddPoint(output, p.speed, kMmS, p.force, kN); }

void CopyUnchanged(catalog::PerfCurve &input, catalog::PerfCurve &output)
{
    // Each point keeps its own units, so the output may differ in units from one written by Write.
    for (const auto &p : input)
        AddPoint(output, p->sngSpeed(), p->sngSpeedUnits(), p->sngTorque(), p->sngTorqueUnits());
}

// Where each limit segment first crosses the input, limit segment as the first segment of the test.
std::vector<Point> Crossings(const std::vector<Point> &limit, const std::vector<Point> &input)
{
    std::vector<Point> found;
    for (std::size_t k = 1; k < limit.size(); ++k) {
        for (std::size_t j = 1; j < input.size(); ++j) {
            float x = 0, y = 0;
            if (catalog::CurvesIntersect(limit[k - 1].speed, limit[k - 1].force, limit[k].speed, limit[k].force,
                                         input[j - 1].speed, input[j - 1].force, input[j].speed, input[j].force, x,
                                         y)) {
                found.push_back({x, y});
                // One limit segment yields at most one crossing, so a limit of two points has one
                // at the most. The list follows the order of the limit's segments.
                break;
            }
        }
    }
    return found;
}

} // namespace

void ApplyLowerEnvelope(catalog::PerfCurve &input, catalog::PerfCurve &output, catalog::PerfCurve &limitCurve)
{
    if (limitCurve.MaxForceOrTorque(kN) == 0.0f) {
        CopyUnchanged(input, output);
        return;
    }
    const std::vector<Point> limit = Converted(limitCurve);
    const std::vector<Point> in = Converted(input);
    const std::vector<Point> crossings = Crossings(limit, in);
    if (crossings.empty()) {
        // The limit lies wholly above the input (which passes) or wholly below it (which it replaces).
        for (const Point &p : in) {
            const float f = LimitAt(limit, p.speed);
            Write(output, {p.speed, f < p.force ? f : p.force});
        }
        return;
    }
    struct Crossing {
        Point point;
        bool written = false;
    };
    // The merge writes the first and the last crossing; any found between them are not written.
    Crossing first{crossings.front()}, last{crossings.back()};
    last.written = crossings.size() == 1; // one crossing is written once
    std::size_t i = 0, j = 0;
    // The limit index stops at its last point, so the loop ends when the input runs out. Limit
    // points beyond the input's last speed are not written.
    while (j < in.size() && i < limit.size()) {
        const Point &l = limit[i];
        const Point &d = in[j];
        for (Crossing *c : {&first, &last}) {
            // A crossing is due once both curves' next points lie beyond it. Writing it ahead of
            // them keeps the output in ascending speed.
            if (!c->written && c->point.speed < l.speed && c->point.speed < d.speed) {
                Write(output, c->point);
                c->written = true;
            }
        }
        const bool limitEnds = i + 1 == limit.size();
        if (std::fabs(l.speed - d.speed) < kSameSpeed) {
            Write(output, l.force > d.force ? d : l);
            // The last limit point stays current, ready to cap the input points that follow.
            if (!limitEnds)
                ++i;
            ++j;
        } else if (d.speed < l.speed) {
            // The input point comes first, so the limit's force is looked up at its speed and the
            // lower one is written.
            const float f = limitCurve.TorqueFromSpeed(d.speed, kMmS, kN);
            Write(output, {d.speed, f < d.force ? f : d.force});
            ++j;
        } else if (limitEnds) {
            // The limit stops short of this input point: capped at its last force.
            Write(output, {d.speed, l.force < d.force ? l.force : d.force});
            ++j;
        } else {
            // The limit point falls between input points, so the input's force is looked up at the
            // limit's speed instead.
            const float f = input.TorqueFromSpeed(l.speed, kMmS, kN);
            Write(output, {l.speed, f < l.force ? f : l.force});
            ++i;
        }
    }
}

void ApplySpeedLimit(catalog::PerfCurve &input, catalog::PerfCurve &output, catalog::PerfCurve &limitCurve)
{
    output.Clear();
    const float top = limitCurve.MaxSpeed(kMmS);
    if (top == 0.0f) {
        CopyUnchanged(input, output);
        return;
    }
    const std::vector<Point> in = Converted(input);
    const std::vector<Point> crossings = Crossings(Converted(limitCurve), in);
    // Set at the first input point past the top speed, so the crossing is written once.
    bool beyond = false;
    for (const Point &d : in) {
        if (d.speed <= top) {
            Write(output, d);
        } else if (!beyond) {
            beyond = true;
            if (crossings.empty()) {
                Write(output, {top, d.force});
            } else {
                // With a top of 500, an input of (400, 100) and (600, 80) crosses at (500, 90).
                // The output is (400, 100), (500, 90), (500, 80).
                Write(output, crossings.front());
                Write(output, {crossings.front().speed, d.force});
            }
        } else {
            // Further points collapse onto the line at their own forces, extending the drop.
            Write(output, {top, d.force});
        }
    }
}

} // namespace curves

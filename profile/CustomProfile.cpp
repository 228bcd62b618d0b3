/*
 * Queries and edits a profile's list of points, where a segment runs from one point to the next
 * and keeps its quantities and given flags on its end point. SegmentsFollow ties the helpers
 * together: it solves a segment through Resolve, writes the results back with StoreComputed,
 * shifts later points when the duration changes and inserts a rest point where the speed changes
 * sign. Points are changed in place, so the end speed stored for one segment is the start speed
 * the next one is solved from.
 */
#include "profile/CustomProfile.h"

#include "foundation/errors/CheckedMath.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "profile/SegmentSolver.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace profile {

namespace {

const QString kSeconds = QStringLiteral("sec");

int Sign(float x) { return CheckedMath::Sign(x); }

using PointPtr = engineering::ProfilePoints::PointPtr;

float Seconds(const engineering::ProfilePoint &p) { return units::ValueConvert(p.Time(), p.TimeUnits(), kSeconds); }

// A computed quantity as a save stores it: in its display unit, unrounded.
struct Shown {
    float value = 0.0f;
    QString units;
};

// The unit a point's computed quantity is stored in: the display unit, or with no display units the unit the
// point holds for it.
QString UnitFor(MoveQuantityKind kind, const engineering::ProfilePoint &point, const std::optional<UnitSet> &display)
{
    using K = MoveQuantityKind;
    // Move time and ramp time share one time unit, so both leave the switch for the return below
    // it; the second switch works the same way.
    if (display) {
        switch (kind) {
        case K::Speed: return display->speed;
        case K::Displacement: return display->displacement;
        case K::Acceleration: return display->acceleration;
        case K::MoveTime:
        case K::AccelTime: break;
        }
        return display->time;
    }
    switch (kind) {
    case K::Speed: return point.SpeedUnits();
    case K::Displacement: return point.DisplacementUnits();
    case K::Acceleration: return point.AccelerationUnits();
    case K::MoveTime:
    case K::AccelTime: break;
    }
    return point.TimeUnits();
}

Shown ShownOf(MoveQuantityKind kind, const MoveSolution &solution, bool rotary, const QString &units)
{
    // The solution must hold `kind`, which callers test with Of first. The source unit is asked of
    // the solution because a rotary acceleration may be in rev/s^2 instead of the working unit.
    const QString from = ShownUnits(kind, solution, rotary, WorkingUnits(rotary)).from;
    return {units::ValueConvert(*solution.Of(kind), from, units), units};
}

// The segment from `start` to `end` solved from the quantities given at `end` (durationSeconds is its given
// or stored duration); nothing computed when they no longer solve.
MoveSolution Resolve(const engineering::ProfilePoint &start, const engineering::ProfilePoint &end,
                     float durationSeconds, bool rotary)
{
    const UnitSet work = WorkingUnits(rotary);
    MoveInputs in;
    in.speed = {units::ValueConvert(end.Speed(), end.SpeedUnits(), work.speed), end.EndSpeedGiven()};
    in.displacement = {units::ValueConvert(end.Displacement(), end.DisplacementUnits(), work.displacement),
                       end.DisplacementGiven()};
    // Point times are absolute, so the caller passes the duration as a difference between two of
    // them.
    in.moveTime = {durationSeconds, end.TimeGiven()};
    in.acceleration = {units::ValueConvert(end.Acceleration(), end.AccelerationUnits(), work.acceleration),
                       end.AccelerationGiven()};
    return SegmentMove(in, rotary, units::ValueConvert(start.Speed(), start.SpeedUnits(), work.speed));
}

// Stores what the solve computed at `end`, but its time, which the caller places.
void StoreComputed(engineering::ProfilePoint &end, const MoveSolution &solution, bool rotary,
                   const std::optional<UnitSet> &display)
{
    using K = MoveQuantityKind;
    // Only computed quantities are written, so a given one keeps its value and unit. Value and
    // unit are set together, since UnitFor may choose a unit other than the point's.
    if (solution.Of(K::Speed)) {
        const Shown v = ShownOf(K::Speed, solution, rotary, UnitFor(K::Speed, end, display));
        end.setSpeed(v.value);
        end.setSpeedUnits(v.units);
    }
    if (solution.Of(K::Displacement)) {
        const Shown d = ShownOf(K::Displacement, solution, rotary, UnitFor(K::Displacement, end, display));
        end.setDisplacement(d.value);
        end.setDisplacementUnits(d.units);
    }
    if (solution.Of(K::Acceleration)) {
        const Shown a = ShownOf(K::Acceleration, solution, rotary, UnitFor(K::Acceleration, end, display));
        end.setAcceleration(a.value);
        end.setAccelerationUnits(a.units);
    }
}

// A segment of `seconds` from `start` to the speed of `end` (given), solved by end speed and time.
void SpeedAndTimeStore(const engineering::ProfilePoint &start, engineering::ProfilePoint &end, float seconds,
                       bool rotary, const std::optional<UnitSet> &display)
{
    // The flags are set first because Resolve reads them. They stay on the point, so a later solve
    // of this segment also starts from speed and time.
    end.setEndSpeedGiven(true);
    end.setTimeGiven(true);
    end.setDisplacementGiven(false);
    end.setAccelerationGiven(false);
    const MoveSolution solution = Resolve(start, end, seconds, rotary);
    if (!solution.outcome.rejected)
        StoreComputed(end, solution, rotary, display);
}

} // namespace

bool EndsOnZero(const engineering::ProfilePoints &points)
{
    // Items count from 1, so Item(Count()) is the last point; testing the count first keeps an
    // empty list from asking for Item(0).
    return points.Count() > 0 && points.Item(points.Count())->Speed() == 0.0f;
}

float MaxCustomSpeed(const engineering::ProfilePoints &points, const QString &units)
{
    float largest = 0.0f;
    for (const auto &entry : points) {
        const float speed = std::fabs(units::ValueConvert(entry.point->Speed(), entry.point->SpeedUnits(), units));
        if (speed > largest)
            largest = speed;
    }
    return largest;
}

void SegmentTimesUpdate(engineering::ProfilePoints &points, int endPoint, float deltaSeconds)
{
    // The first pass only converts and the second only stores. With endPoint 2 and five points,
    // moved[0] to moved[2] go to points 3 to 5.
    std::vector<float> moved;
    for (int n = endPoint + 1; n <= points.Count(); ++n) {
        const engineering::ProfilePoint &p = *points.Item(n);
        const double seconds = units::ValueConvert(p.Time(), p.TimeUnits(), kSeconds) +
                               static_cast<double>(deltaSeconds);
        moved.push_back(units::ValueConvert(CheckedMath::ToSingle(seconds), kSeconds, p.TimeUnits()));
    }
    for (std::size_t k = 0; k < moved.size(); ++k)
        points.Item(endPoint + 1 + static_cast<int>(k))->setTime(moved[k]);
}

void InsertPoint(engineering::ProfilePoints &points, int position, engineering::ProfilePoints::PointPtr point)
{
    // The copied entries hold the points while the list is cleared and refilled, and existing
    // points keep their keys. Position 3 becomes index 2, between the second and third points;
    // positions out of range are clamped to the front or the end.
    std::vector<engineering::ProfilePoints::Entry> entries(points.begin(), points.end());
    const auto at = entries.begin() + std::clamp(position - 1, 0, static_cast<int>(entries.size()));
    entries.insert(at, engineering::ProfilePoints::Entry{std::move(point), QString()});
    points.Clear();
    for (const auto &entry : entries)
        points.Add(entry.point, entry.key);
}

ZeroSplit SplitAtZero(float startSpeed, float endSpeed, float durationSeconds, SolveOutcome &outcome)
{
    outcome = SolveOutcome::Accepted();
    // The product is -1 only for two nonzero speeds of opposite sign; a start or end at rest gives
    // 0 and needs no split.
    if (Sign(startSpeed) * Sign(endSpeed) != -1)
        return {};
    if (durationSeconds == 0.0f) {
        outcome = SolveOutcome::Rejected(MessagePair(2528, 2529));
        return {};
    }
    // From 10 to -5 over 3 s the slope is -5 per second, so zero is reached after 2 s and 1 s
    // remains.
    const double slope = (static_cast<double>(endSpeed) - startSpeed) / durationSeconds;
    const double first = -startSpeed / slope; // slope is not 0: the speeds differ in sign
    return {true, CheckedMath::ToSingle(first), CheckedMath::ToSingle(durationSeconds - first)};
}

} // namespace profile

namespace profile {

void SegmentsFollow(engineering::ProfilePoints &points, int first, bool rotary, const std::optional<UnitSet> &display)
{
    for (int n = std::max(first, 1); n < points.Count(); ++n) {
        const PointPtr start = points.Item(n);
        const PointPtr end = points.Item(n + 1);
        const float startSeconds = Seconds(*start);
        const float oldEndSeconds = Seconds(*end);
        // Old end time and speed are read before StoreComputed can overwrite them: one gives the
        // shift for later points, the other decides whether to go on.
        const float oldEndSpeed = units::ValueConvert(end->Speed(), end->SpeedUnits(), WorkingUnits(rotary).speed);
        const MoveSolution solution = Resolve(*start, *end, oldEndSeconds - startSeconds, rotary);
        // Nothing of this segment has been written yet, so it keeps its figures; segments solved
        // earlier in the loop stay stored.
        if (solution.outcome.rejected)
            return;
        StoreComputed(*end, solution, rotary, display);

        float endSeconds = oldEndSeconds;
        if (solution.Of(MoveQuantityKind::MoveTime)) {
            const Shown t = ShownOf(MoveQuantityKind::MoveTime, solution, rotary,
                                    UnitFor(MoveQuantityKind::MoveTime, *end, display));
            // With a start at 2 s, an old end at 5 s and a new duration of 4 s, the end moves to 6
            // s and later points by 1 s. SegmentTimesUpdate skips the end point itself, which is
            // set just below.
            endSeconds = startSeconds + units::ValueConvert(t.value, t.units, kSeconds);
            SegmentTimesUpdate(points, n + 1, endSeconds - oldEndSeconds);
            end->setTime(units::ValueConvert(endSeconds, kSeconds, t.units));
            end->setTimeUnits(t.units);
        }

        // Through zero speed: up to rest, then on to the end speed, as a save stores it.
        const float startSpeed = units::ValueConvert(start->Speed(), start->SpeedUnits(), end->SpeedUnits());
        SolveOutcome outcome;
        const ZeroSplit parts = SplitAtZero(startSpeed, end->Speed(), endSeconds - startSeconds, outcome);
        // Compared in the working unit, because StoreComputed may have changed the unit the end
        // speed is held in.
        if (parts.splits) {
            // A separate object, so setting its speed to 0 leaves the end point alone. Each part
            // is then solved on its own, the second starting from this point at rest.
            auto zero = std::make_shared<engineering::ProfilePoint>();
            zero->CopyFrom(*end);
            zero->setSpeed(0.0f);
            zero->setTimeUnits(units::UnitCodePad(kSeconds));
            zero->setTime(startSeconds + parts.firstSeconds);
            SpeedAndTimeStore(*start, *zero, parts.firstSeconds, rotary, display);
            SpeedAndTimeStore(*zero, *end, parts.restSeconds, rotary, display);
            InsertPoint(points, n + 1, zero);
            // With n = 2, the rest point is now point 3 and the end point 4; this step and the
            // loop's own make n = 4, the start of the next segment.
            ++n; // the second part is solved already
        }
        // The segments after one that ends where it ended before start as they did.
        if (units::ValueConvert(end->Speed(), end->SpeedUnits(), WorkingUnits(rotary).speed) == oldEndSpeed)
            return;
    }
}

} // namespace profile

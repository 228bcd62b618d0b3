#pragma once
// The checks and edits of a custom profile's points that the segment save relies on. Points carry their
// own units; times are absolute from the start of the profile, in each point's own time unit.
#include "engineering/ProfilePoints.h"
#include "profile/ProfileUnits.h"
#include "profile/SolveOutcome.h"

#include <QString>

#include <optional>

namespace profile {

// True when the last point's speed is exactly 0, in whatever unit it is stored; false without points.
bool EndsOnZero(const engineering::ProfilePoints &points);

// The largest absolute speed of the points converted to `units` (a code or display form); 0 without points.
float MaxCustomSpeed(const engineering::ProfilePoints &points, const QString &units);

// Moves the time of every point after point `endPoint` (1-based) by `deltaSeconds`, each in its own unit.
// All times are converted before any changes: a unit without conversion raises and moves nothing.
void SegmentTimesUpdate(engineering::ProfilePoints &points, int endPoint, float deltaSeconds);

// Puts `point` at `position` (1-based; Count() + 1 appends); the points after it keep their order.
void InsertPoint(engineering::ProfilePoints &points, int position, engineering::ProfilePoints::PointPtr point);

// A segment whose speed changes sign is stored as two: up to zero speed, then on to the end speed.
struct ZeroSplit {
    bool splits = false;
    float firstSeconds = 0.0f; // time from the start speed to zero speed
    float restSeconds = 0.0f;  // time from zero speed to the end speed
};

// Where a straight segment from startSpeed to endSpeed (one unit) over durationSeconds crosses zero.
// No split when either speed is 0 or both have the same sign. A segment of no duration cannot be split:
// it is refused with the time message instead of dividing by zero.
ZeroSplit SplitAtZero(float startSpeed, float endSpeed, float durationSeconds, SolveOutcome &outcome);

// Solves segment `first` (1-based: it ends at point first + 1), whose start changed, again from the
// quantities its user gave and its start speed, as if it were saved again, and so on with each later segment
// while the end speed before it changed: the quantities it computes are stored as a save shows them (to 4
// significant digits, in the `display` units, or without them in the units the point holds), the given ones
// stay as they are; a duration that changes moves the later points, and a segment that now changes direction
// is split at zero speed as a save splits it. A segment whose given quantities no longer solve keeps its
// figures, and so do the ones after it. A unit without conversion raises.
void SegmentsFollow(engineering::ProfilePoints &points, int first, bool rotary, const std::optional<UnitSet> &display);

} // namespace profile

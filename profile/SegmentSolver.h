#pragma once
// Solving one custom segment from its start speed and two marked quantities of end speed, displacement,
// time and acceleration (first pair wins, in the order D-T, D-V, D-A, T-V, T-A, V-A). The two others are
// computed; a computed rotary acceleration is in rev/s^2, a given one in rad/s^2.
//
// Refused, with the reason: fewer than two marks, a zero time, displacement or
// acceleration the pair needs, and a deceleration that stops the segment before it has covered its
// displacement (the end speed would be the root of a negative number).
#include "profile/MoveSolution.h"
#include "profile/ProfileUnits.h"

namespace profile {

// The speed in MoveInputs is the end speed, the move time the segment's duration; startSpeed is the
// speed of the segment's start point, in RPM (rotary) or mm/s (linear). Numbers in the working units.
MoveSolution SegmentMove(const MoveInputs &in, bool rotary, float startSpeed);

// The segment solved in the boxes (direct conversion), the computed quantities shown in `display`.
MoveSolution SegmentSolve(MoveBoxes boxes, bool rotary, const UnitSet &display, float startSpeed);

} // namespace profile

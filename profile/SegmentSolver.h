#pragma once
// Solving one custom segment from its start speed and two marked quantities of end speed, displacement,
// time and acceleration (first pair wins, in the order D-T, D-V, D-A, T-V, T-A, V-A). The two others are
// computed and shown in the user's display units; a computed rotary acceleration is in rev/s^2, a given
// one in rad/s^2. Boxes are read by direct conversion (text that is no number raises 13).
//
// Refused, with the reason and no box changed: fewer than two marks, a zero time, displacement or
// acceleration the pair needs, and a deceleration that stops the segment before it has covered its
// displacement (the end speed would be the root of a negative number).
#include "profile/TriangleSolver.h"

struct SegmentBoxes {
    ValueBox &speed;          // end speed
    ValueBox &displacement;
    ValueBox &moveTime;       // the segment's duration
    ValueBox &acceleration;
};

// startSpeed: the speed of the segment's start point, in RPM (rotary) or mm/s (linear).
SolveOutcome SegmentSolve(SegmentBoxes boxes, bool rotary, const ProfileUnits::UnitSet &display, float startSpeed);

#pragma once
// Solving a triangle move: from two marked quantities of speed, displacement, move time and acceleration
// the two others are computed and shown in their boxes, in the user's display units. The marked pair is
// chosen in the order D-T, D-V, D-A, T-V, T-A, V-A; fewer than two marks, or a zero divisor of the pair,
// refuses the inputs and changes no box; so do a displacement and an acceleration of opposite signs,
// which make no triangle.
#include "profile/ProfileUnits.h"
#include "profile/SolveOutcome.h"

// How a solver reads its boxes: the profile window takes a blank or wrong number as 0 and a blank unit as
// the working unit; the block dialog converts the text directly, and text that is no number raises 13.
enum class BoxReading { Lenient, Strict };

struct TriangleBoxes {
    ValueBox &speed;
    ValueBox &displacement;
    ValueBox &moveTime;
    ValueBox &acceleration;
};

SolveOutcome TriangleSolve(TriangleBoxes boxes, bool rotary, const ProfileUnits::UnitSet &display, BoxReading reading);

// A box's value in a working unit by the reading rule.
float ReadBox(const ValueBox &box, const QString &workingUnits, BoxReading reading);

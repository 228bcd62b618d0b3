#pragma once
// Solving a variable traverse trapezoid: the speed and the displacement are given, and one of move time,
// acceleration rate and accel/decel time (in that order of precedence) completes them. The displacement
// must lie between the triangle at that speed and the move at full speed over the whole time; otherwise
// the inputs are refused with a message quoting the limit in the displacement's unit.
//
// The move is solved in magnitudes and the speed's sign is applied to the acceleration and to the ramp
// and traverse displacements, so a negative move is the mirror of the positive one (its accel/decel time
// can never exceed its move time). Boxes are read by direct conversion.
#include "profile/ProfileUnits.h"

struct VarTrapBoxes {
    ValueBox &speed;
    ValueBox &displacement;
    ValueBox &moveTime;
    ValueBox &acceleration;
    ValueBox &accelTime;
};

// The ramp (one of the two) and traverse displacements of a solved move, in the working unit.
struct VarTrapDisplacements {
    float ramp = 0.0f;
    float traverse = 0.0f;
};

SolveOutcome VarTrapSolve(VarTrapBoxes boxes, bool rotary, const ProfileUnits::UnitSet &display,
                          VarTrapDisplacements &displacements);

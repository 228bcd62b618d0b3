#pragma once
// Solving a variable traverse trapezoid: the speed and the displacement are given, and one of move time,
// acceleration rate and accel/decel time (in that order of precedence) completes them. The displacement
// must lie between the triangle at that speed and the move at full speed over the whole time; otherwise
// the inputs are refused with a message quoting the limit in the displacement's unit.
//
// The move is solved in magnitudes and the speed's sign is applied to the acceleration and to the ramp
// and traverse displacements, so a negative move is the mirror of the positive one (its accel/decel time
// can never exceed its move time).
#include "profile/MoveSolution.h"
#include "profile/ProfileUnits.h"

namespace profile {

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

// A displacement outside the limits: which limit, and its value in the working unit.
enum class VarTrapLimit { None, Maximum, MinimumForTime, MinimumForRamps };

struct VarTrapSolution {
    MoveSolution move; // refused at a limit: rejected without a warning, see `limit`
    VarTrapDisplacements displacements;
    VarTrapLimit limit = VarTrapLimit::None;
    float limitValue = 0.0f;
};

VarTrapSolution VarTrapMove(const MoveInputs &in, bool rotary);

// The refusal of a displacement outside a limit, quoting the displacement as typed (`typed`, with its
// unit) and the limit in that unit.
QString VarTrapLimitMessage(const ValueBox &typed, VarTrapLimit limit, float limitValue, bool rotary);

// The variable trapezoid solved in its boxes (direct conversion), the computed quantities shown in
// `display`; a refusal at a limit carries its message.
VarTrapSolution VarTrapSolve(VarTrapBoxes boxes, bool rotary, const UnitSet &display);

} // namespace profile

#pragma once
// Solving a triangle move: from two given quantities of speed, displacement, move time and acceleration
// the two others are computed, in the working units. The given pair is chosen in the order D-T, D-V,
// D-A, T-V, T-A, V-A; fewer than two given, or a zero divisor of the pair, refuses the inputs; so do a
// displacement and an acceleration of opposite signs, which make no triangle. The move time is taken
// and computed as a magnitude.
#include "profile/MoveSolution.h"
#include "profile/ProfileUnits.h"

namespace profile {

MoveSolution TriangleMove(const MoveInputs &in, bool rotary);

// The triangle solved in the boxes: read by `reading`, the computed quantities shown in `display`.
SolveOutcome TriangleSolve(MoveBoxes boxes, bool rotary, const UnitSet &display, BoxReading reading);

} // namespace profile

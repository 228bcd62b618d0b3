#pragma once
// Solving a 1/3-1/3-1/3 trapezoid move: from two given quantities of speed, displacement and move time
// (in the order D-T, D-V, T-V) the third is computed, then the acceleration of the ramps from the speed
// and the move time, all in the working units but the rotary acceleration, which is computed in
// rev/s^2. The acceleration is never an input. Fewer than two given or a zero divisor of the pair
// refuses the inputs.
#include "profile/MoveSolution.h"
#include "profile/ProfileUnits.h"

namespace profile {

MoveSolution TrapezoidMove(const MoveInputs &in, bool rotary);

// The trapezoid solved in the boxes: read by `reading`, the computed quantities shown in `display`.
SolveOutcome TrapezoidSolve(MoveBoxes boxes, bool rotary, const UnitSet &display, BoxReading reading);

} // namespace profile

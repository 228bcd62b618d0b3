#pragma once
// Solving a 1/3-1/3-1/3 trapezoid move: from two marked quantities of speed, displacement and move time
// (in the order D-T, D-V, T-V) the third is computed, then the acceleration of the ramps from the speed
// and the move time; both are shown in the user's display units. The acceleration is never an input.
// Fewer than two marks or a zero divisor of the pair refuses the inputs and changes no box. The rotary
// acceleration is computed in rev/s^2.
#include "profile/TriangleSolver.h"

struct TrapezoidBoxes {
    ValueBox &speed;
    ValueBox &displacement;
    ValueBox &moveTime;
    ValueBox &acceleration;
};

SolveOutcome TrapezoidSolve(TrapezoidBoxes boxes, bool rotary, const ProfileUnits::UnitSet &display, BoxReading reading);

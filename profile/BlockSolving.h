#pragma once
// Solving a block of segments (a triangle, a 1/3-1/3-1/3 trapezoid or a variable trapezoid move with an
// optional dwell) for insertion into a custom profile, and building the block's points.
//
// The solvers read every box by direct conversion (text that is no number raises 13), compute the
// missing quantities with the kinematic formulas and show them in the user's display units; a refused
// input leaves every box as it was and gives the reason. The builders run the solver and, when it
// accepts, append the block's points: times relative to the block's start, in the units of the boxes,
// speeds relative to the starting speed, values as the boxes show them after solving.
#include "engineering/ProfilePoints.h"
#include "profile/ProfileUnits.h"
#include "profile/SolveOutcome.h"

namespace BlockSolving {

enum class BlockKind { Triangle = 0, Trapezoid = 1, VariableTrapezoid = 2 };

// The displacement of one ramp and of the traverse of the last solved variable trapezoid, in the user's
// display unit of displacement (rounded to 4 significant digits as shown).
struct RampFigures {
    float accDispl = 0.0f;
    QString accDisplUnits;
    float travDispL = 0.0f;
    QString travDispLUnits;
};

struct Block {
    ValueBox speed;          // peak speed above the starting speed
    ValueBox displacement;
    ValueBox moveTime;
    ValueBox acceleration;
    ValueBox accelTime;      // one ramp
    ValueBox dwell;          // after the move; its unit is never converted for solving
    bool rotary = false;
    float startingSpeed = 0.0f;   // RPM (rotary) or m/s (linear)
    RampFigures ramps;
};

SolveOutcome TriangleSegmentCalculate(Block &block);
SolveOutcome TrapezoidSegmentCalculate(Block &block);
SolveOutcome VarTrapSegmentCalculate(Block &block);

// Runs the solver of `kind`; when it accepts, replaces `points` by the block's points (and a dwell point
// when the dwell is above 0). A refused block leaves `points` untouched.
SolveOutcome PointsBuild(BlockKind kind, Block &block, ProfilePoints &points);

} // namespace BlockSolving

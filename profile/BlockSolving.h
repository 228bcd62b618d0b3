#pragma once
// Solving a block of segments (a triangle, a 1/3-1/3-1/3 trapezoid or a variable trapezoid move with an
// optional dwell) for insertion into a custom profile, and building the block's points.
//
// The dialog's boxes (Block) are read once into numbers (BlockInputs) by direct conversion: text that is
// no number raises 13. SolveBlock computes the missing quantities with the kinematic formulas and builds
// the block's points from numbers alone: times relative to the block's start, speeds relative to the
// starting speed, each value in its box's unit after solving, a computed one unrounded (the box shows it to
// fewer digits). The computed quantities then go back to the boxes, in the
// user's display units; a refused input leaves every box as it was and gives the reason.
#include "engineering/ProfilePoints.h"
#include "profile/MoveSolution.h"
#include "profile/ProfileUnits.h"
#include "profile/SolveOutcome.h"
#include "profile/VarTrapSolver.h"

#include <vector>

namespace profile {

enum class BlockKind { Triangle = 0, Trapezoid = 1, VariableTrapezoid = 2 };

// The displacement of one ramp and of the traverse of the last solved variable trapezoid, in the user's
// display unit of displacement.
struct RampFigures {
    float accDispl = 0.0f;
    QString accDisplUnits;
    float travDispL = 0.0f;
    QString travDispLUnits;
};

struct Block {
    ValueBox speed; // peak speed above the starting speed
    ValueBox displacement;
    ValueBox moveTime;
    ValueBox acceleration;
    ValueBox accelTime; // one ramp
    ValueBox dwell;     // after the move; its unit is never converted for solving
    bool rotary = false;
    float startingSpeed = 0.0f; // RPM (rotary) or m/s (linear)
    RampFigures ramps;
};

// One row of a block as a number in the unit it was given in.
struct BlockQuantity {
    float value = 0.0f;
    QString units;
    bool given = false;
};

struct BlockInputs {
    BlockQuantity speed; // peak speed above the starting speed
    BlockQuantity displacement;
    BlockQuantity moveTime;
    BlockQuantity acceleration;
    BlockQuantity accelTime;
    BlockQuantity dwell;
    bool rotary = false;
    float startingSpeed = 0.0f; // RPM (rotary) or m/s (linear)
};

// A quantity the solver computed, in the user's display unit: the computed value and the unit code to
// show it in.
struct ComputedRow {
    MoveQuantityKind kind;
    float value;
    QString displayUnits;
};

struct BlockSolution {
    SolveOutcome outcome; // a refusal at a displacement limit carries no warning: see limit
    VarTrapLimit limit = VarTrapLimit::None;
    float limitValue = 0.0f;
    std::vector<ComputedRow> computed; // in the order computed
    RampFigures ramps;                 // of a variable trapezoid
};

// The dialog's boxes read by direct conversion: the rows the block's solver takes (a trapezoid never
// takes the acceleration, only the variable trapezoid the accel time) and the dwell (blank or not a
// number gives 0).
BlockInputs ReadBlock(BlockKind kind, const Block &block);

// Solves the block; when it accepts, replaces `points` by the block's points (and a dwell point when the
// dwell is above 0). A refused block leaves `points` untouched.
BlockSolution SolveBlock(BlockKind kind, const BlockInputs &inputs, engineering::ProfilePoints &points);

SolveOutcome TriangleSegmentCalculate(Block &block);
SolveOutcome TrapezoidSegmentCalculate(Block &block);

// ReadBlock, SolveBlock, and the computed quantities shown in the boxes (and the ramp figures kept).
SolveOutcome BlockPointsBuild(BlockKind kind, Block &block, engineering::ProfilePoints &points);

} // namespace profile

/*
 * Turns the boxes of one motion block, a triangle, a trapezoid or a variable trapezoid, into
 * solved quantities and the profile points that describe the move. Box values are read into plain
 * inputs, converted to working units, solved by the move solver for the kind, and converted to
 * display units, from which the points are built. BlockPointsBuild runs that whole path and then
 * writes the computed values back to the block. SolveBlock works on the inputs alone and touches
 * no box, so a rejected move leaves both the boxes and the caller's points as they were. The two
 * segment calculations hand the boxes straight to their solvers and build no points.
 */
#include "profile/BlockSolving.h"

#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "profile/TrapezoidSolver.h"
#include "profile/TriangleSolver.h"

#include <cmath>
#include <memory>

namespace profile {

namespace {

// The time is where the segment ends, counted from the start of the block, while the displacement
// is the segment's own share and not a running total. End speed and time are flagged as given,
// displacement and acceleration as not given, whichever of them the user entered.
engineering::ProfilePoints::PointPtr NewPoint(float speed, const QString &speedUnits, float time,
                                              const QString &timeUnits, float al, const QString &alUnits, float dispL,
                                              const QString &dispLUnits)
{
    auto p = std::make_shared<engineering::ProfilePoint>();
    p->setSpeed(speed);
    p->setSpeedUnits(speedUnits);
    p->setTime(time);
    p->setTimeUnits(timeUnits);
    p->setAcceleration(al);
    p->setAccelerationUnits(alUnits);
    p->setDisplacement(dispL);
    p->setDisplacementUnits(dispLUnits);
    p->setEndSpeedGiven(true);
    p->setTimeGiven(true);
    p->setDisplacementGiven(false);
    p->setAccelerationGiven(false);
    p->setLoadTorqueRequired(false);
    return p;
}

BlockQuantity Strict(const ValueBox &box) { return {StrictBoxNumber(box), box.units, box.marked}; }

// Only the number changes unit; the given flag must survive, as it carries the box's mark through
// to the move solver.
MoveQuantity InWorkingUnits(const BlockQuantity &q, const QString &workingUnits)
{
    return {units::ValueConvert(q.value, q.units, workingUnits), q.given};
}

// A row's value and unit after solving: computed, the full value in the display unit (the box shows it
// rounded); given, the number as entered in its unit.
struct ShownValue {
    float value;
    QString units;
};

ShownValue After(const BlockSolution &solution, MoveQuantityKind kind, const BlockQuantity &given)
{
    // A computed row takes precedence over the input, so a quantity that was solved for never
    // falls back to what its box held before.
    for (const ComputedRow &row : solution.computed)
        if (row.kind == kind)
            return {row.value, units::DisplayUnits(row.displayUnits)};
    return {given.value, given.units};
}

// The computed quantities of a move solution in the display units.
void Computed(BlockSolution &solution, const MoveSolution &move, bool rotary, const UnitSet &display)
{
    for (const MoveSolution::Computed &c : move.computed) {
        const UnitPair units = ShownUnits(c.kind, move, rotary, display);
        const float value = units::ValueConvert(c.value, units.from, units.to);
        solution.computed.push_back({c.kind, value, units.to});
    }
}

} // namespace

BlockInputs ReadBlock(BlockKind kind, const Block &block)
{
    BlockInputs in;
    in.rotary = block.rotary;
    in.startingSpeed = block.startingSpeed;
    if (kind == BlockKind::VariableTrapezoid)
        in.displacement = Strict(block.displacement);
    in.speed = Strict(block.speed);
    if (kind != BlockKind::VariableTrapezoid)
        in.displacement = Strict(block.displacement);
    in.moveTime = Strict(block.moveTime);
    // A trapezoid's acceleration box is not read, only its mark and units are kept, so its content
    // plays no part in the solution. The acceleration time is treated the same way for the two
    // kinds that have no such input.
    in.acceleration = kind == BlockKind::Trapezoid
                          ? BlockQuantity{0.0f, block.acceleration.units, block.acceleration.marked}
                          : Strict(block.acceleration);
    in.accelTime = kind == BlockKind::VariableTrapezoid
                       ? Strict(block.accelTime)
                       : BlockQuantity{0.0f, block.accelTime.units, block.accelTime.marked};
    // The dwell is read with BoxNumber rather than the strict reading, and is never given: it
    // takes no part in solving the move and only adds a point after it.
    in.dwell = {BoxNumber(block.dwell), block.dwell.units, false};
    return in;
}

BlockSolution SolveBlock(BlockKind kind, const BlockInputs &inputs, engineering::ProfilePoints &points)
{
    const bool rotary = inputs.rotary;
    const UnitSet work = WorkingUnits(rotary);
    const UnitSet display = DefaultDisplayUnits(rotary);
    MoveInputs move;
    move.speed = InWorkingUnits(inputs.speed, work.speed);
    move.displacement = InWorkingUnits(inputs.displacement, work.displacement);
    move.moveTime = InWorkingUnits(inputs.moveTime, work.time);
    move.acceleration = kind == BlockKind::Trapezoid ? MoveQuantity{0.0f, inputs.acceleration.given}
                                                     : InWorkingUnits(inputs.acceleration, work.acceleration);
    if (kind == BlockKind::VariableTrapezoid)
        move.accelTime = InWorkingUnits(inputs.accelTime, work.time);

    BlockSolution solution;
    VarTrapDisplacements displacements;
    MoveSolution solved;
    if (kind == BlockKind::Triangle) {
        solved = TriangleMove(move, rotary);
    } else if (kind == BlockKind::Trapezoid) {
        solved = TrapezoidMove(move, rotary);
    } else {
        const VarTrapSolution varTrap = VarTrapMove(move, rotary);
        solved = varTrap.move;
        // The limit is copied before the rejection test below, so that a caller can still word its
        // message from a rejected solution.
        solution.limit = varTrap.limit;
        solution.limitValue = varTrap.limitValue;
        displacements = varTrap.displacements;
    }
    solution.outcome = solved.outcome;
    if (solved.outcome.rejected)
        return solution;
    Computed(solution, solved, rotary, display);

    const ShownValue S = After(solution, MoveQuantityKind::Speed, inputs.speed);
    const ShownValue T = After(solution, MoveQuantityKind::MoveTime, inputs.moveTime);
    const ShownValue A = After(solution, MoveQuantityKind::Acceleration, inputs.acceleration);
    const QString &speedUnits = S.units;
    const QString &timeUnits = T.units;
    const QString &alUnits = A.units;
    // The starting speed is held in RPM or m/s, so it has to be brought to the speed's shown unit
    // before the two are added.
    const float B = units::ValueConvert(inputs.startingSpeed, rotary ? QStringLiteral("RPM") : QStringLiteral("m/s"),
                                        speedUnits);

    // Cleared only once the move is solved: a rejected one has returned above and keeps the
    // earlier points.
    points.Clear();
    QString firstDispUnits;
    if (kind == BlockKind::VariableTrapezoid) {
        const QString shownUnits = units::DisplayUnits(display.displacement);
        RampFigures &r = solution.ramps;
        r.accDispl = units::ValueConvert(displacements.ramp, work.displacement, display.displacement);
        r.accDisplUnits = shownUnits;
        r.travDispL = units::ValueConvert(displacements.traverse, work.displacement, display.displacement);
        r.travDispLUnits = shownUnits;
        const ShownValue accelTime = After(solution, MoveQuantityKind::AccelTime, inputs.accelTime);
        // The acceleration time may be in another unit than the move time, and the subtraction
        // below needs one unit. With a move of 2 s and a ramp of 0.5 s the points end at 0.5, 1.5
        // and 2 s.
        const float TA = units::ValueConvert(accelTime.value, accelTime.units, timeUnits);
        points.Add(NewPoint(S.value + B, speedUnits, TA, timeUnits, A.value, alUnits, r.accDispl, r.accDisplUnits));
        points.Add(
            NewPoint(S.value + B, speedUnits, T.value - TA, timeUnits, 0.0f, alUnits, r.travDispL, r.travDispLUnits));
        points.Add(NewPoint(B, speedUnits, T.value, timeUnits, -A.value, alUnits, r.accDispl, r.accDisplUnits));
        firstDispUnits = r.accDisplUnits;
    } else {
        const ShownValue D = After(solution, MoveQuantityKind::Displacement, inputs.displacement);
        const QString &dispUnits = D.units;
        // The solved speed is the rise above the starting speed: starting at 100 and solved as
        // 500, the move peaks at 600 and its last point returns to 100.
        const float s = S.value + B;
        if (kind == BlockKind::Triangle) {
            points.Add(NewPoint(s, speedUnits, T.value / 2.0f, timeUnits, A.value, alUnits, D.value / 2.0f, dispUnits));
            points.Add(NewPoint(B, speedUnits, T.value, timeUnits, -A.value, alUnits, D.value / 2.0f, dispUnits));
        } else {
            // Three equal times give ramps of a quarter of the distance each and a traverse of
            // half, since a ramp covers half of what full speed does in the same time. For 3 s and
            // a displacement of 4 the points end at 1, 2 and 3 s with shares 1, 2 and 1.
            points.Add(NewPoint(s, speedUnits, T.value / 3.0f, timeUnits, A.value, alUnits, D.value / 4.0f, dispUnits));
            points.Add(
                NewPoint(s, speedUnits, T.value * 2.0f / 3.0f, timeUnits, 0.0f, alUnits, D.value / 2.0f, dispUnits));
            points.Add(NewPoint(B, speedUnits, T.value, timeUnits, -A.value, alUnits, D.value / 4.0f, dispUnits));
        }
        firstDispUnits = dispUnits;
    }

    const float W = inputs.dwell.value;
    if (W > 0.0f) {
        // The dwell point is in the dwell's own unit, so the move time is converted first: 2 s and
        // a dwell of 500 ms end at 2500 ms. A zero or negative dwell adds no point.
        const float end = units::ValueConvert(T.value, timeUnits, inputs.dwell.units) + W;
        points.Add(NewPoint(0.0f, speedUnits, end, inputs.dwell.units, 0.0f, alUnits, 0.0f, firstDispUnits));
    }
    return solution;
}

SolveOutcome TriangleSegmentCalculate(Block &block)
{
    return TriangleSolve({block.speed, block.displacement, block.moveTime, block.acceleration}, block.rotary,
                         DefaultDisplayUnits(block.rotary), BoxReading::Strict);
}

SolveOutcome TrapezoidSegmentCalculate(Block &block)
{
    return TrapezoidSolve({block.speed, block.displacement, block.moveTime, block.acceleration}, block.rotary,
                          DefaultDisplayUnits(block.rotary), BoxReading::Strict);
}

SolveOutcome BlockPointsBuild(BlockKind kind, Block &block, engineering::ProfilePoints &points)
{
    const BlockSolution solution = SolveBlock(kind, ReadBlock(kind, block), points);
    // Tested ahead of the general rejection, which would otherwise return without the message that
    // names the limit. Either return leaves the boxes unchanged.
    if (solution.limit != VarTrapLimit::None)
        return SolveOutcome::Rejected(
            VarTrapLimitMessage(block.displacement, solution.limit, solution.limitValue, block.rotary));
    if (solution.outcome.rejected)
        return solution.outcome;
    // Only computed quantities are written back, so what the user entered stays as typed. The
    // points already hold the unrounded values.
    for (const ComputedRow &row : solution.computed) {
        // Every kind that can be computed needs a case below, as the box is dereferenced right
        // after the switch.
        ValueBox *box = nullptr;
        switch (row.kind) {
        case MoveQuantityKind::Speed: box = &block.speed; break;
        case MoveQuantityKind::Displacement: box = &block.displacement; break;
        case MoveQuantityKind::MoveTime: box = &block.moveTime; break;
        case MoveQuantityKind::Acceleration: box = &block.acceleration; break;
        case MoveQuantityKind::AccelTime: box = &block.accelTime; break;
        }
        ShowInDisplayUnits(*box, row.value, row.displayUnits);
    }
    if (kind == BlockKind::VariableTrapezoid)
        block.ramps = solution.ramps;
    return solution.outcome;
}

} // namespace profile

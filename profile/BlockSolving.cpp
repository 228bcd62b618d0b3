#include "profile/BlockSolving.h"

#include "common/format/SigDigs.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "profile/TrapezoidSolver.h"
#include "profile/TriangleSolver.h"
#include "profile/VarTrapSolver.h"

#include <cmath>
#include <memory>

namespace BlockSolving {

namespace {

// A ramp or traverse displacement as the displacement box would show it, read back as a number.
float AsShown(float value, const QString &workingDisp, const QString &displayDisp)
{
    const QString text = SigDigs::SigDigsFormat(Units::ValueConvert(value, workingDisp, displayDisp), 4);
    return ProfileBoxes::Number(ValueBox{text, {}, false});
}

ProfilePoints::PointPtr NewPoint(float speed, const QString &speedUnits, float time, const QString &timeUnits, float al,
                                 const QString &alUnits, float dispL, const QString &dispLUnits)
{
    auto p = std::make_shared<ProfilePoint>();
    p->setSpeed(speed);
    p->setSpeedUnits(speedUnits);
    p->setTime(time);
    p->setTimeUnits(timeUnits);
    p->setSngAl(al);
    p->setSngALUnits(alUnits);
    p->setSngDispL(dispL);
    p->setSngDispLUnits(dispLUnits);
    p->setLogEndSpeed(true);
    p->setLogTime(true);
    p->setLogDisplacement(false);
    p->setLogAccel(false);
    p->setLoadTorqueRequired(false);
    return p;
}

// The plain number of a box after solving (direct conversion: text that is no number raises 13).
float Shown(const ValueBox &box)
{
    return ProfileBoxes::StrictNumber(box);
}

} // namespace

SolveOutcome TriangleSegmentCalculate(Block &block)
{
    return TriangleSolve({block.speed, block.displacement, block.moveTime, block.acceleration}, block.rotary,
                         ProfileUnits::DefaultDisplay(block.rotary), BoxReading::Strict);
}

SolveOutcome TrapezoidSegmentCalculate(Block &block)
{
    return TrapezoidSolve({block.speed, block.displacement, block.moveTime, block.acceleration}, block.rotary,
                          ProfileUnits::DefaultDisplay(block.rotary), BoxReading::Strict);
}

SolveOutcome VarTrapSegmentCalculate(Block &block)
{
    const ProfileUnits::UnitSet display = ProfileUnits::DefaultDisplay(block.rotary);
    VarTrapDisplacements displacements;
    const SolveOutcome outcome = VarTrapSolve(
        {block.speed, block.displacement, block.moveTime, block.acceleration, block.accelTime}, block.rotary, display,
        displacements);
    if (outcome.rejected)
        return outcome;
    const QString working = ProfileUnits::Working(block.rotary).displacement;
    const QString shownUnits = Units::DisplayUnits(display.displacement);
    block.ramps.accDispl = AsShown(displacements.ramp, working, display.displacement);
    block.ramps.accDisplUnits = shownUnits;
    block.ramps.travDispL = AsShown(displacements.traverse, working, display.displacement);
    block.ramps.travDispLUnits = shownUnits;
    return outcome;
}

SolveOutcome PointsBuild(BlockKind kind, Block &block, ProfilePoints &points)
{
    SolveOutcome outcome;
    switch (kind) {
    case BlockKind::Triangle: outcome = TriangleSegmentCalculate(block); break;
    case BlockKind::Trapezoid: outcome = TrapezoidSegmentCalculate(block); break;
    case BlockKind::VariableTrapezoid: outcome = VarTrapSegmentCalculate(block); break;
    }
    if (outcome.rejected)
        return outcome;

    const float S = Shown(block.speed);
    const float T = Shown(block.moveTime);
    const float A = Shown(block.acceleration);
    const QString &speedUnits = block.speed.units;
    const QString &timeUnits = block.moveTime.units;
    const QString &alUnits = block.acceleration.units;
    const float B = Units::ValueConvert(block.startingSpeed, block.rotary ? QStringLiteral("RPM") : QStringLiteral("m/s"),
                                        speedUnits);

    points.Clear();
    QString firstDispUnits;
    if (kind == BlockKind::VariableTrapezoid) {
        const float TA = Units::ValueConvert(Shown(block.accelTime), block.accelTime.units, timeUnits);
        const RampFigures &r = block.ramps;
        points.Add(NewPoint(S + B, speedUnits, TA, timeUnits, A, alUnits, r.accDispl, r.accDisplUnits));
        points.Add(NewPoint(S + B, speedUnits, T - TA, timeUnits, 0.0f, alUnits, r.travDispL, r.travDispLUnits));
        points.Add(NewPoint(B, speedUnits, T, timeUnits, -A, alUnits, r.accDispl, r.accDisplUnits));
        firstDispUnits = r.accDisplUnits;
    } else {
        const float D = Shown(block.displacement);
        const QString &dispUnits = block.displacement.units;
        if (kind == BlockKind::Triangle) {
            points.Add(NewPoint(S + B, speedUnits, T / 2.0f, timeUnits, A, alUnits, D / 2.0f, dispUnits));
            points.Add(NewPoint(B, speedUnits, T, timeUnits, -A, alUnits, D / 2.0f, dispUnits));
        } else {
            points.Add(NewPoint(S + B, speedUnits, T / 3.0f, timeUnits, A, alUnits, D / 4.0f, dispUnits));
            points.Add(NewPoint(S + B, speedUnits, T * 2.0f / 3.0f, timeUnits, 0.0f, alUnits, D / 2.0f, dispUnits));
            points.Add(NewPoint(B, speedUnits, T, timeUnits, -A, alUnits, D / 4.0f, dispUnits));
        }
        firstDispUnits = dispUnits;
    }

    const float W = ProfileBoxes::Number(block.dwell);
    if (W > 0.0f) {
        const float end = Units::ValueConvert(T, timeUnits, block.dwell.units) + W;
        points.Add(NewPoint(0.0f, speedUnits, end, block.dwell.units, 0.0f, alUnits, 0.0f, firstDispUnits));
    }
    return outcome;
}

} // namespace BlockSolving

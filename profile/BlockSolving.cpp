#include "profile/BlockSolving.h"

#include "common/format/NumberFormat.h"
#include "common/format/SigDigs.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "engineering/Kinematics.h"
#include "profile/TriangleSolver.h"

#include <cmath>
#include <memory>

using namespace Equations;

namespace BlockSolving {

namespace {

const QString kRevPerSecSquared = QStringLiteral("rev/s^2");

float Read(const ValueBox &box, const QString &workingUnits)
{
    return ReadBox(box, workingUnits, BoxReading::Strict);
}

// A limit quoted in a message: converted from the working unit into the unit the displacement shows.
QString Limit(const Block &block, float limit, const QString &workingDisp)
{
    return NumberFormat::General(Units::ValueConvert(limit, workingDisp, block.displacement.units));
}

QString MaximumMessage(const Block &block, float limit, const QString &workingDisp)
{
    const QString unit = block.displacement.units.trimmed();
    return ProfileMessages::Text(2542) + block.displacement.text + QLatin1Char(' ') + unit + ProfileMessages::Text(2543) +
           QStringLiteral(" (") + Limit(block, limit, workingDisp) + QLatin1Char(' ') + unit + QLatin1Char(')') +
           ProfileMessages::Text(2544);
}

QString MinimumMessage(const Block &block, float limit, const QString &workingDisp, int advice)
{
    const QString unit = block.displacement.units.trimmed();
    return ProfileMessages::Text(2542) + block.displacement.text + QLatin1Char(' ') + unit + ProfileMessages::Text(2545) +
           QLatin1Char('(') + Limit(block, limit, workingDisp) + QLatin1Char(' ') + unit + QStringLiteral("). ") +
           ProfileMessages::Text(advice);
}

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
    const bool rotary = block.rotary;
    const ProfileUnits::UnitSet work = ProfileUnits::Working(rotary);
    const ProfileUnits::UnitSet display = ProfileUnits::DefaultDisplay(rotary);
    const float V = Read(block.speed, work.speed);
    const float D = Read(block.displacement, work.displacement);
    const float T = Read(block.moveTime, work.time);
    const bool d = block.displacement.marked;
    const bool t = block.moveTime.marked;
    const bool v = block.speed.marked;

    float speed = V;
    float time = T;
    if (d && t) {
        if (T == 0.0f)
            return SolveOutcome::Rejected(ProfileMessages::Pair(2528, 2529));
        speed = rotary ? eqnTrapPeakSpeedFromDispTimeRotary(D, T) : eqnTrapPeakSpeedFromDispTimeLinear(D, T);
        ProfileBoxes::Show(block.speed, speed, work.speed, display.speed);
    } else if (d && v) {
        if (V == 0.0f)
            return SolveOutcome::Rejected(ProfileMessages::Pair(2535, 2536));
        time = std::fabs(eqnTrapMoveTimeFromDispSpeed(D, V, rotary));
        ProfileBoxes::Show(block.moveTime, time, work.time, display.time);
    } else if (t && v) {
        if (T == 0.0f)
            return SolveOutcome::Rejected(ProfileMessages::Pair(2528, 2529));
        const float disp = rotary ? eqnTrapDispFromSpeedTimeRotary(V, T) : eqnTrapDispFromSpeedTimeLinear(V, T);
        ProfileBoxes::Show(block.displacement, disp, work.displacement, display.displacement);
    } else {
        return SolveOutcome::Rejected(ProfileMessages::Text(2534));
    }
    const float accel = rotary ? eqnTrapAccelFromSpeedTimeRotary(speed, time) : eqnTrapAccelFromSpeedTimeLinear(speed, time);
    ProfileBoxes::Show(block.acceleration, accel, rotary ? kRevPerSecSquared : work.acceleration, display.acceleration);
    return SolveOutcome::Accepted();
}

SolveOutcome VarTrapSegmentCalculate(Block &block)
{
    const bool rotary = block.rotary;
    const ProfileUnits::UnitSet work = ProfileUnits::Working(rotary);
    const ProfileUnits::UnitSet display = ProfileUnits::DefaultDisplay(rotary);
    const float D = Read(block.displacement, work.displacement);
    const float V = Read(block.speed, work.speed);
    const float T = Read(block.moveTime, work.time);
    const float A = Read(block.acceleration, work.acceleration);
    const float TA = Read(block.accelTime, work.time);

    auto accelFrom = [&](float v, float ta) {
        return rotary ? eqnAccelFromSpeedAccelTimeRotary(v, ta) : eqnAccelFromSpeedAccelTimeLinear(v, ta);
    };

    float ta = TA;
    if (block.moveTime.marked) {
        const float dMax = eqnDispFromSpeedTime(V, T, rotary);
        if (!(dMax > D))
            return SolveOutcome::Rejected(MaximumMessage(block, dMax, work.displacement));
        const float dMin = eqnTriDispFromSpeedTime(T, V, rotary);
        if (!(dMin < D))
            return SolveOutcome::Rejected(MinimumMessage(block, dMin, work.displacement, 2546));
        ta = eqnVarTrapAccelTime(dMax, D, V, rotary);
        const float a = accelFrom(V, ta);
        ProfileBoxes::Show(block.accelTime, ta, work.time, display.time);
        ProfileBoxes::Show(block.acceleration, a, work.acceleration, display.acceleration);
    } else if (block.acceleration.marked) {
        const float ramps = eqnRampsDispFromSpeedAccel(V, A, rotary);
        if (!(ramps < D))
            return SolveOutcome::Rejected(MinimumMessage(block, ramps, work.displacement, 2547));
        ta = eqnAccelTimeFromSpeedAccel(V, A, rotary);
        const float t = std::fabs(eqnVarTrapMoveTime(ta, D, V, rotary));
        ProfileBoxes::Show(block.accelTime, ta, work.time, display.time);
        ProfileBoxes::Show(block.moveTime, t, work.time, display.time);
    } else if (block.accelTime.marked) {
        const float ramps = eqnDispFromSpeedTime(V, TA, rotary);
        if (!(ramps < D))
            return SolveOutcome::Rejected(MinimumMessage(block, ramps, work.displacement, 2547));
        const float a = rotary ? eqnAccelFromAccelTimeSpeedRotary(TA, V) : eqnAccelFromAccelTimeSpeedLinear(TA, V);
        const float t = std::fabs(eqnVarTrapMoveTime(TA, D, V, rotary));
        ProfileBoxes::Show(block.acceleration, a, work.acceleration, display.acceleration);
        ProfileBoxes::Show(block.moveTime, t, work.time, display.time);
    } else {
        return SolveOutcome::Rejected(ProfileMessages::Text(2652));
    }

    const float ramp = rotary ? eqnRampDispRotary(V, ta) : eqnRampDispLinear(V, ta);
    const float traverse = eqnTraverseDisp(D, ramp);
    const QString shownUnits = Units::DisplayUnits(display.displacement);
    block.ramps.accDispl = AsShown(ramp, work.displacement, display.displacement);
    block.ramps.accDisplUnits = shownUnits;
    block.ramps.travDispL = AsShown(traverse, work.displacement, display.displacement);
    block.ramps.travDispLUnits = shownUnits;
    return SolveOutcome::Accepted();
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

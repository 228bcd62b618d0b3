#include "profile/VarTrapSolver.h"

#include "common/format/NumberFormat.h"
#include "common/units/ValueConvert.h"
#include "engineering/Kinematics.h"

#include <cmath>

using namespace Equations;

namespace {

QString Limit(const ValueBox &displacement, float limit, const QString &workingDisp)
{
    return NumberFormat::General(Units::ValueConvert(limit, workingDisp, displacement.units));
}

QString MaximumMessage(const ValueBox &displacement, float limit, const QString &workingDisp)
{
    const QString unit = displacement.units.trimmed();
    return ProfileMessages::Text(2542) + displacement.text + QLatin1Char(' ') + unit + ProfileMessages::Text(2543) +
           QStringLiteral(" (") + Limit(displacement, limit, workingDisp) + QLatin1Char(' ') + unit + QLatin1Char(')') +
           ProfileMessages::Text(2544);
}

QString MinimumMessage(const ValueBox &displacement, float limit, const QString &workingDisp, int advice)
{
    const QString unit = displacement.units.trimmed();
    return ProfileMessages::Text(2542) + displacement.text + QLatin1Char(' ') + unit + ProfileMessages::Text(2545) +
           QLatin1Char('(') + Limit(displacement, limit, workingDisp) + QLatin1Char(' ') + unit + QStringLiteral("). ") +
           ProfileMessages::Text(advice);
}

} // namespace

SolveOutcome VarTrapSolve(VarTrapBoxes boxes, bool rotary, const ProfileUnits::UnitSet &display,
                          VarTrapDisplacements &displacements)
{
    const ProfileUnits::UnitSet work = ProfileUnits::Working(rotary);
    const float D = ProfileBoxes::Read(boxes.displacement, work.displacement, BoxReading::Strict);
    const float V = ProfileBoxes::Read(boxes.speed, work.speed, BoxReading::Strict);
    const float T = ProfileBoxes::Read(boxes.moveTime, work.time, BoxReading::Strict);
    const float A = ProfileBoxes::Read(boxes.acceleration, work.acceleration, BoxReading::Strict);
    const float TA = ProfileBoxes::Read(boxes.accelTime, work.time, BoxReading::Strict);

    const float sign = V < 0.0f ? -1.0f : 1.0f;
    const float v = std::fabs(V);
    const float d = std::fabs(D);
    auto accelFrom = [&](float ta) {
        return rotary ? eqnAccelFromSpeedAccelTimeRotary(v, ta) : eqnAccelFromSpeedAccelTimeLinear(v, ta);
    };
    auto show = [&](ValueBox &box, float value, const QString &from, const QString &to) {
        ProfileBoxes::Show(box, value, from, to);
    };

    float ta = std::fabs(TA);
    if (boxes.moveTime.marked) {
        const float dMax = eqnDispFromSpeedTime(v, T, rotary);
        if (!(d < dMax))
            return SolveOutcome::Rejected(MaximumMessage(boxes.displacement, dMax, work.displacement));
        const float dMin = eqnTriDispFromSpeedTime(T, v, rotary);
        if (!(d > dMin))
            return SolveOutcome::Rejected(MinimumMessage(boxes.displacement, dMin, work.displacement, 2546));
        ta = eqnVarTrapAccelTime(dMax, d, v, rotary);
        const float a = accelFrom(ta);
        show(boxes.accelTime, ta, work.time, display.time);
        show(boxes.acceleration, sign * a, work.acceleration, display.acceleration);
    } else if (boxes.acceleration.marked) {
        const float a = std::fabs(A);
        const float ramps = eqnRampsDispFromSpeedAccel(v, a, rotary);
        if (!(d > ramps))
            return SolveOutcome::Rejected(MinimumMessage(boxes.displacement, ramps, work.displacement, 2547));
        ta = eqnAccelTimeFromSpeedAccel(v, a, rotary);
        const float t = std::fabs(eqnVarTrapMoveTime(ta, d, v, rotary));
        show(boxes.accelTime, ta, work.time, display.time);
        show(boxes.moveTime, t, work.time, display.time);
    } else if (boxes.accelTime.marked) {
        const float ramps = eqnDispFromSpeedTime(v, ta, rotary);
        if (!(d > ramps))
            return SolveOutcome::Rejected(MinimumMessage(boxes.displacement, ramps, work.displacement, 2547));
        const float a = accelFrom(ta);
        const float t = std::fabs(eqnVarTrapMoveTime(ta, d, v, rotary));
        show(boxes.acceleration, sign * a, work.acceleration, display.acceleration);
        show(boxes.moveTime, t, work.time, display.time);
    } else {
        return SolveOutcome::Rejected(ProfileMessages::Text(2652));
    }

    const float ramp = rotary ? eqnRampDispRotary(v, ta) : eqnRampDispLinear(v, ta);
    displacements.ramp = sign * ramp;
    displacements.traverse = sign * eqnTraverseDisp(d, ramp);
    return SolveOutcome::Accepted();
}

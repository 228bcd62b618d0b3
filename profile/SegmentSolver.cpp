#include "profile/SegmentSolver.h"

#include "engineering/Kinematics.h"

#include <cmath>

using namespace Equations;

SolveOutcome SegmentSolve(SegmentBoxes boxes, bool rotary, const ProfileUnits::UnitSet &display, float startSpeed)
{
    const ProfileUnits::UnitSet work = ProfileUnits::Working(rotary);
    const float D = ReadBox(boxes.displacement, work.displacement, BoxReading::Strict);
    const float V = ReadBox(boxes.speed, work.speed, BoxReading::Strict);
    const float T = ReadBox(boxes.moveTime, work.time, BoxReading::Strict);
    const float A = ReadBox(boxes.acceleration, work.acceleration, BoxReading::Strict);
    const float Vs = startSpeed;
    const bool d = boxes.displacement.marked;
    const bool t = boxes.moveTime.marked;
    const bool v = boxes.speed.marked;
    const bool a = boxes.acceleration.marked;

    const SolveOutcome noTime = SolveOutcome::Rejected(ProfileMessages::Pair(2528, 2529));
    const SolveOutcome noDisp = SolveOutcome::Rejected(ProfileMessages::Pair(2530, 2531));
    const SolveOutcome noAccel = SolveOutcome::Rejected(ProfileMessages::Pair(2532, 2533));
    const QString computedAccelUnits = rotary ? QStringLiteral("rev/s^2") : work.acceleration;

    auto accelOf = [&](float time, float end) {
        return rotary ? eqnSegmentAccelFromSpeedsTimeRotary(time, Vs, end) : eqnSegmentAccelFromSpeedsTimeLinear(time, Vs, end);
    };
    auto dispOf = [&](float time, float end) {
        return rotary ? eqnSegmentDispFromSpeedsTimeRotary(time, Vs, end) : eqnSegmentDispFromSpeedsTimeLinear(time, Vs, end);
    };
    auto timeOf = [&](float end) { return std::fabs(eqnSegmentTimeFromDispSpeeds(D, Vs, end, rotary)); };
    auto showSpeed = [&](float x) { ProfileBoxes::Show(boxes.speed, x, work.speed, display.speed); };
    auto showDisp = [&](float x) { ProfileBoxes::Show(boxes.displacement, x, work.displacement, display.displacement); };
    auto showTime = [&](float x) { ProfileBoxes::Show(boxes.moveTime, x, work.time, display.time); };
    auto showAccel = [&](float x) { ProfileBoxes::Show(boxes.acceleration, x, computedAccelUnits, display.acceleration); };

    if (d && t) {
        if (T <= 0.0f)   // a move takes time: none, or a negative one, is refused
            return noTime;
        if (D == 0.0f)
            return noDisp;
        const float end = rotary ? eqnEndSpeedFromDispTimeRotary(D, T, Vs) : eqnEndSpeedFromDispTimeLinear(D, T, Vs);
        const float accel = accelOf(T, end);
        showSpeed(end);
        showAccel(accel);
    } else if (d && v) {
        if (D == 0.0f)
            return noDisp;
        const float time = timeOf(V);
        const float accel = accelOf(time, V);
        showTime(time);
        showAccel(accel);
    } else if (d && a) {
        if (A == 0.0f)
            return noAccel;
        if (D == 0.0f)
            return noDisp;
        const double radicand = rotary ? static_cast<double>(Vs) * Vs + 3600.0 * (2.0 * D * A) / 6.2831855f
                                       : static_cast<double>(Vs) * Vs + 2.0 * D * A * 1000.0;
        if (radicand < 0.0)
            return SolveOutcome::Rejected(ProfileMessages::Pair(2532, 2549));
        const float end = rotary ? eqnEndSpeedFromAccelDispRotary(D, A, Vs) : eqnEndSpeedFromAccelDispLinear(D, A, Vs);
        const float time = timeOf(end);
        showSpeed(end);
        showTime(time);
    } else if (t && v) {
        if (T <= 0.0f)   // a move takes time: none, or a negative one, is refused
            return noTime;
        const float accel = accelOf(T, V);
        const float disp = dispOf(T, V);
        showAccel(accel);
        showDisp(disp);
    } else if (t && a) {
        if (T <= 0.0f)   // a move takes time: none, or a negative one, is refused
            return noTime;
        const float end = rotary ? eqnEndSpeedFromAccelTimeRotary(A, T, Vs) : eqnEndSpeedFromAccelTimeLinear(A, T, Vs);
        const float disp = dispOf(T, end);
        showSpeed(end);
        showDisp(disp);
    } else if (v && a) {
        if (A == 0.0f)
            return noAccel;
        const float time = std::fabs(eqnSegmentTimeFromSpeedsAccel(Vs, V, A, rotary));
        const float disp = dispOf(time, V);
        showTime(time);
        showDisp(disp);
    } else {
        return SolveOutcome::Rejected(ProfileMessages::Text(2534));
    }
    return SolveOutcome::Accepted();
}

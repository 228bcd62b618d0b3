#include "profile/TriangleSolver.h"

#include "engineering/Kinematics.h"

#include <cmath>

using namespace Equations;

float ReadBox(const ValueBox &box, const QString &workingUnits, BoxReading reading)
{
    return reading == BoxReading::Lenient ? ProfileBoxes::LenientValue(box, workingUnits)
                                          : ProfileBoxes::StrictValue(box, workingUnits);
}

SolveOutcome TriangleSolve(TriangleBoxes boxes, bool rotary, const ProfileUnits::UnitSet &display, BoxReading reading)
{
    const ProfileUnits::UnitSet work = ProfileUnits::Working(rotary);
    const float V = ReadBox(boxes.speed, work.speed, reading);
    const float D = ReadBox(boxes.displacement, work.displacement, reading);
    const float T = std::fabs(ReadBox(boxes.moveTime, work.time, reading));
    const float A = ReadBox(boxes.acceleration, work.acceleration, reading);

    const bool d = boxes.displacement.marked;
    const bool t = boxes.moveTime.marked;
    const bool v = boxes.speed.marked;
    const bool a = boxes.acceleration.marked;

    const SolveOutcome noTime = SolveOutcome::Rejected(ProfileMessages::Pair(2528, 2529));
    const SolveOutcome noSpeed = SolveOutcome::Rejected(ProfileMessages::Pair(2535, 2536));
    const SolveOutcome noAccel = SolveOutcome::Rejected(ProfileMessages::Pair(2532, 2533));

    auto showSpeed = [&](float x) { ProfileBoxes::Show(boxes.speed, x, work.speed, display.speed); };
    auto showDisp = [&](float x) { ProfileBoxes::Show(boxes.displacement, x, work.displacement, display.displacement); };
    auto showTime = [&](float x) { ProfileBoxes::Show(boxes.moveTime, std::fabs(x), work.time, display.time); };
    auto showAccel = [&](float x) { ProfileBoxes::Show(boxes.acceleration, x, work.acceleration, display.acceleration); };

    if (d && t) {
        if (T <= 0.0f)   // a move takes time: none, or a negative one, is refused
            return noTime;
        const float speed = rotary ? eqnTriPeakSpeedFromDispTimeRotary(D, T) : eqnTriPeakSpeedFromDispTimeLinear(D, T);
        const float accel = rotary ? eqnTriAccelFromDispTimeRotary(D, T) : eqnTriAccelFromDispTimeLinear(D, T);
        showSpeed(speed);
        showAccel(accel);
    } else if (d && v) {
        if (V == 0.0f)
            return noSpeed;
        const float time = eqnTriMoveTimeFromDispSpeed(D, V, rotary);
        const float accel = rotary ? eqnTriAccelFromSpeedDispRotary(D, V) : eqnTriAccelFromSpeedDispLinear(D, V);
        showTime(time);
        showAccel(accel);
    } else if (d && a) {
        if (A == 0.0f)
            return noAccel;
        if ((D < 0.0f) != (A < 0.0f) && D != 0.0f) // no triangle: the root of a negative
            return SolveOutcome::Rejected(ProfileMessages::Pair(2532, 2548));
        const float time = eqnTriMoveTimeFromDispAccel(D, A, rotary);
        const float speed =
            rotary ? eqnTriPeakSpeedFromDispAccelRotary(D, A) : eqnTriPeakSpeedFromDispAccelLinear(D, A, false);
        showTime(time);
        showSpeed(speed);
    } else if (t && v) {
        if (T <= 0.0f)   // a move takes time: none, or a negative one, is refused
            return noTime;
        const float accel = rotary ? eqnTriAccelFromSpeedTimeRotary(T, V) : eqnTriAccelFromSpeedTimeLinear(T, V);
        const float disp = rotary ? eqnTriDispFromSpeedTimeRotary(T, V) : eqnTriDispFromSpeedTimeLinear(T, V);
        showAccel(accel);
        showDisp(disp);
    } else if (t && a) {
        const float speed = rotary ? eqnTriPeakSpeedFromAccelTimeRotary(T, A) : eqnTriPeakSpeedFromAccelTimeLinear(T, A);
        const float disp = rotary ? eqnTriDispFromAccelTimeRotary(T, A) : eqnTriDispFromAccelTimeLinear(T, A);
        showSpeed(speed);
        showDisp(disp);
    } else if (v && a) {
        if (A == 0.0f)
            return noAccel;
        const float time = eqnTriMoveTimeFromSpeedAccel(V, A, rotary);
        const float disp = rotary ? eqnTriDispFromSpeedAccelRotary(V, A) : eqnTriDispFromSpeedAccelLinear(V, A);
        showTime(time);
        showDisp(disp);
    } else {
        return SolveOutcome::Rejected(ProfileMessages::Text(2534));
    }
    return SolveOutcome::Accepted();
}

#include "profile/TrapezoidSolver.h"

#include "engineering/Kinematics.h"

#include <cmath>

using namespace Equations;

SolveOutcome TrapezoidSolve(TrapezoidBoxes boxes, bool rotary, const ProfileUnits::UnitSet &display, BoxReading reading)
{
    const ProfileUnits::UnitSet work = ProfileUnits::Working(rotary);
    const float V = ReadBox(boxes.speed, work.speed, reading);
    const float D = ReadBox(boxes.displacement, work.displacement, reading);
    const float T = ReadBox(boxes.moveTime, work.time, reading);
    const bool d = boxes.displacement.marked;
    const bool t = boxes.moveTime.marked;
    const bool v = boxes.speed.marked;

    float speed = V;
    float time = T;
    if (d && t) {
        if (T <= 0.0f)   // a move takes time: none, or a negative one, is refused
            return SolveOutcome::Rejected(ProfileMessages::Pair(2528, 2529));
        speed = rotary ? eqnTrapPeakSpeedFromDispTimeRotary(D, T) : eqnTrapPeakSpeedFromDispTimeLinear(D, T);
        ProfileBoxes::Show(boxes.speed, speed, work.speed, display.speed);
    } else if (d && v) {
        if (V == 0.0f)
            return SolveOutcome::Rejected(ProfileMessages::Pair(2535, 2536));
        time = std::fabs(eqnTrapMoveTimeFromDispSpeed(D, V, rotary));
        ProfileBoxes::Show(boxes.moveTime, time, work.time, display.time);
    } else if (t && v) {
        if (T <= 0.0f)   // a move takes time: none, or a negative one, is refused
            return SolveOutcome::Rejected(ProfileMessages::Pair(2528, 2529));
        const float disp = rotary ? eqnTrapDispFromSpeedTimeRotary(V, T) : eqnTrapDispFromSpeedTimeLinear(V, T);
        ProfileBoxes::Show(boxes.displacement, disp, work.displacement, display.displacement);
    } else {
        return SolveOutcome::Rejected(ProfileMessages::Text(2534));
    }
    const float accel = rotary ? eqnTrapAccelFromSpeedTimeRotary(speed, time) : eqnTrapAccelFromSpeedTimeLinear(speed, time);
    ProfileBoxes::Show(boxes.acceleration, accel, rotary ? QStringLiteral("rev/s^2") : work.acceleration,
                       display.acceleration);
    return SolveOutcome::Accepted();
}

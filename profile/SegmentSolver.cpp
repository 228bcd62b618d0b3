/*
 * Solves a single motion segment from its start speed and two marked quantities, in linear or
 * rotary working units. SegmentMove takes the first pair that matches, refuses values the pair
 * cannot work with, and otherwise adds the two missing quantities to a MoveSolution. Where one
 * result depends on another, the order counts: the end speed has to be known before the time or
 * displacement. SegmentSolve runs the same calculation on the form's boxes, read strictly.
 */
#include "profile/SegmentSolver.h"

#include "engineering/Kinematics.h"

#include <cmath>

namespace profile {

using namespace engineering;

MoveSolution SegmentMove(const MoveInputs &in, bool rotary, float startSpeed)
{
    const float D = in.displacement.value;
    const float V = in.speed.value;
    const float T = in.moveTime.value;
    const float A = in.acceleration.value;
    const float Vs = startSpeed;
    const bool d = in.displacement.given;
    const bool t = in.moveTime.given;
    const bool v = in.speed.given;
    const bool a = in.acceleration.given;

    const QString noTime = MessagePair(2528, 2529);
    const QString noDisp = MessagePair(2530, 2531);
    const QString noAccel = MessagePair(2532, 2533);

    auto accelOf = [&](float time, float end) {
        return rotary ? eqnSegmentAccelFromSpeedsTimeRotary(time, Vs, end)
                      : eqnSegmentAccelFromSpeedsTimeLinear(time, Vs, end);
    };
    auto dispOf = [&](float time, float end) {
        return rotary ? eqnSegmentDispFromSpeedsTimeRotary(time, Vs, end)
                      : eqnSegmentDispFromSpeedsTimeLinear(time, Vs, end);
    };
    // The magnitude is taken so that a displacement against the direction of the speeds still
    // gives a positive duration.
    auto timeOf = [&](float end) { return std::fabs(eqnSegmentTimeFromDispSpeeds(D, Vs, end, rotary)); };
    using K = MoveQuantityKind;
    MoveSolution s;
    s.accelerationInRevs = rotary; // a computed rotary acceleration is in rev/s^2
    auto showSpeed = [&](float x) { s.Add(K::Speed, x); };
    auto showDisp = [&](float x) { s.Add(K::Displacement, x); };
    auto showTime = [&](float x) { s.Add(K::MoveTime, x); };
    auto showAccel = [&](float x) { s.Add(K::Acceleration, x); };

    // The order of the branches settles what happens with more than two marks: with D, T and V
    // marked this branch runs, V is ignored and the end speed is computed anew.
    if (d && t) {
        if (T <= 0.0f) // a move takes time: none, or a negative one, is refused
            return MoveSolution::Refused(noTime);
        if (D == 0.0f)
            return MoveSolution::Refused(noDisp);
        const float end = rotary ? eqnEndSpeedFromDispTimeRotary(D, T, Vs) : eqnEndSpeedFromDispTimeLinear(D, T, Vs);
        const float accel = accelOf(T, end);
        showSpeed(end);
        showAccel(accel);
    } else if (d && v) {
        if (D == 0.0f)
            return MoveSolution::Refused(noDisp);
        const float time = timeOf(V);
        const float accel = accelOf(time, V);
        showTime(time);
        showAccel(accel);
    } else if (d && a) {
        if (A == 0.0f)
            return MoveSolution::Refused(noAccel);
        if (D == 0.0f)
            return MoveSolution::Refused(noDisp);
        // Square of the end speed, tested before the root is taken. In the linear case the factor
        // 1000 turns m/s^2 into mm/s^2: from 100 mm/s at -1 m/s^2, 4 mm leaves 10000 - 8000 =
        // 2000, while 6 mm gives -2000 and is refused, because the segment stops after 5 mm.
        const double radicand = rotary ? SumWithinRounding(static_cast<double>(Vs) * Vs,
                                                           3600.0 * (2.0 * D * A) / 6.2831855f)
                                       : SumWithinRounding(static_cast<double>(Vs) * Vs, 2.0 * D * A * 1000.0);
        if (radicand < 0.0)
            return MoveSolution::Refused(MessagePair(2532, 2549));
        const float end = rotary ? eqnEndSpeedFromAccelDispRotary(D, A, Vs) : eqnEndSpeedFromAccelDispLinear(D, A, Vs);
        const float time = timeOf(end);
        showSpeed(end);
        showTime(time);
    } else if (t && v) {
        if (T <= 0.0f) // a move takes time: none, or a negative one, is refused
            return MoveSolution::Refused(noTime);
        const float accel = accelOf(T, V);
        const float disp = dispOf(T, V);
        showAccel(accel);
        showDisp(disp);
    } else if (t && a) {
        if (T <= 0.0f) // a move takes time: none, or a negative one, is refused
            return MoveSolution::Refused(noTime);
        // A is not tested for zero here: the end speed is then the start speed, a segment at
        // constant speed.
        const float end = rotary ? eqnEndSpeedFromAccelTimeRotary(A, T, Vs) : eqnEndSpeedFromAccelTimeLinear(A, T, Vs);
        const float disp = dispOf(T, end);
        showSpeed(end);
        showDisp(disp);
    } else if (v && a) {
        if (A == 0.0f)
            return MoveSolution::Refused(noAccel);
        const float time = std::fabs(eqnSegmentTimeFromSpeedsAccel(Vs, V, A, rotary));
        const float disp = dispOf(time, V);
        showTime(time);
        showDisp(disp);
    } else {
        return MoveSolution::Refused(MessageText(2534));
    }
    return s;
}

MoveSolution SegmentSolve(MoveBoxes boxes, bool rotary, const UnitSet &display, float startSpeed)
{
    // startSpeed bypasses the boxes and their unit conversion, so the caller must pass it in RPM
    // or mm/s already.
    return SolveInBoxes(boxes, rotary, display, BoxReading::Strict,
                        [&](const MoveInputs &in) { return SegmentMove(in, rotary, startSpeed); });
}

} // namespace profile

/*
 * Solves a move that ramps up to a peak at half time and straight back down, from two given
 * quantities. TriangleMoveSolved tries the pairs in a fixed order, refuses values the chosen pair
 * cannot work with, and adds the two quantities outside that pair. TriangleMove then passes inputs
 * and solution to MovingOnly, and TriangleSolve does the same for values read from the boxes.
 */
#include "profile/TriangleSolver.h"

#include "engineering/Kinematics.h"

#include <cmath>

namespace profile {

using namespace engineering;

namespace {

MoveSolution TriangleMoveSolved(const MoveInputs &in, bool rotary)
{
    const float V = in.speed.value;
    const float D = in.displacement.value;
    // The sign is dropped here, so -2 s is solved as 2 s and the tests of T below refuse just
    // zero.
    const float T = std::fabs(in.moveTime.value);
    const float A = in.acceleration.value;
    const bool d = in.displacement.given;
    const bool t = in.moveTime.given;
    const bool v = in.speed.given;
    const bool a = in.acceleration.given;

    const QString noTime = MessagePair(2528, 2529);
    const QString noSpeed = MessagePair(2535, 2536);
    const QString noAccel = MessagePair(2532, 2533);

    using K = MoveQuantityKind;
    // accelerationInRevs is left alone, unlike in the trapezoid: a rotary acceleration computed
    // here is in the working unit.
    MoveSolution s;
    if (d && t) {
        if (T <= 0.0f) // a move takes time: none, or a negative one, is refused
            return MoveSolution::Refused(noTime);
        // For 100 mm in 2 s the mean speed is 50 mm/s, so the peak is 100 mm/s, and reaching it in
        // 1 s takes 0.1 m/s^2.
        s.Add(K::Speed, rotary ? eqnTriPeakSpeedFromDispTimeRotary(D, T) : eqnTriPeakSpeedFromDispTimeLinear(D, T));
        s.Add(K::Acceleration, rotary ? eqnTriAccelFromDispTimeRotary(D, T) : eqnTriAccelFromDispTimeLinear(D, T));
    } else if (d && v) {
        if (V == 0.0f)
            return MoveSolution::Refused(noSpeed);
        s.Add(K::MoveTime, std::fabs(eqnTriMoveTimeFromDispSpeed(D, V, rotary)));
        s.Add(K::Acceleration, rotary ? eqnTriAccelFromSpeedDispRotary(D, V) : eqnTriAccelFromSpeedDispLinear(D, V));
    } else if (d && a) {
        if (A == 0.0f)
            return MoveSolution::Refused(noAccel);
        // Zero compares as not negative, so without the last condition a displacement of 0 with an
        // acceleration of -1 would be refused as having opposite signs.
        if ((D < 0.0f) != (A < 0.0f) && D != 0.0f) // no triangle: the root of a negative
            return MoveSolution::Refused(MessagePair(2532, 2548));
        s.Add(K::MoveTime, std::fabs(eqnTriMoveTimeFromDispAccel(D, A, rotary)));
        s.Add(K::Speed,
              rotary ? eqnTriPeakSpeedFromDispAccelRotary(D, A) : eqnTriPeakSpeedFromDispAccelLinear(D, A, false));
    } else if (t && v) {
        if (T <= 0.0f) // a move takes time: none, or a negative one, is refused
            return MoveSolution::Refused(noTime);
        s.Add(K::Acceleration, rotary ? eqnTriAccelFromSpeedTimeRotary(T, V) : eqnTriAccelFromSpeedTimeLinear(T, V));
        s.Add(K::Displacement, rotary ? eqnTriDispFromSpeedTimeRotary(T, V) : eqnTriDispFromSpeedTimeLinear(T, V));
    } else if (t && a) {
        // With 2 s and 1 m/s^2 the ramp lasts 1 s, giving a peak of 1000 mm/s and a distance of
        // 1000 mm.
        s.Add(K::Speed, rotary ? eqnTriPeakSpeedFromAccelTimeRotary(T, A) : eqnTriPeakSpeedFromAccelTimeLinear(T, A));
        s.Add(K::Displacement, rotary ? eqnTriDispFromAccelTimeRotary(T, A) : eqnTriDispFromAccelTimeLinear(T, A));
    } else if (v && a) {
        if (A == 0.0f)
            return MoveSolution::Refused(noAccel);
        s.Add(K::MoveTime, std::fabs(eqnTriMoveTimeFromSpeedAccel(V, A, rotary)));
        s.Add(K::Displacement, rotary ? eqnTriDispFromSpeedAccelRotary(V, A) : eqnTriDispFromSpeedAccelLinear(V, A));
    } else {
        return MoveSolution::Refused(MessageText(2534));
    }
    return s;
}

} // namespace

MoveSolution TriangleMove(const MoveInputs &in, bool rotary) { return MovingOnly(in, TriangleMoveSolved(in, rotary)); }

SolveOutcome TriangleSolve(MoveBoxes boxes, bool rotary, const UnitSet &display, BoxReading reading)
{
    return SolveInBoxes(boxes, rotary, display, reading,
                        [rotary](const MoveInputs &in) { return TriangleMove(in, rotary); })
        .outcome;
}

} // namespace profile

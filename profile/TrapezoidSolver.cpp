/*
 * Works out a trapezoid move whose ramps and traverse each last a third of the move time.
 * TrapezoidMoveSolved finds the third quantity from the first matching pair, then derives the
 * acceleration from the resulting speed and time. TrapezoidMove passes the inputs and that
 * solution through MovingOnly, and TrapezoidSolve runs the same path on the boxes, returning just
 * the outcome.
 */
#include "profile/TrapezoidSolver.h"

#include "engineering/Kinematics.h"

#include <cmath>

namespace profile {

using namespace engineering;

namespace {

MoveSolution TrapezoidMoveSolved(const MoveInputs &in, bool rotary)
{
    const float V = in.speed.value;
    const float D = in.displacement.value;
    const float T = in.moveTime.value;
    const bool d = in.displacement.given;
    const bool t = in.moveTime.given;
    const bool v = in.speed.given;

    using K = MoveQuantityKind;
    MoveSolution s;
    // These start as the given values and a branch replaces the one it computes, so the
    // acceleration step after the branches serves the three pairs alike.
    float speed = V;
    float time = T;
    if (d && t) {
        if (T <= 0.0f) // a move takes time: none, or a negative one, is refused
            return MoveSolution::Refused(MessagePair(2528, 2529));
        // For 100 mm in 3 s the ramps average half the peak, so the distance is twice the peak
        // times 1 s: the peak is 50 mm/s, and the acceleration below 0.05 m/s^2.
        speed = rotary ? eqnTrapPeakSpeedFromDispTimeRotary(D, T) : eqnTrapPeakSpeedFromDispTimeLinear(D, T);
        s.Add(K::Speed, speed);
    } else if (d && v) {
        if (V == 0.0f)
            return MoveSolution::Refused(MessagePair(2535, 2536));
        time = std::fabs(eqnTrapMoveTimeFromDispSpeed(D, V, rotary));
        s.Add(K::MoveTime, time);
    } else if (t && v) {
        if (T <= 0.0f) // a move takes time: none, or a negative one, is refused
            return MoveSolution::Refused(MessagePair(2528, 2529));
        s.Add(K::Displacement, rotary ? eqnTrapDispFromSpeedTimeRotary(V, T) : eqnTrapDispFromSpeedTimeLinear(V, T));
    } else {
        return MoveSolution::Refused(MessageText(2534));
    }
    s.Add(K::Acceleration,
          rotary ? eqnTrapAccelFromSpeedTimeRotary(speed, time) : eqnTrapAccelFromSpeedTimeLinear(speed, time));
    s.accelerationInRevs = rotary;
    return s;
}

} // namespace

MoveSolution TrapezoidMove(const MoveInputs &in, bool rotary)
{
    return MovingOnly(in, TrapezoidMoveSolved(in, rotary));
}

SolveOutcome TrapezoidSolve(MoveBoxes boxes, bool rotary, const UnitSet &display, BoxReading reading)
{
    return SolveInBoxes(
               boxes, rotary, display, reading, [rotary](const MoveInputs &in) { return TrapezoidMove(in, rotary); },
               false) // the acceleration is never an input
        .outcome;
}

} // namespace profile

/*
 * Finds the motor torque of a profile segment from loads and inertias reflected to the motor
 * shaft. Form first brings every quantity to the motor and raises on a zero ratio or efficiency.
 * For a ramp, Sum then adds up the torque without losses, and its sign against the direction of
 * travel tells whether the motor drives or is driven. SegmentMotorTorque uses that answer to
 * divide or multiply by the efficiencies; steady speed and standstill are settled earlier, without
 * inertia. OutputPower stands apart and needs none of these steps.
 */
#include "engineering/SegmentTorque.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/Constants.h"

namespace engineering {

namespace {

// The load and train quantities every case needs, formed before a case is chosen so that a ratio
// or an efficiency of 0 fails whatever the segment.
struct Train {
    double E; // whole-train efficiency
    double eff1, eff12;
    double G; // gravity less counterbalance
    // Friction, added force and thrust torques are stored without a direction; the formulas that
    // use them supply the sign.
    double F, A, P;
    double JL, JS, JR2, JK2, JR1, JK1;
};

Train Form(const ReflectedLoad &load, const DriveTrain &train)
{
    Train t{};
    t.eff1 = train.efficiency1;
    t.eff12 = static_cast<double>(train.efficiency1) * train.efficiency2;
    t.E = static_cast<double>(train.screwEfficiency) * t.eff12;
    t.G = static_cast<double>(load.gravityTorque) - load.counterbalanceTorque;
    t.F = load.frictionTorque;
    t.A = load.addedForceTorque;
    t.P = load.thrustTorque;
    const double r1sq = static_cast<double>(train.ratio1) * train.ratio1;
    // Inertia falls with the square of the ratio between it and the motor. With ratios 2 and 5,
    // the screw side is divided by 100 and parts between the reducers by 4.
    const double r12sq = r1sq * train.ratio2 * train.ratio2;
    const double screwSide = load.screwInertiaExcluded
                                 ? static_cast<double>(load.loadCouplingInertia)
                                 : static_cast<double>(load.screwInertia) + load.loadCouplingInertia;
    t.JL = load.loadInertia;
    t.JS = CheckedMath::Div(screwSide, r12sq);
    t.JR2 = CheckedMath::Div(load.reducer2Inertia, r1sq);
    t.JK2 = CheckedMath::Div(load.coupling2Inertia, r1sq);
    t.JR1 = load.reducer1Inertia;
    t.JK1 = load.coupling1Inertia;
    // The quotient is not used; the call is here for its error alone and must not be dropped as
    // dead code.
    CheckedMath::Div(t.G, t.E); // any efficiency of 0 fails here, whatever the segment
    return t;
}

// +1 forward, -1 reverse: the end speed's direction, or the start speed's when it ends at rest.
int Direction(double dN, double N)
{
    // A segment from -500 to 500 counts as forward, because the end speed decides.
    if (N > 0.0 || (N == 0.0 && dN < 0.0))
        return 1;
    return -1;
}

// Sign of the gravity term in the power-flow test.
int GravitySign(int direction, double dN, bool thrust)
{
    // Steady speed counts as not accelerating. This sign serves only the sum that tells driving
    // from driven; the torque formulas add gravity with its own sign.
    const bool accelerating = direction > 0 ? dN > 0.0 : dN < 0.0;
    if (direction > 0)
        return accelerating ? 1 : -1;
    if (thrust)
        return accelerating ? -1 : 1;
    return accelerating ? 1 : -1;
}

// Rpm divided by the constant is rad/s, so 955 rpm in 0.5 s is about 200 rad/s^2. A time of 0
// would raise, so callers return before this.
double Alpha(double dN, double t) { return CheckedMath::Div(dN, t * kRpmTimesNmPerWatt); }

double Sum(const Train &tr, double dN, double t, double N, double Jm, bool thrust)
{
    const int d = Direction(dN, N);
    const double Pp = thrust ? tr.P : 0.0;
    const double J = tr.JL + tr.JS + tr.JR2 + tr.JK2 + tr.JR1 + tr.JK1 + Jm;
    return Alpha(dN, t) * J + d * (tr.F + tr.A + Pp) + GravitySign(d, dN, thrust) * tr.G;
}

} // namespace

float SegmentTorqueSum(float dN, float t, float N, float Jm, bool thrust, const ReflectedLoad &load,
                       const DriveTrain &train)
{
    // This leaves before Form, so a zero ratio goes unnoticed here, unlike in SegmentMotorTorque.
    if (t == 0.0f)
        return 0.0f;
    const Train tr = Form(load, train);
    return CheckedMath::ToSingle(Sum(tr, dN, t, N, Jm, thrust));
}

float SegmentMotorTorque(float dN, float t, float Jm, float N, bool thrust, float sealFriction,
                         const ReflectedLoad &load, const DriveTrain &train)
{
    const Train tr = Form(load, train);
    const double M = sealFriction;
    const double Pp = thrust ? tr.P : 0.0;
    const double E = tr.E;

    if (dN == 0.0f) {
        if (N > 0.0f)
            return CheckedMath::ToSingle(CheckedMath::Div(tr.F + tr.A + Pp + tr.G + M, E));
        if (N < 0.0f)
            return CheckedMath::ToSingle(CheckedMath::Div(-tr.F - tr.A - Pp + tr.G - M, E));
        // At rest without thrust only the net gravity has to be held, and no efficiency applies.
        if (!thrust)
            return CheckedMath::ToSingle(tr.G);
        return CheckedMath::ToSingle(tr.G + tr.P + tr.A - tr.F - M);
    }
    if (t == 0.0f)
        return 0.0f;

    const double S = Sum(tr, dN, t, N, Jm, thrust);
    const int d = Direction(dN, N);
    // A sum pointing along the direction of travel means the motor drives; a sum of exactly 0
    // counts as driving only when forward.
    const bool motoring = d > 0 ? S >= 0.0 : S < 0.0;
    const double alpha = Alpha(dN, t);
    const double Lx = d * (tr.F + tr.A + Pp) + tr.G;
    double torque;
    if (motoring) {
        // When driving, the motor also supplies the losses, so each inertia is divided by the
        // efficiency of the stages between it and the motor: 0.008 at 0.8 counts as 0.01. The
        // motor and coupling 1 sit on the shaft itself and stay whole.
        const double Jdiv = CheckedMath::Div(tr.JL, E) + CheckedMath::Div(tr.JR2 + tr.JS, tr.eff12) +
                            CheckedMath::Div(tr.JR1 + tr.JK2, tr.eff1) + Jm + tr.JK1;
        torque = alpha * Jdiv + CheckedMath::Div(Lx, E) + d * M;
    } else {
        // When driven, the losses absorb part of what comes back, so the same efficiencies
        // multiply: 0.008 at 0.8 counts as 0.0064.
        const double Jmul = tr.JL * E + (tr.JR2 + tr.JS) * tr.eff12 + (tr.JR1 + tr.JK2) * tr.eff1 + Jm + tr.JK1;
        torque = alpha * Jmul + Lx * E + d * M;
    }
    return CheckedMath::ToSingle(torque);
}

float OutputPower(float torqueWithoutThrust, float thrustTorque, float motorSpeedRpm, bool directEntry)
{
    // With 3 and 2 N-m at 1910 rpm the power is about 1000 W, or 600 W for direct entry.
    const double torque = directEntry ? static_cast<double>(torqueWithoutThrust)
                                      : static_cast<double>(torqueWithoutThrust) + thrustTorque;
    return CheckedMath::ToSingle(torque * motorSpeedRpm / kRpmTimesNmPerWatt);
}

} // namespace engineering

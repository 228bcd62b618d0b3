/*
 * Gives the signed energy of one profile segment and the winding loss that goes with it, for
 * rotary and linear motors alike. Both kinds share the same helpers and differ only in the speed
 * divisor, which brings rpm times N-m to watts and is 1 for m/s times N. Energy picks a magnitude
 * for a ramp, steady running or standstill, and EnergySign decides drawn or returned. The copper
 * loss is a separate call that takes the energy already found.
 */
#include "engineering/SegmentEnergy.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/Constants.h"

#include <cmath>

namespace engineering {

namespace {

// Holding a torque at standstill: the copper loss with the heat factor.
double StandstillMagnitude(double load, double t, const Winding &w)
{
    if (w.torqueConstant == 0.0f)
        return 0.0;
    const double current = CheckedMath::Div(load, w.torqueConstant);
    // A load of 2 with a torque constant of 0.5 is 4 A; at 1 ohm, factor 1.41 and 2 s this gives
    // 16 * 0.5 * 1.41 * 3 * 2 = 67.68.
    return std::fabs(current * current * (static_cast<double>(w.resistance) / 2.0 * w.heatFactor * 3.0 * t));
}

// +1 drawn, -1 regenerated.
int EnergySign(double load, double dN, double N)
{
    const int byEndSpeed = CheckedMath::Sign(load) * CheckedMath::Sign(N);
    if (byEndSpeed != 0)
        return byEndSpeed;
    // Reached when the segment ends at rest or the load is 0. Slowing from forward (dN -1000) with
    // a load of -2 gives a positive product, so -1; at standstill the product is 0 and the energy
    // counts as drawn.
    return CheckedMath::Sign(load) * CheckedMath::Sign(dN) > 0 ? -1 : 1;
}

double Energy(double dN, double load, double t, double N, double speedDivisor, const Winding &w)
{
    double magnitude;
    if (dN != 0.0)
        magnitude = std::fabs(0.5 * dN * load * t / speedDivisor);
    else if (N != 0.0)
        magnitude = std::fabs(load * N * t / speedDivisor);
    else
        magnitude = StandstillMagnitude(load, t, w);
    return EnergySign(load, dN, N) * magnitude;
}

double PlusCopperLoss(double energy, double load, double t, const Winding &w)
{
    if (w.torqueConstant == 0.0f)
        return energy;
    const double current = CheckedMath::Div(load, w.torqueConstant);
    // The loss is added whatever the energy's sign, so it eats into what is returned: -100 with a
    // loss of 48 becomes -52.
    return energy + current * current * w.resistance / 2.0 * 3.0 * t;
}

} // namespace

float eqnSegmentEnergy(float dN, float torque, float t, float N, const Winding &winding)
{
    return CheckedMath::ToSingle(Energy(dN, torque, t, N, kRpmTimesNmPerWatt, winding));
}

float eqnEnergyPlusCopperLoss(float energy, float torque, float t, const Winding &winding)
{
    return CheckedMath::ToSingle(PlusCopperLoss(energy, torque, t, winding));
}

float eqnSegmentEnergyLinear(float dv, float force, float t, float v, const Winding &winding)
{
    return CheckedMath::ToSingle(Energy(dv, force, t, v, 1.0, winding));
}

float eqnEnergyPlusCopperLossLinear(float energy, float force, float t, const Winding &winding)
{
    return CheckedMath::ToSingle(PlusCopperLoss(energy, force, t, winding));
}

float eqnRegeneratedPower(float load, float speed, bool rotary, const Winding &winding)
{
    if (winding.torqueConstant == 0.0f)
        return 0.0f;
    const double braking = std::fabs(double(load) * speed) / (rotary ? kRpmTimesNmPerWatt : 1.0);
    const double current = double(load) / winding.torqueConstant;
    // At zero speed only the loss is left and the result is negative: 4 A through 1 ohm gives -24.
    return CheckedMath::ToSingle(braking - 3.0 * current * current * winding.resistance / 2.0);
}

} // namespace engineering

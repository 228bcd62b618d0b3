#include "power/PowerSupplyFigures.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/Constants.h"
#include "engineering/SegmentEnergy.h"

#include <algorithm>
#include <cmath>

namespace power {

namespace {

constexpr double kRpmNmPerWatt = engineering::kRpmTimesNmPerWatt;

float Single(double value) { return CheckedMath::ToSingle(value); }

} // namespace

float MachineToolDutyFraction(int axes)
{
    if (axes == 1)
        return 0.6f;
    if (axes == 2)
        return 0.38f;
    if (axes >= 3 && axes <= 5)
        return 0.3f;
    if (axes >= 6 && axes <= 8)
        return 0.28f;
    return 0.0f;
}

float PowerFraction(float power, float ratedPower)
{
    if (ratedPower == 0.0f)
        return 0.0f;
    return Single(double(power) / ratedPower);
}

float DecelTimeRotary(float loadInertia, float motorInertia, float speed, float peakTorque)
{
    if (peakTorque == 0.0f)
        return 0.0f;
    return Single((double(loadInertia) + motorInertia) * speed / (double(peakTorque) * kRpmNmPerWatt));
}

float DecelTimeLinear(const LinearMasses &m, float speed, float peakForce)
{
    if (peakForce == 0.0f)
        return 0.0f;
    const double perCoil = (double(m.counterweightKg) + m.slideKg + m.payloadKg) / m.coilCount + m.coilMassKg;
    return Single(perCoil * speed / peakForce);
}

std::optional<float> LinearRatedSpeed(const LinearRatingFields &motor)
{
    if (motor.ratedSpeed > 0.0f)
        return motor.ratedSpeed;
    if (motor.peakForceAtRatedSpeed > 0.0f && motor.ratedPower > 0.0f)
        return Single(double(motor.ratedPower) / motor.peakForceAtRatedSpeed);
    return std::nullopt;
}

std::optional<float> LinearRatedPower(const LinearRatingFields &motor)
{
    if (motor.peakForceAtRatedSpeed > 0.0f && motor.ratedSpeed > 0.0f)
        return Single(double(motor.peakForceAtRatedSpeed) * motor.ratedSpeed);
    if (motor.ratedPower > 0.0f)
        return motor.ratedPower;
    return std::nullopt;
}

float WindingLoss(float torque, const Winding &winding)
{
    if (winding.torqueConstant == 0.0f)
        return 0.0f;
    const double current = double(torque) / winding.torqueConstant;
    return Single(3.0 * current * current * winding.resistance / 2.0);
}

float JoulesRegenRotary(float loadInertia, float motorInertia, float nMax, float tMax, float loadTorque,
                        float decelTime, const Winding &winding)
{
    if (winding.torqueConstant == 0.0f)
        return 0.0f;
    const double omega = nMax / kRpmNmPerWatt;
    const double kinetic = 0.5 * (double(loadInertia) + motorInertia) * omega * omega;
    const double copper = double(decelTime) * WindingLoss(tMax, winding);
    const double loadWork = double(loadTorque) * 0.5 * omega * decelTime;
    return Single(-(kinetic - copper - loadWork));
}

float JoulesRegenLinear(float force, float vMax, float loadForce, float decelTime, const Winding &winding)
{
    if (winding.torqueConstant == 0.0f)
        return 0.0f;
    const double kinetic = double(force) * 0.5 * vMax * decelTime;
    const double copper = double(decelTime) * WindingLoss(force, winding);
    const double loadWork = double(loadForce) * 0.5 * vMax * decelTime;
    return Single(-(kinetic - copper - loadWork));
}

float RegenPeakWatts(float torque, float speed, bool rotary, bool absolute, const Winding &winding)
{
    // A product taken as given that is negative is no braking: the motor drives.
    if (!absolute && double(torque) * speed < 0.0)
        return 0.0f;
    const float returned = engineering::eqnRegeneratedPower(torque, speed, rotary,
                                                            {winding.torqueConstant, winding.resistance});
    return std::max(0.0f, returned);
}

bool CapacitorsAbsorb(std::optional<float> profileJoules, float decelJoules, float capacitorJoules)
{
    return std::fabs(profileJoules.value_or(decelJoules)) <= capacitorJoules;
}

float MaxResistanceCompute(float peakWatts, float busVoltage)
{
    if (peakWatts == 0.0f)
        return 0.0f;
    return Single(double(busVoltage) * busVoltage / std::fabs(peakWatts));
}

} // namespace power

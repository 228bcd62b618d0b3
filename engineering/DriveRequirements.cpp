/*
 * Turns plain motor, drive and load figures into the currents, voltages, inertia, temperature rise
 * and capacitor energy a drive must meet. Nothing here reads a table or keeps state; the row
 * functions fetch the fields and pass them in as arguments. The formulas run in double and round
 * once, through ToSingle, so intermediate steps add no single-precision error.
 */
#include "engineering/DriveRequirements.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/Constants.h"

#include <cmath>

namespace engineering {

using CheckedMath::ToSingle;

float WTXPeakAmpReqd(float peakTorque, float motorPeakTorque, float motorPeakCurrent)
{
    // Ip divides directly, and a zero Tp would make the torque per amp a zero divisor. With T 18,
    // Tp 20 and Ip 10 the motor gives 2 N-m/A, times 0.9 is 1.8, so the result is 10 A.
    if (motorPeakTorque == 0.0f || motorPeakCurrent == 0.0f)
        return 0.0f;
    const double torquePerAmp = static_cast<double>(motorPeakTorque) / motorPeakCurrent;
    return ToSingle(peakTorque / (torquePerAmp * 0.9));
}

float WTXContAmpReqd(float continuousTorque, float torqueConstant)
{
    if (torqueConstant == 0.0f)
        return 0.0f;
    return ToSingle(continuousTorque / (static_cast<double>(torqueConstant) * 0.9));
}

float BusCapacitorEnergyAt(std::int16_t mainsVoltage, const BusCapacitorEnergy &energy)
{
    switch (mainsVoltage) {
    case 115:
    case 120: return energy.at115;
    case 230:
    case 240: return energy.at230;
    case 400: return energy.at400;
    case 460:
    case 480: return energy.at480;
    default: return 0.0f;
    }
}

float MotorInertia(float rotorInertia, float resolverInertia, float brakeInertia, bool resolver, bool brake)
{
    double j = rotorInertia;
    if (resolver)
        j += resolverInertia;
    if (brake)
        j += brakeInertia;
    return ToSingle(j);
}

float TempRise(float continuousForce, float motorConstant, float risePerWatt)
{
    if (motorConstant == 0.0f)
        return 0.0f;
    const double ratio = static_cast<double>(continuousForce) / motorConstant;
    return ToSingle(risePerWatt * ratio * ratio);
}

float CurrentWithDamping(float torque, float speedRpm, float dampingNmPerKrpm, float torqueConstant)
{
    if (torqueConstant == 0.0f)
        return 0.0f;
    return ToSingle((static_cast<double>(dampingNmPerKrpm) * speedRpm / 1000.0 + torque) / torqueConstant);
}

float VoltageAtMaxSpeed(float torqueAtMaxSpeed, float torqueConstant, float resistance, float backEmfPerKrpm,
                        float motorMaxSpeed, float speedRatio)
{
    if (torqueConstant == 0.0f)
        return 0.0f;
    // A zero ratio drops only the back-EMF term; the resistive drop is still returned.
    const double n = speedRatio == 0.0f ? 0.0 : static_cast<double>(motorMaxSpeed) / speedRatio;
    return ToSingle(static_cast<double>(torqueAtMaxSpeed) / torqueConstant * resistance +
                    static_cast<double>(backEmfPerKrpm) * n / 1000.0);
}

float LinearBusVoltageReqd(const LinearBusInputs &in)
{
    const double v = in.speed;
    const double backEmf = static_cast<double>(in.backEmf) * v;
    const double current = in.forceConstant == 0.0f ? 0.0 : in.force / static_cast<double>(in.forceConstant);
    const double vr = static_cast<double>(in.resistance) * 1.225 * 1.41 * current;
    const double vx = in.polePitchM == 0.0f ? 0.0 : in.inductanceH * 7.6953 * current * v / in.polePitchM;
    // vr is 0 whenever the current is, and 0/0 would put NaN into the angle and the result.
    const double phi = vr == 0.0 ? 0.0 : std::atan(vx / vr);
    const double z = std::sqrt(vr * vr + vx * vx);
    const double theta = 20.0 * static_cast<double>(kPi) / 180.0;
    // Without force z is 0 and only back-EMF remains: 50 V per m/s at 2 m/s gives 100 + 2.4 =
    // 102.4 V.
    const double vd = z * std::cos(theta + phi) + backEmf;
    const double vq = z * std::sin(theta + phi);
    return ToSingle(std::sqrt(vd * vd + vq * vq) + 2.4);
}

} // namespace engineering

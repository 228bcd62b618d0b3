/*
 * Works out the forces on a linear axis from plain structs, touching no recordset and keeping no
 * state between calls. LinearSegmentForce joins the rest: it collects acceleration, gravity,
 * counterbalance, friction and load from the eqn functions, adds the extra force, and signs each
 * term by the direction of travel. The arithmetic runs in double, but every eqn function returns a
 * float, so terms are rounded to single precision before they are summed.
 */
#include "engineering/LinearForces.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/Constants.h"
#include "engineering/Elevation.h"

#include <cmath>

namespace engineering {

namespace {
double Radians(float degrees) { return static_cast<double>(degrees) * static_cast<double>(kPi) / 180.0; }

// Moving mass of one coil's share: (payload + slide) / n + coil mass.
double MassPerCoil(const LinearAxis &axis, const LinearMotorData &motor)
{
    return CheckedMath::Div(static_cast<double>(axis.payloadKg) + axis.slideKg, axis.coilCount) + motor.coilMassKg;
}
} // namespace

float eqnActuatorAccelForce(float dv, float t, const LinearAxis &axis, const LinearMotorData &motor,
                            const ActuatorInertia &actuator, float actuatorLengthMm)
{
    double mass = axis.payloadKg;
    // Example: 0.00001 per mm over 500 mm is 0.005, and 0.003 and 0.002 more make 0.01; a divisor
    // of 0.001 then adds 10 to the mass.
    if (actuator.loadInertiaDivisor != 0.0f) {
        const double rotary = static_cast<double>(actuator.inertiaPerMm) * actuatorLengthMm +
                              actuator.baseModelInertia + motor.rotorInertia;
        mass += CheckedMath::Div(rotary, actuator.loadInertiaDivisor);
    }
    if (t == 0.0f)
        return 0.0f;
    return CheckedMath::ToSingle(CheckedMath::Div(mass * dv, t));
}

float eqnLinearMotorAccelForce(float dv, float t, const LinearAxis &axis, const LinearMotorData &motor)
{
    if (t == 0.0f)
        return 0.0f;
    const double carried = static_cast<double>(axis.slideKg) + axis.payloadKg;
    // A counterweight has to be accelerated along with the axis: 200 kg carried at 50 % adds 100
    // kg, and 300 kg over 2 coils leaves 150 kg each before the coil mass.
    const double counterweight = axis.counterweight ? carried * axis.counterbalancePercent / 100.0 : 0.0;
    const double mass = CheckedMath::Div(counterweight + carried, axis.coilCount) + motor.coilMassKg;
    return CheckedMath::ToSingle(CheckedMath::Div(mass * dv, t));
}

float eqnLinearGravityForce(const LinearAxis &axis, const LinearMotorData &motor)
{
    return CheckedMath::ToSingle(MassPerCoil(axis, motor) * ElevationSin(axis.inclineDeg, Radians(axis.inclineDeg)) *
                                 static_cast<double>(kGravity));
}

// The gravity force is already one coil's share, so the percentage is taken of it without dividing
// by the coil count again.
float eqnCounterbalanceForce(const LinearAxis &axis, const LinearMotorData &motor)
{
    return CheckedMath::ToSingle(static_cast<double>(axis.counterbalancePercent) / 100.0 *
                                 eqnLinearGravityForce(axis, motor));
}

float eqnPerCoil(float force, const LinearAxis &axis)
{
    return CheckedMath::ToSingle(CheckedMath::Div(force, axis.coilCount));
}

float eqnActuatorFrictionForce(const LinearAxis &axis)
{
    return CheckedMath::ToSingle(static_cast<double>(axis.payloadKg) *
                                 ElevationCos(axis.inclineDeg, Radians(axis.inclineDeg)) * axis.frictionCoefficient *
                                 static_cast<double>(kGravity));
}

float eqnLinearMotorFrictionForce(const LinearAxis &axis, const LinearMotorData &motor)
{
    const double sliding = MassPerCoil(axis, motor) * ElevationCos(axis.inclineDeg, Radians(axis.inclineDeg)) *
                           axis.frictionCoefficient * static_cast<double>(kGravity);
    // Neither the incline nor the coil count enters here: 2 kN at a coefficient of 0.01 gives 20
    // N.
    const double attraction = static_cast<double>(motor.attractionKN) * 1000.0 * axis.frictionCoefficient;
    return CheckedMath::ToSingle(sliding + attraction);
}

float LinearSegmentForce(float dv, float t, bool loadApplied, float loadN, float v, bool hold, const LinearAxis &axis,
                         const LinearMotorData &motor, const ActuatorInertia &actuator, float actuatorLengthMm)
{
    const double A = axis.isActuator ? eqnActuatorAccelForce(dv, t, axis, motor, actuator, actuatorLengthMm)
                                     : eqnLinearMotorAccelForce(dv, t, axis, motor);
    const bool standstill = dv == 0.0f && v == 0.0f;
    const bool held = standstill && hold;
    const double G = held ? 0.0 : eqnLinearGravityForce(axis, motor);
    const double C = eqnCounterbalanceForce(axis, motor);
    double Fr = 0.0;
    // Friction opposes motion, so it stays 0 at standstill; a cylinder has it only when its load
    // rides on bearings.
    if (!standstill) {
        if (!axis.isActuator)
            Fr = eqnLinearMotorFrictionForce(axis, motor);
        else if (axis.bearingSupported)
            Fr = eqnActuatorFrictionForce(axis);
    }
    const double L = held ? 0.0 : eqnPerCoil(loadN, axis);
    const double added = held ? 0.0 : axis.addedForceN;
    const double D = CheckedMath::Div(added, axis.coilCount);
    const double load = loadApplied ? L : 0.0;

    double force;
    if (dv != 0.0f) {
        // A segment that ends at rest takes its direction from dv: stopping from +2 gives dv = -2
        // and v = 0, which is still positive travel.
        const bool positive = v > 0.0f || (v == 0.0f && dv < 0.0f);
        // A already carries the sign of dv; load, friction and D turn with the direction, while G
        // and C do not. With A 50, load 20, Fr 5, G 30, C 10 and D 2 the sum is 97 in positive
        // travel and 43 in negative.
        force = positive ? A + load + Fr + G - C + D : A - load - Fr + G - C - D;
    } else if (v > 0.0f) {
        force = load + Fr + G - C + D;
    } else if (v < 0.0f) {
        force = -load - Fr + G - C - D;
    } else {
        force = loadApplied ? L + G - C + D : G - C;
    }
    return CheckedMath::ToSingle(force);
}

} // namespace engineering

#pragma once
// Forces on the moving part of a linear axis: a linear motor stage, whose forces except the magnetic
// attraction are shared by its coils, or an electric cylinder. Masses kg, speeds m/s, forces N.
#include <QString>

namespace engineering {

// The mechanism row of a linear axis, converted (masses to kg, the added force to N).
struct LinearAxis {
    bool isActuator = false;            // MechType exactly "ACTUATOR"
    float payloadKg = 0.0f;             // sngWp
    float slideKg = 0.0f;               // sngWs
    int coilCount = 1;                  // intCoilsCount; Null reads as 1
    float counterbalancePercent = 0.0f; // sngPcb
    bool counterweight = false;         // logWeightCounter
    float inclineDeg = 0.0f;            // sngEdg
    float frictionCoefficient = 0.0f;   // sngCof
    bool bearingSupported = false;      // logBearingSupported
    float addedForceN = 0.0f;           // sngFadd
};

// The motor under evaluation: rotor inertia, coil mass and magnetic attraction of a linear motor.
struct LinearMotorData {
    float rotorInertia = 0.0f; // sngJm, kg-m^2
    float coilMassKg = 0.0f;   // sngCoilMass
    float attractionKN = 0.0f; // sngFAttract
};

// The electric cylinder's rotary inertias and the divisor that turns them into a moving mass.
struct ActuatorInertia {
    float baseModelInertia = 0.0f;   // sngBaseModelJ, kg-m^2
    float inertiaPerMm = 0.0f;       // sngStrokeJAdder
    float loadInertiaDivisor = 0.0f; // sngLoadJAdder; 0 leaves the rotary share out
};

float eqnActuatorAccelForce(float dv, float t, const LinearAxis &axis, const LinearMotorData &motor,
                            const ActuatorInertia &actuator, float actuatorLengthMm);
float eqnLinearMotorAccelForce(float dv, float t, const LinearAxis &axis, const LinearMotorData &motor);
float eqnLinearGravityForce(const LinearAxis &axis, const LinearMotorData &motor);
float eqnCounterbalanceForce(const LinearAxis &axis, const LinearMotorData &motor);
float eqnPerCoil(float force, const LinearAxis &axis);
float eqnActuatorFrictionForce(const LinearAxis &axis);
float eqnLinearMotorFrictionForce(const LinearAxis &axis, const LinearMotorData &motor);

// Total force of one segment, per coil, signed. loadN is the segment's load already in N, v the end
// speed in any unit (only its sign counts), hold whether a brake or a self-locking screw holds the
// load at standstill.
float LinearSegmentForce(float dv, float t, bool loadApplied, float loadN, float v, bool hold, const LinearAxis &axis,
                         const LinearMotorData &motor, const ActuatorInertia &actuator, float actuatorLengthMm);

// --- On the current rows of tblLeadScrews, tblMotors and tblActuators ---------------------------------
// Errors (no current row, an unknown unit code, a coil count of 0) raise to the caller.
LinearAxis ReadLinearAxis(); // without the added force, which only the segment force reads
LinearMotorData ReadLinearMotorData();
ActuatorInertia ReadActuatorInertia();

float eqnActuatorAccelForce(float dv, float t);
float eqnLinearMotorAccelForce(float dv, float t);
float eqnPerCoil(float force);
// The segment's load is converted from loadUnits to N; v may be in any unit (only its sign counts).
float eqnLinearSegmentForce(float dv, float t, bool loadApplied, float loadValue, const QString &loadUnits, float v,
                            bool hold);

} // namespace engineering

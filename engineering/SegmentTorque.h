#pragma once
// Motor torque of one duviri-profile segment, from the load a mechanism window stored reflected to
// the motor shaft, and the mechanism's output power without a profile.
//
// Signs: a positive speed or torque is the forward direction. The segment's direction is that of
// its end speed N, or, when it ends at standstill, that of its start speed. Speeds are motor rpm,
// torques N-m, inertias kg-m^2, times s.
#include <QString>

namespace engineering {

// The reflected load of a mechanism row, converted to N-m and kg-m^2.
struct ReflectedLoad {
    float gravityTorque = 0.0f;        // sngTqGrav, without efficiencies
    float counterbalanceTorque = 0.0f; // sngTqCb, a positive number subtracted from gravity
    float frictionTorque = 0.0f;       // sngTqFrictWO
    float addedForceTorque = 0.0f;     // sngTqAddWO
    float thrustTorque = 0.0f;         // sngTqTWO
    float loadInertia = 0.0f;          // sngJLTr, already at the motor
    float screwInertia = 0.0f;         // sngJSc, load side of both reducers
    float loadCouplingInertia = 0.0f;  // sngJLc, load side of both reducers
    float reducer2Inertia = 0.0f;      // sngJGr2, at reducer 2's input
    float coupling2Inertia = 0.0f;     // sngJC2, between the reducers
    float reducer1Inertia = 0.0f;      // sngJGr1, at the motor
    float coupling1Inertia = 0.0f;     // sngJC1, at the motor
    bool screwInertiaExcluded = false; // conveyor and direct-entry mechanisms
};

// Ratios and efficiencies (fractions) of the two reducers and the screw or main transmission.
struct DriveTrain {
    float ratio1 = 1.0f;
    float ratio2 = 1.0f;
    float efficiency1 = 1.0f;
    float efficiency2 = 1.0f;
    float screwEfficiency = 1.0f;
};

// The segment's torque without efficiencies; its sign tells motoring from generating. 0 when t is 0.
float SegmentTorqueSum(float dN, float t, float N, float Jm, bool thrust, const ReflectedLoad &load,
                       const DriveTrain &train);

// Signed motor torque of a segment: dN the speed change, t its duration, Jm the motor inertia, N the
// end speed, thrust whether the thrust load acts, sealFriction the shaft seal's friction torque (0
// when not counted). A speed change in no time gives 0. A ratio or a train efficiency of 0 raises
// an error for every segment.
float SegmentMotorTorque(float dN, float t, float Jm, float N, bool thrust, float sealFriction,
                         const ReflectedLoad &load, const DriveTrain &train);

// Output power (W) from the torque apart from the thrust, the thrust torque and the motor speed
// while the thrust acts; a direct-entry mechanism leaves the thrust torque out.
float OutputPower(float torqueWithoutThrust, float thrustTorque, float motorSpeedRpm, bool directEntry);

// --- On the current mechanism row (tblLeadScrews) and, for the seal friction, motor row (tblMotors) -----
// The reflected load the mechanism window stored, converted to N-m and kg-m^2.
ReflectedLoad ReadReflectedLoad();
// The train's efficiencies and ratios, read afresh (reducer tables are left on the mechanism's rows).
DriveTrain ReadDriveTrain();

// The motor torque of one segment. The thrust value and its unit are not read: the flag switches on
// the mechanism's stored thrust torque. With `seal` the motor's sngStSlFric is counted. Errors (no
// current row, an unknown unit code, a zero ratio or efficiency) raise to the caller, which reports
// them once; a speed change in no time gives 0.
float eqnSegmentMotorTorque(float dN, float t, float Jm, float N, bool thrust, float thrustValue,
                            const QString &thrustUnits, bool seal = false);
float eqnSegmentTorqueSum(float dN, float t, float N, float Jm, bool thrust);
float eqnOutputPower();

} // namespace engineering

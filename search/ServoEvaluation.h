#pragma once
// Sizing of one rotary servo (or gearmotor, or direct-drive) system against a mechanism: with its duviri
// profile, or from the torques and speeds the mechanism stored without one. Plain inputs in N-m, rpm,
// kg-m^2, W; the results are the values of the system's result columns. Nothing here reads or writes a
// table: SystemRows does that.
#include "engineering/SegmentEnergy.h"
#include "engineering/SegmentTorque.h"
#include "search/MotorProfile.h"
#include "search/Regeneration.h"
#include "search/SearchChoices.h"
#include "search/SpeedCurve.h"

#include <optional>
#include <vector>

namespace search {

// The reflected load of the mechanism and its load inertia.
struct ServoMechanism {
    engineering::ReflectedLoad load;
    engineering::DriveTrain train;
    float loadInertia = 0.0f; // sngJTr in kg-m^2
};

// The candidate system's motor with the options the search asked for, and its drive.
struct ServoMotor {
    float inertia = 0.0f;            // rotor plus resolver and brake as chosen (kg-m^2)
    float sealFriction = 0.0f;       // shaft-seal friction when the seal is counted, else 0 (N-m)
    float maxSpeed = 0.0f;           // sngNMax, rpm
    float ratedPower = 0.0f;         // sngRatedPower, W
    float continuousDerating = 0.0f; // N-m, chosen by search::ContinuousDerating
    engineering::Winding winding;    // Kt, Rm, heat factor
    DriveCurrentLimits drive;
};

// The system's curves in rpm and N-m.
struct ServoCurves {
    SpeedCurve peak;
    SpeedCurve continuous;
};

// The user's servo margins ("Search Criteria"); the defaults are the margins dialog's.
struct ServoMargins {
    float continuousTorque = 1.0f;
    float peakTorque = 1.0f;
    float speed = 1.0f;
    float inertia = 5.0f;
};

// The columns only a calculation with a profile writes.
struct ServoProfileResults {
    float ratioTa = 0.0f;
    float marratTa = 0.0f;
    bool passTa = false;
    std::optional<float> ratioTeqm; // Null until the gearhead ratings exist
    float teqmRequired = 0.0f;
    float peakAccelTorqueRequired = 0.0f; // written for gearmotors
    RegenerationFigures regeneration;
};

struct ServoResults {
    float ratioTp = 0.0f, ratioTc = 0.0f, ratioN = 0.0f, ratioJ = 0.0f, ratioPower = 0.0f;
    float marratTp = 0.0f, marratTc = 0.0f, marratN = 0.0f, marratJ = 0.0f;
    bool passTp = false, passTc = false, passN = false, passJ = false;
    // Set only when the peak, continuous and speed checks all pass; otherwise the row keeps its flag.
    std::optional<bool> validAmpFoldback;
    float peakTorqueRequired = 0.0f;
    float peakSpeedRequired = 0.0f;
    float continuousTorqueRequired = 0.0f;
    float continuousSpeedRequired = 0.0f;
    float powerRequired = 0.0f;
    float nMax = 0.0f;
    float tAtNMax = 0.0f;
    std::optional<ServoProfileResults> profile;
    std::vector<float> segmentTorques; // signed, N-m, one per segment (with the seal friction)

    bool PassesAll() const { return passTp && passTc && passN && passJ && validAmpFoldback.value_or(false); }
};

// The signed motor torque of every segment (eqnSegmentMotorTorque with the given inertia and seal friction).
// An arithmetic fault (a reducer ratio or efficiency of 0) raises AppError: a torque that could not be
// computed is never taken as 0.
std::vector<float> ServoSegmentTorques(const MotorProfile &profile, const ServoMechanism &mechanism, float motorInertia,
                                       float sealFriction);

// The part of a segment's torque that accelerates the inertias (no efficiencies), N-m.
float InertiaTorque(const MotorSegment &segment, const ServoMechanism &mechanism, float motorInertia);

// Servo (and direct-drive) system against the profile.
ServoResults EvaluateServoProfile(const MotorProfile &profile, const ServoMechanism &mechanism, const ServoMotor &motor,
                                  const ServoCurves &curves, const ServoMargins &margins);

// Gearmotor against the profile: the servo evaluation on the gearmotor's own motor row and curves (taken as
// given at the mechanism's motor shaft), plus the peak acceleration torque and the gearhead figures.
ServoResults EvaluateGearmotorProfile(const MotorProfile &profile, const ServoMechanism &mechanism,
                                      const ServoMotor &motor, const ServoCurves &curves, const ServoMargins &margins);

// The mechanism's stored load without a profile (N-m, rpm).
struct StoredServoLoad {
    float otherTorque = 0.0f;  // sngTqO
    float thrustTorque = 0.0f; // sngTqT
    float maxSpeed = 0.0f;     // sngNmm
    float thrustSpeed = 0.0f;  // sngNmT
    bool directEntry = false;
    float loadInertia = 0.0f; // sngJTr, kg-m^2
};

// Servo system from the stored load; the foldback check counts as passed.
ServoResults EvaluateServoSimple(const StoredServoLoad &load, const ServoMotor &motor, const ServoCurves &curves,
                                 const ServoMargins &margins);

} // namespace search

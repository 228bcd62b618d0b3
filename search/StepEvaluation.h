#pragma once
// Sizing of one step-motor system against a mechanism: with its duviri profile, or from the torques and
// speeds the mechanism stored without one. N-m, rpm, kg-m^2; the step curve already in rpm and N-m.
#include "search/MotorProfile.h"
#include "search/ServoEvaluation.h"
#include "search/SpeedCurve.h"

#include <vector>

namespace search {

// The user's step margins ("Search Criteria": "Stepper Peak Torque", "Stepper Speed", "Stepper Inertia").
struct StepMargins {
    float torque = 2.0f;
    float speed = 1.2f;
    float inertia = 5.0f;
};

struct StepResults {
    float ratioTc = 0.0f, ratioN = 0.0f, ratioJ = 0.0f;
    float marratTc = 0.0f, marratN = 0.0f, marratJ = 0.0f;
    bool passTc = false, passN = false, passJ = false;
    float peakTorqueRequired = 0.0f; // N-m
    float peakSpeedRequired = 0.0f;  // rpm
    float tAtNMax = 0.0f;            // signed with a profile
    float nMax = 0.0f;
    std::vector<float> segmentTorques;
};

// The ratio a segment that needs no torque gets in the step profile check.
constexpr float kStepRatioWithoutTorque = 100000.0f;

// Step system against the profile. maxSpeedAvailable is the highest speed of the step curve (rpm; -1 when it
// could not be read, which fails the speed check).
StepResults EvaluateStepProfile(const MotorProfile &profile, const ServoMechanism &mechanism, float rotorInertia,
                                const SpeedCurve &stepCurve, float maxSpeedAvailable, const StepMargins &margins);

// The stored load of a mechanism without profile, in N-m and rpm.
struct StoredStepLoad {
    float otherTorque = 0.0f;  // sngTqO
    float thrustTorque = 0.0f; // sngTqT
    float maxSpeed = 0.0f;     // sngNmm
    float thrustSpeed = 0.0f;  // sngNmT
    float loadInertia = 0.0f;  // sngJTr, kg-m^2
    bool directEntry = false;
};

// A direct entry is checked at its continuous and at its intermittent point; the required torque and speed
// written are those of the point with the lower torque ratio, as with a profile.
StepResults EvaluateStepSimple(const StoredStepLoad &load, float rotorInertia, const SpeedCurve &stepCurve,
                               float maxSpeedAvailable, const StepMargins &margins);

} // namespace search

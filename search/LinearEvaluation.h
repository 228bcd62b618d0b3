#pragma once
// Sizing of a linear-motor system and of an electric-cylinder (actuator, rodless actuator or slide) system
// against a mechanism, in N and m/s. Plain inputs; SystemRows reads and writes the tables.
#include "engineering/LinearForces.h"
#include "engineering/ScrewLimits.h"
#include "engineering/SegmentEnergy.h"
#include "search/MotorProfile.h"
#include "search/Regeneration.h"
#include "search/SpeedCurve.h"

#include <optional>
#include <vector>

namespace search {

// The linear axis of the mechanism and the motor under evaluation.
struct LinearMechanism {
    engineering::LinearAxis axis;
    engineering::LinearMotorData motor;
};

// The system's curves in m/s and N.
struct LinearCurves {
    SpeedCurve peak;
    SpeedCurve continuous;
};

// The segment-by-segment forces and what they ask of a system (both kinds).
struct ForceFigures {
    float ratioTp = 0.0f, ratioTc = 0.0f, ratioN = 0.0f;
    float peakForceRequired = 0.0f;       // sngPeakTorqueRequired
    float peakSpeedRequired = 0.0f;       // sngPeakSpeedRequired
    float continuousForceRequired = 0.0f; // RMS force
    float continuousSpeedRequired = 0.0f; // mean speed of the moving segments
    float maxSpeedReqd = 0.0f;
    float maxSpeedForceReqd = 0.0f;
    float maxForceReqd = 0.0f;
    float peakPowerReqd = 0.0f;
    RegenerationFigures regeneration;
    std::vector<float> segmentForces; // signed, N, one per segment
};

// The ratio of the peak check when the profile has no segment, and of a segment that needs no force.
constexpr float kLinearRatioWithoutSegments = 10000.0f;
constexpr float kLinearRatioWithoutForce = 100.0f;

// Linear motor stage against the profile (no user margins: the lists read the plain ratios).
// motorMaxSpeed is the motor's sngNMax (m/s).
ForceFigures EvaluateLinearProfile(const MotorProfile &profile, const LinearMechanism &mechanism,
                                   const LinearCurves &curves, float motorMaxSpeed,
                                   const engineering::Winding &winding);

// The electric cylinder of the system and its limits.
struct CylinderData {
    engineering::ActuatorInertia inertia;
    engineering::ActuatorScrew screw;
    QString screwType;                    // strScrewType; Null reads "ballscrew"
    std::optional<float> supplyMaxSpeed;  // m/s at the system's voltage; empty: no limit from it
    std::optional<float> generalMaxSpeed; // m/s, the cylinder's maximum speed column
    float rated25kmLoad = 0.0f;           // sng25kmLoad, N
    float gearRatio = 1.0f;               // sngRatio: motor revolutions per screw revolution; Null reads 1
};

struct ActuatorMargins {
    float continuousThrust = 1.2f; // "Actuator Continuous Thrust"
    float peakThrust = 1.2f;       // "Actuator Peak Thrust"
    float speed = 1.2f;            // "Actuator Speed"
};

struct ActuatorResults {
    ForceFigures forces;
    float marratTp = 0.0f, marratTc = 0.0f, marratN = 0.0f;
    bool passTp = false, passTc = false, passN = false;
    bool meets1MInches = false;
    float availableSpeed = 0.0f; // m/s: the lower of the critical speed and the supply's maximum
    bool usesProfile = true;     // false when sized by duty cycle (no regeneration, no point forces)
};

// The screw's limits on the force a cylinder can give.
struct ScrewLimitsAtLength {
    bool apply = false;         // a screw with a root diameter (belt-driven slides have none)
    float criticalSpeed = 0.0f; // m/s
    float columnLoad = 0.0f;    // N
};
ScrewLimitsAtLength CylinderScrewLimits(const engineering::StrokeRequest &stroke, const CylinderData &cylinder);

// The curve value at a speed with the screw's limits: 0 above the critical speed, never above the
// column load.
float LimitedForce(const SpeedCurve &curve, float speed, const ScrewLimitsAtLength &limits);

// Electric cylinder against the profile. `motorWinding` is the winding of the cylinder's rotary motor (torque
// constant in N-m/A): the current a force needs is that of its torque at the motor, the force taken through
// the screw lead and the gear ratio, so the copper losses (the holding current of a dwell included) are
// those of the motor.
ActuatorResults EvaluateActuatorProfile(const MotorProfile &profile, const LinearMechanism &mechanism,
                                        const engineering::StrokeRequest &stroke, const CylinderData &cylinder,
                                        const LinearCurves &curves, bool brakeDuringDwell,
                                        const ActuatorMargins &margins, const engineering::Winding &motorWinding);

// The winding of a cylinder's motor seen from the rod: the force constant (N/A) that gives the motor current
// of a force, Kt x 2 pi x ratio / lead. A lead or ratio of 0 or less gives 0: no copper loss is counted, as
// for a motor without a torque constant.
engineering::Winding CylinderWinding(const engineering::Winding &motorWinding, const CylinderData &cylinder);

// Electric cylinder sized by duty cycle: one thrust at one speed.
struct DutyCycleLoad {
    float loadN = 0.0f; // sngFt in N
    float speed = 0.0f; // sngNft in m/s
};
ActuatorResults EvaluateActuatorDutyCycle(const DutyCycleLoad &load, const LinearMechanism &mechanism,
                                          const engineering::StrokeRequest &stroke, const CylinderData &cylinder,
                                          const LinearCurves &curves, const ActuatorMargins &margins);

} // namespace search

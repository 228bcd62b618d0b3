#pragma once
// The rules of the search engine that were decided rather than given: each one lives here, in one named
// function, so that a change of mind is a change in one place. Every other file of the engine calls these
// and never repeats the rule inline.
#include <QString>

#include <optional>
#include <vector>

namespace search {

// --- ratios ------------------------------------------------------------------------------------------

// The ratio written when nothing is required of a quantity (no torque, no speed, no power): 100, so that a
// zero requirement always passes its margin. Used for every ratio, power included.
constexpr float kRatioWhenNothingRequired = 100.0f;

// available / required, or kRatioWhenNothingRequired when required is 0. Raises AppError (6) when the
// quotient does not fit a single-precision column.
float RatioOrFull(double available, double required);

// Motor rated power over the power required; 100 when the requirement is 0 (the same rule as every other
// ratio, not 1.0).
float PowerRatio(double ratedPower, double powerRequired);

// Load inertia over motor inertia. A motor inertia of 0 gives 100 (it fails the "at most" margin test, the
// cautious answer), unless the load inertia is 0 too, which gives 0.
float InertiaRatio(double loadInertia, double motorInertia);

// Ratio over the user's margin. A margin of 0 or less (the margin boxes accept them) counts as 1, so the
// margin ratio equals the ratio instead of failing on a division.
float MarginRatio(float ratio, float margin);

// A margin setting ("Search Criteria") as stored text in the user's number format; missing, blank or not a
// number gives the margins dialog's default.
float MarginFromSetting(const QString &text, float defaultValue);

// --- deratings -----------------------------------------------------------------------------------------

// Feedback codes: 0 all, 1 resolver, 2 incremental encoder, 3 sine encoder, 4 TFX, 5 BiSS sine encoder.
// The encoders (2, 3 and 5) carry the encoder derating; used by the calculations and by DeratingCalculate
// alike, so the data sheet's derating matches the ratio.
bool IsEncoderFeedback(int feedbackCode);

// The motor's continuous-torque deratings at 100 degrees C (N-m; a Null column reads 0).
struct MotorDeratings {
    float brake = 0.0f;           // sngBrakeDerate100C
    float encoder = 0.0f;         // sngEncodDerate100C
    float brakeAndEncoder = 0.0f; // sngBrakeEncodDerate100C
};

// The derating that applies: brake and encoder -> brake-and-encoder; brake alone -> brake; encoder alone ->
// encoder; otherwise 0. An omitted feedback code counts as no encoder.
float ContinuousDerating(bool brake, std::optional<int> feedbackCode, const MotorDeratings &deratings);

// Continuous torque available after the derating, never below 0.
float DeratedAvailable(float available, float derating);

// --- profile figures -----------------------------------------------------------------------------------

// The speed a segment is judged at: the larger magnitude of its two end speeds.
float SegmentSpeed(float startSpeed, float endSpeed);

// The highest required speed of a servo profile: the largest magnitude of the segments' end speeds.
float HighestEndSpeed(float endSpeed);

// One segment as the profile figures see it.
struct SegmentFigure {
    float startSpeed = 0.0f;
    float endSpeed = 0.0f;
    float duration = 0.0f; // s
    float load = 0.0f;     // torque or force of the segment, signed
    bool loaded = false;   // the segment carries the thrust load
};

// RMS of the segment loads over the whole profile time: sqrt(sum(T^2 t) / totalTime); 0 when the total time
// is 0.
float RmsOverProfile(const std::vector<SegmentFigure> &segments, float totalTime);

// Mean speed of the segments that move or carry a load: sum(|(start + end) / 2| t) / sum(t) over segments
// with a non-zero end speed at either end or a load; 0 when that time is 0.
float MeanMovingSpeed(const std::vector<SegmentFigure> &segments);

// Energy over the profile time as a power; 0 when the profile time is 0.
float PowerOverProfile(double energy, float totalTime);

// --- servo and gearmotor ---------------------------------------------------------------------------------

// The drive's current limits: continuous current (sngDc, A), peak current (sngDp, A) and the time the peak
// current may be held (sngDpt, s); the peak figures are empty when the catalog gives none.
struct DriveCurrentLimits {
    float continuousCurrent = 0.0f;
    std::optional<float> peakCurrent;
    std::optional<float> peakTime;
};

// Drive current foldback: the segment currents are |T| / Kt (torques without seal friction). The profile is
// walked twice in a row, so that a peak spanning the end and the start of the cycle is seen whole. The check
// fails when any current exceeds the peak current, or when a continuous run of segments above the continuous
// current lasts longer than the peak time. No data (Kt 0, no peak current or no peak time) passes. A placeholder rule until
// the drive maker states the real one.
bool FoldbackPasses(const std::vector<SegmentFigure> &segments, float torqueConstant, const DriveCurrentLimits &limits);

// Gearhead equivalent torque: (sum(|T|^3 n t) / (meanSpeed x totalTime))^(1/3) with n the segment's mean speed
// magnitude and meanSpeed x totalTime the profile's speed-time integral; 0 when that integral is 0.
float GearheadEquivalentTorque(const std::vector<SegmentFigure> &segments, float meanSpeedOverProfile, float totalTime);

// The gearhead ratings behind an acceleration-torque ratio and an equivalent-torque ratio are not in the
// catalog yet: the acceleration ratio repeats the peak-torque ratio and its flag, and the equivalent-torque
// ratio is left empty (Null counts as a pass in the gearmotor list).
struct GearheadRatios {
    float accelerationRatio = 0.0f;
    bool accelerationPasses = false;
    std::optional<float> equivalentTorqueRatio;
};
GearheadRatios GearheadRatiosFromPeak(float peakTorqueRatio, bool peakTorquePasses);

// The servo figures a mechanism without a profile asks for, from its stored torques and speeds (N-m, rpm).
struct SimpleRequirement {
    float peakTorque = 0.0f; // |other + thrust|
    float peakSpeed = 0.0f;  // speed at the thrust (the intermittent speed for direct entry)
    float continuousTorque = 0.0f;
    float continuousSpeed = 0.0f;
    float maxSpeed = 0.0f; // the larger of the two speeds
    float torqueAtMaxSpeed = 0.0f;
};
// Peak torque = |other + thrust| at the thrust speed; continuous = the same (a steady load); the highest
// speed is the larger of the maximum speed and the thrust speed, with the peak torque when the thrust speed
// is the larger and |other| otherwise. A direct-entry mechanism asks its continuous torque (other) at its
// continuous speed (stored as the thrust speed) and continuous + intermittent (thrust) torque at its
// intermittent speed (stored as the maximum speed); the highest speed carries the torque asked there.
SimpleRequirement SimpleServoRequirement(float otherTorque, float thrustTorque, float maxMotorSpeed,
                                         float thrustMotorSpeed, bool directEntry);

// The step figures without a profile: the peak torque is |other + thrust| (a net torque that helps the motor
// still has to be held), read on the step curve at the thrust speed; the highest speed is the larger of the
// maximum and thrust speeds, and carries the peak torque. A direct-entry mechanism asks the same two points
// as in the servo sizing: its continuous torque at its continuous speed and continuous + intermittent torque
// at its intermittent speed.
SimpleRequirement SimpleStepRequirement(float otherTorque, float thrustTorque, float maxMotorSpeed,
                                        float thrustMotorSpeed, bool directEntry);

// --- step ------------------------------------------------------------------------------------------------

// Step inertia ratios, kept as each calculation states them: with a profile 0 when the rotor inertia is 0
// (100 when the load is 0 too); without a profile 100 when the rotor inertia is 0.
float StepProfileInertiaRatio(double loadInertia, double rotorInertia);
float StepSimpleInertiaRatio(double loadInertia, double rotorInertia);

// --- electric cylinder ------------------------------------------------------------------------------------

// The screw holds the load at standstill (no gravity, load or added force in a dwell) when a brake holds it
// during dwells, or when the screw is a lead screw: "lead screw" exactly, or "rida" (the lead-screw product
// name the specification window offers for a new cylinder).
bool ScrewHoldsAtStandstill(bool brakeDuringDwell, const QString &screwType);

// The cylinder's maximum speeds by supply voltage (mm/s; 0 when the catalog gives none).
struct SupplySpeeds {
    float at120 = 0.0f;
    float at240 = 0.0f;
    float at400 = 0.0f;
    float at480 = 0.0f;
};
// The column for the system's supply voltage (Null read as 230): 115/120, 230/240, 400, 460/480 as the bus
// capacitor energies map them. Empty when the voltage has no column or the column is 0 (no limit from it).
std::optional<float> SupplyMaxSpeed(std::optional<float> systemVoltage, const SupplySpeeds &speeds);

// The speed a cylinder can give (m/s): the lowest of the limits it has: the screw's critical speed, the
// maximum speed at the system's supply voltage, and, when neither is known, the cylinder's general maximum
// speed. No limit known at all gives 0, which fails the speed check rather than passing it blindly.
float CylinderAvailableSpeed(std::optional<float> criticalSpeed, std::optional<float> supplyMaxSpeed,
                             std::optional<float> generalMaxSpeed);

// The screw limits (critical speed, column load) apply to a cylinder whose screw has a root diameter;
// belt-driven rodless actuators and slides have none, and a root diameter of 0 would cap every force at 0.
bool ScrewLimitsApply(float rootDiameterMm);

// The 1-million-inch (25 km) travel life is met when the cube-mean thrust over the distance moved does not
// exceed the rated 25 km load; a rating of 0 or less never meets it. Forces in N, speeds in m/s.
bool Meets1MInches(const std::vector<SegmentFigure> &segments, float rated25kmLoad);

// The thrust a cylinder sized by duty cycle must give: |load + added force|, plus the payload's friction
// when it runs on a bearing (gravity and acceleration are not counted by the duty-cycle method).
float DutyCycleThrust(float loadN, float addedForceN, bool bearingSupported, float frictionForceN);

// --- messages ---------------------------------------------------------------------------------------------

// A missing catalog row (motor, cylinder, step curve) is told in a message box when one system is
// calculated; inside a search run it is not shown once per candidate: the row fails and the run's report
// lists it.
bool ReportsMissingRowsByMessage(bool inSearchRun);

// --- recalculation -----------------------------------------------------------------------------------------

// The unit of the torques stored in the profile points: the user's default torque unit padded to 10
// characters, or "N-m" when the setting is empty.
QString PointTorqueUnit(const QString &defaultTorqueSetting);

} // namespace search

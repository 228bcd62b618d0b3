/*
 * Rates one rotary motor and drive against a mechanism, either segment by segment over a motion
 * profile or from a few stored torques and speeds. The profile path works out the signed torque of
 * the segments first, reduces those to peak, continuous and highest-speed demands, and divides
 * what the motor offers by what is demanded. ApplyMargins then turns the ratios into pass flags,
 * and these decide whether the drive's foldback check runs at all. The gearmotor path reuses the
 * whole servo evaluation and adds one figure. Results travel in a ServoResults value, so the
 * functions share no state.
 */
#include "search/ServoEvaluation.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/Constants.h"

#include <cmath>

namespace search {

namespace {


// The peak check over the segments: the lowest ratio of peak torque available at the segment speed to
// the segment's torque magnitude; segments that need no torque are skipped, and a profile that needs none
// anywhere gets the full ratio.
struct PeakCheck {
    float ratio = kRatioWhenNothingRequired;
    float torque = 0.0f;
    float speed = 0.0f;
};

// The torques must come from the same profile, one per segment in the same order, because both are
// read by one index. With 12 N-m available against 4 and then 10 against 5, the ratios are 3 and
// 2, so the second segment's ratio, torque and speed are returned together.
PeakCheck LowestPeakRatio(const MotorProfile &profile, const std::vector<float> &torques, const SpeedCurve &peak)
{
    PeakCheck check;
    bool found = false;
    for (std::size_t i = 0; i < profile.segments.size(); ++i) {
        const float magnitude = std::fabs(torques[i]);
        if (magnitude == 0.0f)
            continue;
        const MotorSegment &s = profile.segments[i];
        const float speed = SegmentSpeed(s.startSpeed, s.endSpeed);
        const float ratio = CheckedMath::ToSingle(CheckedMath::Div(peak.ValueAt(speed), magnitude));
        // The first segment that needs torque replaces the default ratio whatever its own value;
        // after that only a strictly lower ratio does, so the earlier of two equal segments is
        // kept.
        if (!found || ratio < check.ratio) {
            found = true;
            check = {ratio, magnitude, speed};
        }
    }
    return check;
}

// The highest end speed and the torque of the first segment that reaches it.
void HighestSpeed(const MotorProfile &profile, const std::vector<float> &torques, ServoResults &r)
{
    r.nMax = 0.0f;
    r.tAtNMax = 0.0f;
    for (std::size_t i = 0; i < profile.segments.size(); ++i) {
        const float speed = HighestEndSpeed(profile.segments[i].endSpeed);
        // Taking index 0 unconditionally gives a profile that never moves its first segment's
        // torque instead of 0. The strict comparison keeps the earliest segment on a tie: speeds
        // of 1000, 3000 and 3000 report the second one's torque. An empty profile leaves both
        // figures at 0.
        if (i == 0 || speed > r.nMax) {
            r.nMax = speed;
            r.tAtNMax = torques[i];
        }
    }
}

// Margin ratios and pass flags of the four rotary checks; the foldback flag only when the peak,
// continuous and speed checks pass.
void ApplyMargins(const ServoMargins &margins, ServoResults &r)
{
    // Reads the ratios already stored in r, so all four must be set before this is called.
    r.marratTp = MarginRatio(r.ratioTp, margins.peakTorque);
    r.marratTc = MarginRatio(r.ratioTc, margins.continuousTorque);
    r.marratN = MarginRatio(r.ratioN, margins.speed);
    r.marratJ = MarginRatio(r.ratioJ, margins.inertia);
    r.passTp = r.marratTp >= 1.0f;
    r.passTc = r.marratTc >= 1.0f;
    r.passN = r.marratN >= 1.0f;
    // Inertia is limited from above, so its margin ratio passes at 1 or below, while the three
    // checks before it pass at 1 or above.
    r.passJ = r.marratJ <= 1.0f;
}

float ContinuousRatio(const ServoCurves &curves, const ServoMotor &motor, float speed, float torque)
{
    // The derating is applied to the curve value at this speed before the comparison, so the ratio
    // reflects the chosen motor options and not the bare curve.
    const float available = DeratedAvailable(curves.continuous.ValueAt(speed), motor.continuousDerating);
    return RatioOrFull(available, torque);
}

float PowerFrom(float torque, float speed)
{
    // The product is formed in double and narrowed only after the division, which keeps float
    // rounding and overflow out of the intermediate value.
    return CheckedMath::ToSingle(static_cast<double>(torque) * speed / engineering::kRpmTimesNmPerWatt);
}

} // namespace

// The result is parallel to profile.segments, which the index loops above rely on. Inertia and
// seal friction are parameters so that the same profile can be worked again without the friction
// for the drive.
std::vector<float> ServoSegmentTorques(const MotorProfile &profile, const ServoMechanism &mechanism, float motorInertia,
                                       float sealFriction)
{
    std::vector<float> torques;
    torques.reserve(profile.segments.size());
    for (const MotorSegment &s : profile.segments)
        torques.push_back(engineering::SegmentMotorTorque(s.SpeedChange(), s.duration, motorInertia, s.endSpeed,
                                                          s.loaded, sealFriction, mechanism.load, mechanism.train));
    return torques;
}

float InertiaTorque(const MotorSegment &segment, const ServoMechanism &mechanism, float motorInertia)
{
    // Without a speed change there is nothing to accelerate, and a duration of 0 has no finite
    // acceleration to work with, so both answer 0 before the torque sum is called.
    if (segment.duration == 0.0f || segment.SpeedChange() == 0.0f)
        return 0.0f;
    // The torque sum is (acceleration x inertia) + a part set by the signs of the speeds alone; doubling the
    // duration halves the first and keeps the second, which isolates the acceleration part.
    const float dN = segment.SpeedChange();
    const double once = engineering::SegmentTorqueSum(dN, segment.duration, segment.endSpeed, motorInertia, false,
                                                      mechanism.load, mechanism.train);
    const double twice = engineering::SegmentTorqueSum(dN, 2.0f * segment.duration, segment.endSpeed, motorInertia,
                                                       false, mechanism.load, mechanism.train);
    // With an acceleration part of 6 and a constant part of 1, once is 7 and twice is 3 + 1 = 4,
    // so 2 x (7 - 4) returns the 6. The two calls may differ in duration alone, or the constant
    // part would not cancel.
    return CheckedMath::ToSingle(2.0 * (once - twice));
}

ServoResults EvaluateServoProfile(const MotorProfile &profile, const ServoMechanism &mechanism, const ServoMotor &motor,
                                  const ServoCurves &curves, const ServoMargins &margins)
{
    ServoResults r;
    r.segmentTorques = ServoSegmentTorques(profile, mechanism, motor.inertia, motor.sealFriction);
    const std::vector<SegmentFigure> figures = profile.Figures(r.segmentTorques);

    const PeakCheck peak = LowestPeakRatio(profile, r.segmentTorques, curves.peak);
    r.ratioTp = peak.ratio;
    r.peakTorqueRequired = peak.torque;
    r.peakSpeedRequired = peak.speed;

    // Has to run before ratioN below, which divides the motor's speed limit by the nMax found
    // here.
    HighestSpeed(profile, r.segmentTorques, r);

    r.continuousTorqueRequired = RmsOverProfile(figures, profile.totalTime);
    r.continuousSpeedRequired = MeanMovingSpeed(figures);
    r.ratioTc = ContinuousRatio(curves, motor, r.continuousSpeedRequired, r.continuousTorqueRequired);
    r.ratioN = RatioOrFull(motor.maxSpeed, r.nMax);
    r.ratioJ = InertiaRatio(mechanism.loadInertia, motor.inertia);
    r.powerRequired = PowerFrom(r.continuousTorqueRequired, r.continuousSpeedRequired);
    r.ratioPower = PowerRatio(motor.ratedPower, r.powerRequired);
    ApplyMargins(margins, r);

    // If one of these three checks fails, validAmpFoldback stays empty, and PassesAll counts an
    // empty flag as a failure.
    if (r.passTp && r.passTc && r.passN) {
        // The drive sees the torques without the seal friction.
        const std::vector<float> driveTorques = motor.sealFriction == 0.0f
                                                    ? r.segmentTorques
                                                    : ServoSegmentTorques(profile, mechanism, motor.inertia, 0.0f);
        r.validAmpFoldback = FoldbackPasses(profile.Figures(driveTorques), motor.winding.torqueConstant, motor.drive);
    }

    ServoProfileResults extra;
    // Needs passTp and, two lines on, marratTp, so the gearhead figures can only be built after
    // ApplyMargins.
    const GearheadRatios gearhead = GearheadRatiosFromPeak(r.ratioTp, r.passTp);
    extra.ratioTa = gearhead.accelerationRatio;
    extra.marratTa = r.marratTp;
    extra.passTa = gearhead.accelerationPasses;
    extra.ratioTeqm = gearhead.equivalentTorqueRatio;
    extra.teqmRequired = GearheadEquivalentTorque(figures, profile.meanSpeedOverProfile, profile.totalTime);
    extra.regeneration = ProfileRegeneration(figures, profile.totalTime, motor.winding, MotionKind::Rotary);
    // EvaluateGearmotorProfile dereferences this optional without testing it, so it must be filled
    // on every return.
    r.profile = extra;
    return r;
}

ServoResults EvaluateGearmotorProfile(const MotorProfile &profile, const ServoMechanism &mechanism,
                                      const ServoMotor &motor, const ServoCurves &curves, const ServoMargins &margins)
{
    ServoResults r = EvaluateServoProfile(profile, mechanism, motor, curves, margins);
    float peakAccel = 0.0f;
    for (const MotorSegment &s : profile.segments) {
        // Only segments that gain speed in magnitude count: -500 to -1500 rpm is an acceleration,
        // 1500 to 500 rpm is not. A profile without such a segment reports 0.
        if (std::fabs(s.endSpeed) <= std::fabs(s.startSpeed))
            continue;
        peakAccel = std::max(peakAccel, std::fabs(InertiaTorque(s, mechanism, motor.inertia)));
    }
    r.profile->peakAccelTorqueRequired = peakAccel;
    return r;
}

ServoResults EvaluateServoSimple(const StoredServoLoad &load, const ServoMotor &motor, const ServoCurves &curves,
                                 const ServoMargins &margins)
{
    // One requirement supplies the torques and speeds for the checks below, in place of the
    // per-segment figures; r.profile and r.segmentTorques therefore stay empty on this path.
    const SimpleRequirement need = SimpleServoRequirement(load.otherTorque, load.thrustTorque, load.maxSpeed,
                                                          load.thrustSpeed, load.directEntry);
    ServoResults r;
    r.peakTorqueRequired = need.peakTorque;
    r.peakSpeedRequired = need.peakSpeed;
    r.continuousTorqueRequired = need.continuousTorque;
    r.continuousSpeedRequired = need.continuousSpeed;
    r.nMax = need.maxSpeed;
    r.tAtNMax = need.torqueAtMaxSpeed;
    r.ratioTp = RatioOrFull(curves.peak.ValueAt(need.peakSpeed), need.peakTorque);
    r.ratioTc = ContinuousRatio(curves, motor, need.continuousSpeed, need.continuousTorque);
    r.ratioN = RatioOrFull(motor.maxSpeed, need.maxSpeed);
    r.ratioJ = InertiaRatio(load.loadInertia, motor.inertia);
    r.powerRequired = std::fabs(
        engineering::OutputPower(load.otherTorque, load.thrustTorque, load.thrustSpeed, load.directEntry));
    r.ratioPower = PowerRatio(motor.ratedPower, r.powerRequired);
    ApplyMargins(margins, r);
    // Set whatever the other checks gave, because there are no segments to test the drive with and
    // PassesAll would reject an empty flag.
    r.validAmpFoldback = true;
    return r;
}

} // namespace search

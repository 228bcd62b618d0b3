/*
 * Sizes a step motor by comparing the torque its curve offers with the torque needed, and by a
 * speed and an inertia ratio. The profile way searches the segments for the lowest torque ratio;
 * the other way works from one or two stored load points. Both end in the same margin step, which
 * turns the ratios into pass flags.
 */
#include "search/StepEvaluation.h"

#include "foundation/errors/CheckedMath.h"
#include "search/SearchChoices.h"

#include <cmath>

namespace search {

namespace {

// Needs the three ratios already set. Torque and speed pass from 1 upwards because more is better;
// inertia passes up to 1 because it must stay below its limit.
void ApplyStepMargins(const StepMargins &margins, StepResults &r)
{
    r.marratTc = MarginRatio(r.ratioTc, margins.torque);
    r.marratN = MarginRatio(r.ratioN, margins.speed);
    r.marratJ = MarginRatio(r.ratioJ, margins.inertia);
    r.passTc = r.marratTc >= 1.0f;
    r.passN = r.marratN >= 1.0f;
    r.passJ = r.marratJ <= 1.0f;
}

} // namespace

StepResults EvaluateStepProfile(const MotorProfile &profile, const ServoMechanism &mechanism, float rotorInertia,
                                const SpeedCurve &stepCurve, float maxSpeedAvailable, const StepMargins &margins)
{
    StepResults r;
    r.segmentTorques = ServoSegmentTorques(profile, mechanism, rotorInertia, 0.0f);
    r.ratioTc = kStepRatioWithoutTorque;
    bool anySpeed = false;
    for (std::size_t i = 0; i < profile.segments.size(); ++i) {
        const MotorSegment &s = profile.segments[i];
        const float torque = r.segmentTorques[i];
        const float speed = SegmentSpeed(s.startSpeed, s.endSpeed);
        // The first segment is taken whatever its speed; after that only a higher speed replaces
        // it, so equal speeds keep the torque of the earliest segment.
        if (!anySpeed || speed > r.nMax) {
            anySpeed = true;
            r.nMax = speed;
            r.tAtNMax = torque;
        }
        // A segment without torque gets the fixed ratio, which avoids dividing by zero. The sign
        // of the torque is dropped, so braking counts like driving.
        const float ratio = torque == 0.0f
                                ? kStepRatioWithoutTorque
                                : CheckedMath::ToSingle(CheckedMath::Div(stepCurve.ValueAt(speed), std::fabs(torque)));
        // Since the search starts at the fixed ratio, a profile without segments or torque leaves
        // the required peak torque and speed at 0.
        if (ratio < r.ratioTc) {
            r.ratioTc = ratio;
            r.peakTorqueRequired = std::fabs(torque);
            r.peakSpeedRequired = speed;
        }
    }
    r.ratioJ = StepProfileInertiaRatio(mechanism.loadInertia, rotorInertia);
    r.ratioN = RatioOrFull(maxSpeedAvailable, r.nMax);
    ApplyStepMargins(margins, r);
    return r;
}

StepResults EvaluateStepSimple(const StoredStepLoad &load, float rotorInertia, const SpeedCurve &stepCurve,
                               float maxSpeedAvailable, const StepMargins &margins)
{
    const SimpleRequirement need = SimpleStepRequirement(load.otherTorque, load.thrustTorque, load.maxSpeed,
                                                         load.thrustSpeed, load.directEntry);
    StepResults r;
    r.ratioTc = RatioOrFull(stepCurve.ValueAt(need.peakSpeed), need.peakTorque);
    r.nMax = need.maxSpeed;
    r.ratioN = RatioOrFull(maxSpeedAvailable, need.maxSpeed);
    r.ratioJ = StepSimpleInertiaRatio(load.loadInertia, rotorInertia);
    r.peakTorqueRequired = need.peakTorque;
    r.tAtNMax = need.torqueAtMaxSpeed;
    r.peakSpeedRequired = need.maxSpeed;
    if (load.directEntry) {
        // The step torque falls with speed: either point may be the one the motor cannot reach.
        r.peakSpeedRequired = need.peakSpeed;
        const float continuousRatio = RatioOrFull(stepCurve.ValueAt(need.continuousSpeed), need.continuousTorque);
        // With 1.5 at the peak point and 1.2 at the continuous one, the continuous point is
        // reported; a tie keeps the peak point.
        if (continuousRatio < r.ratioTc) {
            r.ratioTc = continuousRatio;
            r.peakTorqueRequired = need.continuousTorque;
            r.peakSpeedRequired = need.continuousSpeed;
        }
    }
    ApplyStepMargins(margins, r);
    return r;
}

} // namespace search

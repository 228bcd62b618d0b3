/*
 * Rates a linear motor or a screw-driven cylinder against a motion profile, or a cylinder against
 * a constant duty-cycle load. For a profile, SegmentForces gives one force per segment,
 * ForceRequirements condenses them into required forces, speeds and ratios of available to
 * required force, and the caller then adds the speed ratio and the regeneration. Cylinder
 * evaluations pass both force curves through LimitedForce, with screw limits worked out once for
 * the stroke. Margins come last because they read the finished ratios.
 */
#include "search/LinearEvaluation.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/Constants.h"
#include "search/SearchChoices.h"

#include <cmath>

namespace search {

namespace {


// The figures of the force profile; peakAt and continuousAt give the force available at a speed.
template <typename PeakAt, typename ContinuousAt>
ForceFigures ForceRequirements(const MotorProfile &profile, std::vector<float> forces, PeakAt peakAt,
                               ContinuousAt continuousAt)
{
    // `forces` must hold one entry per profile segment, in the same order, since both are read
    // with the same index.
    ForceFigures f;
    f.ratioTp = kLinearRatioWithoutSegments;
    for (std::size_t i = 0; i < profile.segments.size(); ++i) {
        const MotorSegment &s = profile.segments[i];
        const float force = std::fabs(forces[i]);
        const float speed = SegmentSpeed(s.startSpeed, s.endSpeed);
        // The first segment always sets the pair, so a profile that never moves still reports its
        // force. Among segments of equal top speed the largest force is kept.
        if (i == 0 || speed > f.maxSpeedReqd) {
            f.maxSpeedReqd = speed;
            f.maxSpeedForceReqd = force;
        } else if (speed == f.maxSpeedReqd) {
            f.maxSpeedForceReqd = std::max(f.maxSpeedForceReqd, force);
        }
        f.maxForceReqd = std::max(f.maxForceReqd, force);
        // Power is taken segment by segment, not from the two maxima: 1.0 at force 100 and 0.2 at
        // force 400 give 100, not 400.
        f.peakPowerReqd = std::max(f.peakPowerReqd, CheckedMath::ToSingle(static_cast<double>(speed) * force));
        const float ratio = force == 0.0f ? kLinearRatioWithoutForce
                                          : CheckedMath::ToSingle(CheckedMath::Div(peakAt(speed), force));
        // The governing segment is the one with the least reserve, not the one with the largest
        // force. With 600 available at both speeds, forces of 200 and 300 give ratios 3 and 2, so
        // the second is reported. On equal ratios the earlier segment stays.
        if (ratio < f.ratioTp) {
            f.ratioTp = ratio;
            f.peakForceRequired = force;
            f.peakSpeedRequired = speed;
        }
    }
    // The figures take the forces with their signs; only the loop above works on magnitudes.
    const std::vector<SegmentFigure> figures = profile.Figures(forces);
    f.continuousForceRequired = RmsOverProfile(figures, profile.totalTime);
    f.continuousSpeedRequired = MeanMovingSpeed(figures);
    // The continuous curve is read at the mean moving speed, not at the top speed.
    f.ratioTc = RatioOrFull(continuousAt(f.continuousSpeedRequired), f.continuousForceRequired);
    // Moved only now, after the last use of `forces`; callers build their regeneration figures
    // from this copy.
    f.segmentForces = std::move(forces);
    return f;
}

std::vector<float> SegmentForces(const MotorProfile &profile, const LinearMechanism &mechanism, bool hold,
                                 const engineering::ActuatorInertia &inertia, float actuatorLengthMm)
{
    std::vector<float> forces;
    forces.reserve(profile.segments.size());
    for (const MotorSegment &s : profile.segments)
        forces.push_back(engineering::LinearSegmentForce(s.SpeedChange(), s.duration, s.loaded, s.loadN, s.endSpeed,
                                                         hold, mechanism.axis, mechanism.motor, inertia,
                                                         actuatorLengthMm));
    return forces;
}

// Needs ratioTp, ratioTc and ratioN already set. A margin ratio of exactly 1 passes.
void ApplyActuatorMargins(const ActuatorMargins &margins, ActuatorResults &r)
{
    r.marratTp = MarginRatio(r.forces.ratioTp, margins.peakThrust);
    r.marratTc = MarginRatio(r.forces.ratioTc, margins.continuousThrust);
    r.marratN = MarginRatio(r.forces.ratioN, margins.speed);
    r.passTp = r.marratTp >= 1.0f;
    r.passTc = r.marratTc >= 1.0f;
    r.passN = r.marratN >= 1.0f;
}

float AvailableSpeed(const ScrewLimitsAtLength &limits, const CylinderData &cylinder)
{
    // The critical speed is handed over only when the screw limits apply; otherwise its unset
    // value would count as a real limit.
    return CylinderAvailableSpeed(limits.apply ? std::optional<float>(limits.criticalSpeed) : std::nullopt,
                                  cylinder.supplyMaxSpeed, cylinder.generalMaxSpeed);
}

} // namespace

ForceFigures EvaluateLinearProfile(const MotorProfile &profile, const LinearMechanism &mechanism,
                                   const LinearCurves &curves, float motorMaxSpeed, const engineering::Winding &winding)
{
    // A linear motor has no screw: nothing holds it at standstill, and the actuator inertia and
    // length are passed empty.
    ForceFigures f = ForceRequirements(
        profile, SegmentForces(profile, mechanism, false, engineering::ActuatorInertia{}, 0.0f),
        [&](float v) { return curves.peak.ValueAt(v); }, [&](float v) { return curves.continuous.ValueAt(v); });
    f.ratioN = RatioOrFull(motorMaxSpeed, f.maxSpeedReqd);
    f.regeneration = ProfileRegeneration(profile.Figures(f.segmentForces), profile.totalTime, winding,
                                         MotionKind::Linear);
    return f;
}

ScrewLimitsAtLength CylinderScrewLimits(const engineering::StrokeRequest &stroke, const CylinderData &cylinder)
{
    ScrewLimitsAtLength limits;
    limits.apply = ScrewLimitsApply(cylinder.screw.rootDiameterMm);
    // The other limits stay at their defaults here, so users must check `apply` before reading
    // them.
    if (!limits.apply)
        return limits;
    const float length = engineering::ActuatorLength(stroke, cylinder.screw).lengthMm;
    const float criticalRpm = engineering::MotorCriticalSpeed(length, cylinder.screw);
    // Divided by 1000 to match the unit of the profile speeds that LimitedForce compares it with.
    limits.criticalSpeed = CheckedMath::ToSingle(engineering::CriticalLinearSpeed(criticalRpm, cylinder.screw) /
                                                 1000.0);
    limits.columnLoad = engineering::ScrewColumnLoad(length, cylinder.screw);
    return limits;
}

float LimitedForce(const SpeedCurve &curve, float speed, const ScrewLimitsAtLength &limits)
{
    const float force = curve.ValueAt(speed);
    if (!limits.apply)
        return force;
    // The sign of the speed is ignored, and a speed exactly at the critical one still gets force.
    // With a critical speed of 0.5 and a column load of 8000, a curve value of 10000 gives 8000 at
    // 0.4 and 0 at 0.6.
    if (std::fabs(speed) > limits.criticalSpeed)
        return 0.0f;
    return std::min(force, limits.columnLoad);
}

ActuatorResults EvaluateActuatorProfile(const MotorProfile &profile, const LinearMechanism &mechanism,
                                        const engineering::StrokeRequest &stroke, const CylinderData &cylinder,
                                        const LinearCurves &curves, bool brakeDuringDwell,
                                        const ActuatorMargins &margins, const engineering::Winding &motorWinding)
{
    const ScrewLimitsAtLength limits = CylinderScrewLimits(stroke, cylinder);
    const float length = engineering::ActuatorLength(stroke, cylinder.screw).lengthMm;
    const bool hold = ScrewHoldsAtStandstill(brakeDuringDwell, cylinder.screwType);

    ActuatorResults r;
    // This assigns the whole of r.forces, so ratioN and the regeneration can only be filled in
    // afterwards.
    r.forces = ForceRequirements(
        profile, SegmentForces(profile, mechanism, hold, cylinder.inertia, length),
        [&](float v) { return LimitedForce(curves.peak, v, limits); },
        [&](float v) { return LimitedForce(curves.continuous, v, limits); });
    r.availableSpeed = AvailableSpeed(limits, cylinder);
    r.forces.ratioN = RatioOrFull(r.availableSpeed, r.forces.maxSpeedReqd);
    const std::vector<SegmentFigure> figures = profile.Figures(r.forces.segmentForces);
    r.forces.regeneration = ProfileRegeneration(figures, profile.totalTime, CylinderWinding(motorWinding, cylinder),
                                                MotionKind::Linear);
    r.meets1MInches = Meets1MInches(figures, cylinder.rated25kmLoad);
    ApplyActuatorMargins(margins, r);
    return r;
}

engineering::Winding CylinderWinding(const engineering::Winding &motorWinding, const CylinderData &cylinder)
{
    engineering::Winding rod = motorWinding;
    const double lead = static_cast<double>(cylinder.screw.leadMmPerRev) / 1000.0; // m per screw revolution
    const double ratio = cylinder.gearRatio;
    // Turns torque per ampere into rod force per ampere: a constant of 0.5, ratio 2 and lead of 10
    // mm give 0.5 x 2 x pi x 2 / 0.01, about 628. A lead or ratio that is not positive gives 0
    // instead of a division by zero.
    rod.torqueConstant = lead > 0.0 && ratio > 0.0 ? CheckedMath::ToSingle(motorWinding.torqueConstant * 2.0 *
                                                                           engineering::kPi * ratio / lead)
                                                   : 0.0f;
    return rod;
}

ActuatorResults EvaluateActuatorDutyCycle(const DutyCycleLoad &load, const LinearMechanism &mechanism,
                                          const engineering::StrokeRequest &stroke, const CylinderData &cylinder,
                                          const LinearCurves &curves, const ActuatorMargins &margins)
{
    const ScrewLimitsAtLength limits = CylinderScrewLimits(stroke, cylinder);
    const float thrust = DutyCycleThrust(load.loadN, mechanism.axis.addedForceN, mechanism.axis.bearingSupported,
                                         engineering::eqnActuatorFrictionForce(mechanism.axis));
    // Only the magnitude counts, so both directions of travel rate alike.
    const float speed = std::fabs(load.speed);

    ActuatorResults r;
    r.usesProfile = false;
    ForceFigures &f = r.forces;
    // One constant working point serves as both the peak and the continuous requirement; only the
    // curves behind the two ratios differ.
    f.peakForceRequired = thrust;
    f.continuousForceRequired = thrust;
    f.peakSpeedRequired = speed;
    f.continuousSpeedRequired = speed;
    f.maxSpeedReqd = speed;
    f.maxSpeedForceReqd = thrust;
    f.maxForceReqd = thrust;
    f.peakPowerReqd = CheckedMath::ToSingle(static_cast<double>(speed) * thrust);
    f.ratioTp = RatioOrFull(LimitedForce(curves.peak, speed, limits), thrust);
    f.ratioTc = RatioOrFull(LimitedForce(curves.continuous, speed, limits), thrust);
    r.availableSpeed = AvailableSpeed(limits, cylinder);
    f.ratioN = RatioOrFull(r.availableSpeed, speed);
    // The constant load is presented as a single segment figure, with the same speed at both ends,
    // so that the check used for profiles serves here too.
    r.meets1MInches = Meets1MInches({{speed, speed, 1.0f, thrust, true}}, cylinder.rated25kmLoad);
    ApplyActuatorMargins(margins, r);
    return r;
}

} // namespace search

/*
 * Turns sizing figures into the ratios, available speeds, torques and pass flags by which motors,
 * drives, gearheads and cylinders are judged. The functions keep no state between calls, so each
 * result follows from the arguments, except that MarginFromSetting also depends on the default
 * locale. Zero denominators are settled before a division, and CheckedMath does most of the
 * dividing and narrowing to float. Profile functions walk a list of segments and accumulate in
 * double. Some results are meant to feed others: a ratio goes through MarginRatio, and a supply
 * speed becomes one of the limits in CylinderAvailableSpeed.
 */
#include "search/SearchChoices.h"

#include "foundation/errors/CheckedMath.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace search {

float RatioOrFull(double available, double required)
{
    // Only an exact zero takes this path; a tiny or negative requirement is still divided.
    if (required == 0.0)
        return kRatioWhenNothingRequired;
    return CheckedMath::ToSingle(CheckedMath::Div(available, required));
}

float PowerRatio(double ratedPower, double powerRequired) { return RatioOrFull(ratedPower, powerRequired); }

float InertiaRatio(double loadInertia, double motorInertia)
{
    // Tested before the division because zero over zero has no quotient. With a load of 6 and a
    // motor of 2 the ratio is 3; with a motor of 0 it becomes 100.
    if (motorInertia == 0.0)
        return loadInertia == 0.0 ? 0.0f : kRatioWhenNothingRequired;
    return CheckedMath::ToSingle(CheckedMath::Div(loadInertia, motorInertia));
}

float MarginRatio(float ratio, float margin)
{
    // Written as a negated comparison so that a NaN margin also leaves the ratio unchanged. A
    // ratio of 1.5 over a margin of 1.2 gives 1.25.
    if (!(margin > 0.0f))
        return ratio;
    return CheckedMath::ToSingle(CheckedMath::Div(ratio, margin));
}

float MarginFromSetting(const QString &text, float defaultValue)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return defaultValue;
    bool ok = false;
    double value = QLocale().toDouble(trimmed, &ok);
    // The user's number format is tried first and wins when both could read the text. The C locale
    // is the second attempt, so text with a decimal point can still be read under a decimal-comma
    // format that rejects it.
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    // Qt reads "inf" and "nan" as valid numbers, so ok alone would let them through as margins.
    if (!ok || !std::isfinite(value))
        return defaultValue;
    return static_cast<float>(value);
}

bool IsEncoderFeedback(int feedbackCode) { return feedbackCode == 2 || feedbackCode == 3 || feedbackCode == 5; }

float ContinuousDerating(bool brake, std::optional<int> feedbackCode, const MotorDeratings &deratings)
{
    // The presence test must come first, since an empty optional may not be dereferenced.
    const bool encoder = feedbackCode && IsEncoderFeedback(*feedbackCode);
    if (brake)
        return encoder ? deratings.brakeAndEncoder : deratings.brake;
    return encoder ? deratings.encoder : 0.0f;
}

float DeratedAvailable(float available, float derating)
{
    // A derating larger than the torque gives 0: 5 available less 7 is -2, which is raised to 0.
    return std::max(0.0f, CheckedMath::ToSingle(static_cast<double>(available) - derating));
}

float SegmentSpeed(float startSpeed, float endSpeed) { return std::max(std::fabs(startSpeed), std::fabs(endSpeed)); }

// Handles the end speed of one segment; taking the largest over a profile is left to the caller.
float HighestEndSpeed(float endSpeed) { return std::fabs(endSpeed); }

float RmsOverProfile(const std::vector<SegmentFigure> &segments, float totalTime)
{
    if (totalTime == 0.0f)
        return 0.0f;
    double sum = 0.0;
    // The cast on the first factor makes the whole product double, so squaring a large load cannot
    // overflow float. Squaring also drops the sign: loads of 3 and -4 for 1 s each over 2 s give
    // sqrt(25 / 2), about 3.54. Time in totalTime that no segment covers counts as unloaded.
    for (const SegmentFigure &s : segments)
        sum += static_cast<double>(s.load) * s.load * s.duration;
    return CheckedMath::ToSingle(CheckedMath::Sqrt(CheckedMath::Div(sum, totalTime)));
}

float MeanMovingSpeed(const std::vector<SegmentFigure> &segments)
{
    double weighted = 0.0;
    double time = 0.0;
    for (const SegmentFigure &s : segments) {
        // Unloaded dwells add neither speed nor time, but a loaded standstill adds its time and so
        // lowers the mean. Going from 0 to 100 in 1 s and then holding a load for 1 s gives 50 / 2
        // = 25.
        if (s.startSpeed == 0.0f && s.endSpeed == 0.0f && !s.loaded)
            continue;
        weighted += std::fabs((static_cast<double>(s.startSpeed) + s.endSpeed) / 2.0) * s.duration;
        time += s.duration;
    }
    if (time == 0.0)
        return 0.0f;
    return CheckedMath::ToSingle(weighted / time);
}

float PowerOverProfile(double energy, float totalTime)
{
    if (totalTime == 0.0f)
        return 0.0f;
    return CheckedMath::ToSingle(energy / totalTime);
}

bool FoldbackPasses(const std::vector<SegmentFigure> &segments, float torqueConstant, const DriveCurrentLimits &limits)
{
    if (torqueConstant == 0.0f || !limits.peakCurrent || !limits.peakTime)
        return true;
    // Declared outside both loops so that a run at the end of the first pass continues into the
    // second. With a peak time of 3 s, 2 s above the continuous current at the start and 2 s at
    // the end of the cycle join to 4 s and fail.
    double runAbove = 0.0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const SegmentFigure &s : segments) {
            const double current = std::fabs(CheckedMath::Div(s.load, torqueConstant));
            if (current > *limits.peakCurrent)
                return false;
            // A current equal to the continuous limit ends the run, and a run exactly as long as
            // the peak time still passes.
            if (current > limits.continuousCurrent) {
                runAbove += s.duration;
                if (runAbove > *limits.peakTime)
                    return false;
            } else {
                runAbove = 0.0;
            }
        }
    }
    return true;
}

float GearheadEquivalentTorque(const std::vector<SegmentFigure> &segments, float meanSpeedOverProfile, float totalTime)
{
    // The mean must be taken over this same totalTime. One that leaves out dwells, as
    // MeanMovingSpeed does, would give a different integral whenever the profile has unloaded
    // dwells.
    const double integral = static_cast<double>(meanSpeedOverProfile) * totalTime;
    if (integral == 0.0)
        return 0.0f;
    double sum = 0.0;
    for (const SegmentFigure &s : segments) {
        const double torque = std::fabs(s.load);
        const double speed = std::fabs((static_cast<double>(s.startSpeed) + s.endSpeed) / 2.0);
        // Cubing lets high torques dominate. Torques of 2 and 4, each at speed 100 for 1 s, sum to
        // 7200; over an integral of 200 that is 36, whose cube root is about 3.30.
        sum += torque * torque * torque * speed * s.duration;
    }
    return CheckedMath::ToSingle(std::cbrt(CheckedMath::Div(sum, integral)));
}

GearheadRatios GearheadRatiosFromPeak(float peakTorqueRatio, bool peakTorquePasses)
{
    GearheadRatios ratios;
    ratios.accelerationRatio = peakTorqueRatio;
    ratios.accelerationPasses = peakTorquePasses;
    return ratios;
}

SimpleRequirement SimpleServoRequirement(float otherTorque, float thrustTorque, float maxMotorSpeed,
                                         float thrustMotorSpeed, bool directEntry)
{
    SimpleRequirement r;
    // The signed torques are added before the magnitude is taken, so opposing ones partly cancel:
    // 5 and -8 give 3.
    const float total = CheckedMath::ToSingle(std::fabs(static_cast<double>(otherTorque) + thrustTorque));
    if (directEntry) {
        // A direct entry stores its continuous speed where the other kinds keep the thrust speed and its
        // intermittent speed as the maximum speed: the continuous torque runs at the one, the intermittent
        // torque comes on top of it at the other.
        r.continuousTorque = std::fabs(otherTorque);
        r.continuousSpeed = std::fabs(thrustMotorSpeed);
        r.peakTorque = total;
        r.peakSpeed = std::fabs(maxMotorSpeed);
        // On equal speeds the combined torque is the one reported at the top speed.
        if (r.peakSpeed >= r.continuousSpeed) {
            r.maxSpeed = r.peakSpeed;
            r.torqueAtMaxSpeed = r.peakTorque;
        } else {
            r.maxSpeed = r.continuousSpeed;
            r.torqueAtMaxSpeed = r.continuousTorque;
        }
        return r;
    }
    r.peakTorque = total;
    r.peakSpeed = std::fabs(thrustMotorSpeed);
    r.continuousTorque = r.peakTorque;
    r.continuousSpeed = r.peakSpeed;
    // For example, other 2, thrust 3, maximum speed 3000 and thrust speed 500 give a peak of 5 at
    // 500, while the top speed of 3000 carries only 2.
    const float other = std::fabs(maxMotorSpeed);
    if (r.peakSpeed >= other) {
        r.maxSpeed = r.peakSpeed;
        r.torqueAtMaxSpeed = r.peakTorque;
    } else {
        r.maxSpeed = other;
        r.torqueAtMaxSpeed = std::fabs(otherTorque);
    }
    return r;
}

SimpleRequirement SimpleStepRequirement(float otherTorque, float thrustTorque, float maxMotorSpeed,
                                        float thrustMotorSpeed, bool directEntry)
{
    if (directEntry)
        return SimpleServoRequirement(otherTorque, thrustTorque, maxMotorSpeed, thrustMotorSpeed, true);
    SimpleRequirement r;
    r.peakTorque = CheckedMath::ToSingle(std::fabs(static_cast<double>(otherTorque) + thrustTorque));
    r.peakSpeed = std::fabs(thrustMotorSpeed);
    r.continuousTorque = r.peakTorque;
    r.continuousSpeed = r.peakSpeed;
    r.maxSpeed = std::max(std::fabs(maxMotorSpeed), r.peakSpeed);
    // Here the step sizing departs from the servo one: the full peak torque is asked even when the
    // maximum speed is the larger. Other 2 and thrust 3 ask 5 at 3000, not 2.
    r.torqueAtMaxSpeed = r.peakTorque;
    return r;
}

float StepProfileInertiaRatio(double loadInertia, double rotorInertia)
{
    // The two zero-inertia results are the reverse of those in InertiaRatio, so the functions
    // cannot stand in for each other.
    if (rotorInertia == 0.0)
        return loadInertia == 0.0 ? kRatioWhenNothingRequired : 0.0f;
    return CheckedMath::ToSingle(CheckedMath::Div(loadInertia, rotorInertia));
}

float StepSimpleInertiaRatio(double loadInertia, double rotorInertia)
{
    if (rotorInertia == 0.0)
        return kRatioWhenNothingRequired;
    return CheckedMath::ToSingle(CheckedMath::Div(loadInertia, rotorInertia));
}

bool ScrewHoldsAtStandstill(bool brakeDuringDwell, const QString &screwType)
{
    // The comparison is case-sensitive and does not trim, so "Lead Screw" does not match.
    return brakeDuringDwell || screwType == QLatin1String("lead screw") || screwType == QLatin1String("rida");
}

std::optional<float> SupplyMaxSpeed(std::optional<float> systemVoltage, const SupplySpeeds &speeds)
{
    // Rounding absorbs small fractions, so 230.4 selects the 230 case, but 235 matches nothing and
    // yields no limit.
    const long volts = std::lround(systemVoltage.value_or(230.0f));
    float speed = 0.0f;
    switch (volts) {
    case 115:
    case 120: speed = speeds.at120; break;
    case 230:
    case 240: speed = speeds.at240; break;
    case 400: speed = speeds.at400; break;
    case 460:
    case 480: speed = speeds.at480; break;
    default: return std::nullopt;
    }
    // Returning empty instead of 0 matters to CylinderAvailableSpeed, where a present 0 would be
    // the lowest limit. The speed is still in mm/s here, while that function works in m/s.
    if (speed == 0.0f)
        return std::nullopt;
    return speed;
}

float CylinderAvailableSpeed(std::optional<float> criticalSpeed, std::optional<float> supplyMaxSpeed,
                             std::optional<float> generalMaxSpeed)
{
    std::optional<float> lowest;
    for (const std::optional<float> &limit : {criticalSpeed, supplyMaxSpeed})
        if (limit && (!lowest || *limit < *lowest))
            lowest = limit;
    // The general speed is a fallback, not a third limit: critical 0.8, supply 0.5 and general 0.4
    // give 0.5.
    if (!lowest)
        lowest = generalMaxSpeed;
    return std::max(0.0f, lowest.value_or(0.0f));
}

bool ScrewLimitsApply(float rootDiameterMm) { return rootDiameterMm > 0.0f; }

bool Meets1MInches(const std::vector<SegmentFigure> &segments, float rated25kmLoad)
{
    if (!(rated25kmLoad > 0.0f))
        return false;
    double cubes = 0.0;
    double distance = 0.0;
    for (const SegmentFigure &s : segments) {
        // The mean is weighted by distance, not time. Forces of 1000 N and 2000 N over 1 m each
        // give the cube root of 4.5e9, about 1651 N.
        const double moved = std::fabs((static_cast<double>(s.startSpeed) + s.endSpeed) / 2.0) * s.duration;
        const double force = std::fabs(s.load);
        cubes += force * force * force * moved;
        distance += moved;
    }
    // Without travel there is no mean to compare, so any positive rating passes.
    if (distance == 0.0)
        return true;
    return std::cbrt(cubes / distance) <= rated25kmLoad;
}

float DutyCycleThrust(float loadN, float addedForceN, bool bearingSupported, float frictionForceN)
{
    // Friction is added after the magnitude, so it raises the thrust whichever way the load
    // points: -500 plus 200 with friction 50 gives 350.
    double thrust = std::fabs(static_cast<double>(loadN) + addedForceN);
    if (bearingSupported)
        thrust += frictionForceN;
    return CheckedMath::ToSingle(thrust);
}

bool ReportsMissingRowsByMessage(bool inSearchRun) { return !inSearchRun; }

QString PointTorqueUnit(const QString &defaultTorqueSetting)
{
    const QString unit = defaultTorqueSetting.trimmed().isEmpty() ? QStringLiteral("N-m") : defaultTorqueSetting;
    // The last argument also cuts longer text, so the result is exactly 10 characters; "N-m" gets
    // seven trailing spaces.
    return unit.leftJustified(10, QLatin1Char(' '), true);
}

} // namespace search

#include "search/RowSoundness.h"

#include "foundation/errors/AppError.h"
#include "common/texts/LanguageStrings.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace search {
namespace {

[[noreturn]] void Unsound(std::int32_t reason)
{
    throw errors::AppError(ErrorNumbers::InvalidProcedureCall, texts::LoadLanguageString(reason));
}

bool ShownAsMargin(float ratio)
{
    return std::isfinite(ratio) && std::fabs(static_cast<double>(ratio) * 100.0) <= std::numeric_limits<float>::max();
}

void CheckShownAsMargins(std::initializer_list<float> ratios)
{
    for (const float ratio : ratios)
        if (!ShownAsMargin(ratio))
            Unsound(3429); // "a margin is too large to be shown"
}

void CheckInertia(float inertia)
{
    if (!(inertia > 0.0f))
        Unsound(3424); // "the motor's inertia is 0 or missing"
}

void CheckMaxSpeed(float maxSpeed)
{
    if (!(maxSpeed > 0.0f))
        Unsound(3425); // "the motor's maximum speed is 0 or missing"
}

// A result that asks nothing of the motor was not evaluated against any load (an empty profile, a load never
// computed): every margin would read as met.
void CheckSomethingRequired(std::initializer_list<float> required)
{
    for (const float value : required)
        if (value != 0.0f)
            return;
    Unsound(3601); // "the mechanism asks nothing of the motor: ..."
}

// A curve without points leaves nothing available at any speed, and one of a single point no speed range.
void CheckPoints(std::initializer_list<const SpeedCurve *> curves)
{
    for (const SpeedCurve *curve : curves) {
        if (curve->Empty())
            Unsound(3701); // "a performance curve is missing: it has no points"
        if (curve->Count() == 1)
            Unsound(3428); // "a speed-torque curve has only one point"
    }
}

// The current checks divide a torque (force) by this constant: 0 or missing would need no current at all.
void CheckWindingConstant(float constant, std::int32_t negative, std::int32_t missing)
{
    if (constant < 0.0f)
        Unsound(negative);
    if (!(constant > 0.0f))
        Unsound(missing);
}

// The foldback check compares every segment current with these: a drive of no continuous current, or a
// peak current or time given as 0, would fail or pass it without meaning. An absent peak current or time
// means the drive states no foldback limit (FoldbackPasses).
void CheckDrive(const DriveCurrentLimits &drive)
{
    if (drive.continuousCurrent < 0.0f || drive.peakCurrent.value_or(0.0f) < 0.0f)
        Unsound(3427); // "the drive's current is negative"
    if (!(drive.continuousCurrent > 0.0f))
        Unsound(3704); // "the drive's continuous current is 0 or missing"
    if ((drive.peakCurrent && !(*drive.peakCurrent > 0.0f)) || (drive.peakTime && !(*drive.peakTime > 0.0f)))
        Unsound(3705); // "the drive's peak current or peak time is 0 or less"
}

} // namespace

void CheckServoFigures(const MotorFigures &motor, const std::optional<search::DriveCurrentLimits> &drive,
                       const ServoCurves &curves)
{
    CheckInertia(motor.rotorInertia);
    CheckMaxSpeed(motor.maxSpeed);
    if (motor.torqueConstant < 0.0f)
        Unsound(3426); // "the motor's torque constant is negative"
    if (drive) {
        CheckWindingConstant(motor.torqueConstant, 3426, 3702); // "... torque constant is 0 or missing"
        CheckDrive(*drive);
    }
    CheckPoints({&curves.peak, &curves.continuous});
}

void CheckServoResults(const ServoResults &results)
{
    CheckSomethingRequired({results.peakTorqueRequired, results.continuousTorqueRequired, results.peakSpeedRequired,
                            results.continuousSpeedRequired, results.nMax});
    CheckShownAsMargins({results.ratioTp, results.ratioTc, results.ratioN, results.ratioPower, results.ratioJ});
}

void CheckStepFigures(float rotorInertia, const SpeedCurve &curve)
{
    CheckInertia(rotorInertia);
    CheckPoints({&curve});
    CheckMaxSpeed(curve.HighestSpeed());
}

void CheckStepResults(const StepResults &results)
{
    CheckSomethingRequired({results.peakTorqueRequired, results.peakSpeedRequired, results.nMax});
    CheckShownAsMargins({results.ratioTc, results.ratioN, results.ratioJ});
}

void CheckLinearFigures(float maxSpeed, const engineering::Winding &winding, const LinearCurves &curves)
{
    CheckMaxSpeed(maxSpeed);
    CheckWindingConstant(winding.torqueConstant, 3431, 3703); // "the motor's force constant is ..."
    CheckPoints({&curves.peak, &curves.continuous});
}

void CheckActuatorFigures(const engineering::Winding &winding, const CylinderData &cylinder, bool usesProfile,
                          const LinearCurves &curves)
{
    if (winding.torqueConstant < 0.0f)
        Unsound(3426); // "the motor's torque constant is negative"
    if (usesProfile) {
        CheckWindingConstant(winding.torqueConstant, 3426, 3702);
        if (!(cylinder.screw.leadMmPerRev > 0.0f) || !(cylinder.gearRatio > 0.0f))
            Unsound(3706); // "the cylinder's screw lead or gear ratio is 0 or missing"
    }
    CheckPoints({&curves.peak, &curves.continuous});
}

void CheckForceResults(const ForceFigures &forces)
{
    CheckSomethingRequired({forces.peakForceRequired, forces.continuousForceRequired, forces.peakSpeedRequired,
                            forces.maxSpeedReqd, forces.maxForceReqd});
    CheckShownAsMargins({forces.ratioTp, forces.ratioTc, forces.ratioN});
}

void RaiseCurvePointWithoutValue()
{
    Unsound(3430); // "a speed-torque curve point has no speed or no torque"
}

} // namespace search

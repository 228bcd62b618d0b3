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

void CheckPoints(std::initializer_list<const SpeedCurve *> curves)
{
    for (const SpeedCurve *curve : curves)
        if (curve->Count() == 1)
            Unsound(3428); // "a speed-torque curve has only one point"
}

} // namespace

void CheckServoFigures(const MotorFigures &motor, const std::optional<search::DriveCurrentLimits> &drive,
                       const ServoCurves &curves)
{
    CheckInertia(motor.rotorInertia);
    CheckMaxSpeed(motor.maxSpeed);
    if (motor.torqueConstant < 0.0f)
        Unsound(3426); // "the motor's torque constant is negative"
    if (drive && (drive->continuousCurrent < 0.0f || drive->peakCurrent.value_or(0.0f) < 0.0f))
        Unsound(3427); // "the drive's current is negative"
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
    if (!curve.Empty())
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
    if (winding.torqueConstant < 0.0f)
        Unsound(3431); // "the motor's force constant is negative"
    CheckPoints({&curves.peak, &curves.continuous});
}

void CheckActuatorFigures(const engineering::Winding &winding, const LinearCurves &curves)
{
    if (winding.torqueConstant < 0.0f)
        Unsound(3426); // "the motor's torque constant is negative"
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

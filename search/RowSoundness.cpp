#include "search/RowSoundness.h"

#include "common/errors/AppError.h"
#include "common/texts/mdlInternational.h"

#include <cmath>
#include <limits>

namespace RowSoundness {
namespace {

[[noreturn]] void Unsound(std::int32_t reason)
{
    throw AppError(ErrorNumbers::InvalidProcedureCall, mdlInternational::LoadLanguageString(reason));
}

bool ShownAsMargin(float ratio)
{
    return std::isfinite(ratio) && std::fabs(static_cast<double>(ratio) * 100.0) <= std::numeric_limits<float>::max();
}

} // namespace

void CheckServoFigures(const MotorFigures &motor, const std::optional<SearchChoices::DriveCurrentLimits> &drive,
                       const ServoCurves &curves)
{
    if (!(motor.rotorInertia > 0.0f))
        Unsound(3424);   // "the motor's inertia is 0 or missing"
    if (!(motor.maxSpeed > 0.0f))
        Unsound(3425);   // "the motor's maximum speed is 0 or missing"
    if (motor.torqueConstant < 0.0f)
        Unsound(3426);   // "the motor's torque constant is negative"
    if (drive && (drive->continuousCurrent < 0.0f || drive->peakCurrent.value_or(0.0f) < 0.0f))
        Unsound(3427);   // "the drive's current is negative"
    if (curves.peak.Count() == 1 || curves.continuous.Count() == 1)
        Unsound(3428);   // "a speed-torque curve has only one point"
}

void CheckServoResults(const ServoResults &results)
{
    for (const float ratio : {results.ratioTp, results.ratioTc, results.ratioN, results.ratioPower, results.ratioJ})
        if (!ShownAsMargin(ratio))
            Unsound(3429);   // "a margin is too large to be shown"
}

void RaiseCurvePointWithoutValue()
{
    Unsound(3430);   // "a speed-torque curve point has no speed or no torque"
}

} // namespace RowSoundness

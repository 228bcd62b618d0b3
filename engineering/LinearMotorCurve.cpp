/*
 * Computes a linear motor's speed-force curve by walking the speed upward and keeping only the
 * points where something changes. At each speed ForceAt asks LinearCurrentGivenMotor for the
 * current the voltage allows, cuts it to the limit and picks the force constant;
 * LinearCurveCalculate turns that into a force and decides whether to record it.
 * LinearSystemCurvesSave runs the walk twice for one catalog system, first for the peak curve and
 * then for the continuous one, saving each before going on.
 */
#include "engineering/LinearMotorCurve.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/DaoError.h"
#include "database/Databases.h"
#include "catalog/Amp.h"
#include "catalog/DriveSystem.h"
#include "catalog/Motor.h"
#include "catalog/PerformanceCurve.h"
#include "catalog/iLinearMotor.h"

#include <algorithm>
#include <cmath>

using CheckedMath::ToSingle;

namespace {

constexpr float kTopSpeed = 10.0f;          // m/s
// From 0 to the top speed this makes about 10,000 steps, each solving for the current anew.
constexpr float kEditorSpeedStep = 0.001f;  // m/s
constexpr float kEditorBusVoltage = 240.0f; // V
constexpr double kMetresPerCycle = 0.032;   // travel per electrical cycle
// This and the next constant are deliberately short roundings to the code's results; putting exact
// values in their place would shift the computed currents slightly.
constexpr double kRootTwoAsWritten = 1.414;
constexpr double kTwoPiAsWritten = 6.28;
const QString kSpeedUnits = QStringLiteral("m/s       ");
const QString kForceUnits = QStringLiteral("N         ");

// None is only the walk's starting value and ForceAt never returns it, so the first step always
// differs from it and the point at standstill is always recorded.
enum class Regime { None, CurrentLimited, VoltageLimited, NoCurrent };

QString SingleText(float value) { return QString::number(value, 'g', 7).toUpper(); }

struct StepForce {
    float current = 0.0f;
    Regime regime = Regime::None;
    float forceConstant = 0.0f;
    bool saturated = false;    // the saturated force constant Fp / Ip is in use
    bool atContinuous = false; // the current is at or below the motor's continuous current
};

// Current at v cut to the limit, the regime it falls in, and the force constant that applies.
StepForce ForceAt(float v, float busVoltage, const catalog::iLinearMotor &motor, float currentLimit, bool peak)
{
    StepForce step;
    // A failed calculation has been reported by then and counts as 0 A, which makes the force 0
    // and ends the walk.
    step.current = engineering::LinearCurrentGivenMotor(v, motor, busVoltage).value_or(0.0f);
    // A current exactly equal to the limit is not cut and counts as voltage limited.
    if (step.current > currentLimit) {
        step.current = currentLimit;
        step.regime = Regime::CurrentLimited;
    } else {
        step.regime = step.current == 0.0f ? Regime::NoCurrent : Regime::VoltageLimited;
    }
    step.forceConstant = motor.Kf();
    if (peak) {
        // Compares the current after the cut with the motor's own continuous rating, not with the
        // smaller of the motor's and drive's ratings.
        if (step.current > motor.Ic()) {
            const float ip = motor.Ip();
            if (ip != 0.0f) {
                const float saturatedKf = ToSingle(CheckedMath::Div(motor.Fp(), ip));
                // Saturation may only lower the constant. With Fp 900 and Ip 12 the ratio is 75:
                // it replaces a Kf of 90, but a Kf of 70 stays.
                if (saturatedKf < motor.Kf()) {
                    step.forceConstant = saturatedKf;
                    step.saturated = true;
                }
            }
        } else {
            step.atContinuous = true;
        }
    }
    return step;
}

void ReportStepThatDoesNotAdvance(float speedStep)
{
    errors::ErrorReport(ErrorNumbers::InvalidProcedureCall,
                        QStringLiteral("The speed step ") + SingleText(speedStep) +
                            QStringLiteral(" m/s does not advance the speed; a positive step is needed."),
                        QStringLiteral("LinearCurveCalculate"));
}

// The point type has no field for force, so the force goes into the torque fields with a force
// unit.
void AddPoint(catalog::PerformanceCurve &curve, float speed, float force)
{
    auto point = std::make_shared<catalog::PerformanceCurvePoint>();
    point->setSngSpeed(speed);
    point->setSngSpeedUnits(kSpeedUnits);
    point->setSngTorque(force);
    point->setSngTorqueUnits(kForceUnits);
    curve.Points().Add(point);
}

} // namespace

namespace engineering {

// Takes the larger root of C i^2 + A i + D = 0, the balance of back EMF, resistive and reactive
// voltage against the bus voltage, but divides by sqrt(3) C instead of 2 C. At standstill e and x
// are 0: with Rm = 2, r is 3, and 240 V gives 480 / (1.732 x 3), about 92.4 A.
std::optional<float> LinearCurrentGivenMotor(float speed, const catalog::iLinearMotor &motor, float busVoltage)
{
    // Declared outside the try block so that the error report can show them; one not yet computed
    // appears as 0.
    float sngA = 0.0f;
    float sngB = 0.0f;
    float sngC = 0.0f;
    float sngD = 0.0f;
    try {
        // Electrical frequency: 1.6 m/s over 0.032 m per cycle is 50 cycles per second.
        const float f = ToSingle(speed / kMetresPerCycle);
        const float keOverRootTwo = ToSingle(motor.Ke() / kRootTwoAsWritten);
        const double e = double(speed) * keOverRootTwo;
        const double r = 1.5 * double(motor.Rm());
        const double x = kTwoPiAsWritten * f * double(motor.L()) / 1000.0;
        sngA = ToSingle(2.0 * r * e);
        sngB = ToSingle((r * e) * (r * e));
        sngC = ToSingle(r * r + x * x);
        sngD = ToSingle(e * e - double(busVoltage) * busVoltage);
        if (sngC == 0.0f)
            return 0.0f;
        const float discriminant = ToSingle(double(sngB) - double(sngD) * sngC);
        if (discriminant <= 0.0f)
            return 0.0f;
        const float current = ToSingle(
            CheckedMath::Div(2.0 * std::sqrt(double(discriminant)) - sngA, std::pow(3.0, 0.5) * sngC));
        // Once the back EMF exceeds the bus voltage, sngD is positive and twice the root falls
        // below sngA, so the quotient turns negative; the motor can then draw nothing.
        return current < 0.0f ? 0.0f : current;
    } catch (const errors::AppError &e) {
        const QString lineBreak = QStringLiteral("\n");
        errors::ErrorReport(e.Number(),
                            e.Description() + lineBreak + QStringLiteral("sngA = ") + SingleText(sngA) + lineBreak +
                                QStringLiteral("sngB = ") + SingleText(sngB) + lineBreak + QStringLiteral("sngC = ") +
                                SingleText(sngC) + lineBreak + QStringLiteral("sngD = ") + SingleText(sngD) + lineBreak,
                            QStringLiteral("LinearCurrentGivenMotor"));
        return std::nullopt;
    }
}

std::unique_ptr<catalog::PerformanceCurve> LinearCurveCalculate(float speedStep, float busVoltage,
                                                                const catalog::iLinearMotor &motor, float currentLimit,
                                                                bool peak)
{
    // A step that does not move the speed would walk forever. A step that moves the last speed below the
    // top speed moves every smaller one too.
    const float lastBelowTop = std::nextafter(kTopSpeed, 0.0f);
    // The negated comparison also refuses NaN. Floats just below 10 lie about 0.00000095 apart, so
    // a step of 0.0000001 rounds back to the same speed and is refused, while 0.001 passes.
    if (!(speedStep > 0.0f) || static_cast<float>(double(lastBelowTop) + speedStep) == lastBelowTop) {
        ReportStepThatDoesNotAdvance(speedStep);
        return nullptr;
    }

    auto curve = std::make_unique<catalog::PerformanceCurve>();
    float v = 0.0f;
    float force = 0.0f;
    Regime previous = Regime::None;
    bool saturationAdded = false;
    bool continuousAdded = false;
    while (v < kTopSpeed) {
        const StepForce step = ForceAt(v, busVoltage, motor, currentLimit, peak);
        // Each of these two events is recorded once per curve, at the first speed where it is
        // seen, even if the regime does not change there.
        const bool saturationSeen = step.saturated && !saturationAdded;
        const bool continuousSeen = step.atContinuous && !continuousAdded;
        force = ToSingle(double(step.current) * step.forceConstant);
        if (step.regime != previous || saturationSeen || continuousSeen) {
            AddPoint(*curve, v, force);
            saturationAdded = saturationAdded || saturationSeen;
            continuousAdded = continuousAdded || continuousSeen;
        }
        previous = step.regime;
        // Advanced before the zero-force test, so a walk that ends at zero force leaves v one step
        // beyond it: force 0 at 4.000 puts the closing points at 4.001. The sum is rounded to
        // float just as in the check of the step above.
        v = ToSingle(double(v) + speedStep);
        if (force == 0.0f)
            break;
    }
    // The walk ended by reaching the top speed, and accumulated rounding may have carried v past
    // it.
    if (force != 0.0f)
        v = kTopSpeed;
    const StepForce end = ForceAt(v, busVoltage, motor, currentLimit, peak);
    AddPoint(*curve, v, ToSingle(double(end.current) * end.forceConstant));
    // A second point at the same speed drops the curve to zero force.
    AddPoint(*curve, v, 0.0f);
    return curve;
}

bool LinearSystemCurvesSave(std::int32_t systemId, const QString &procedure)
{
    try {
        database::SharedDatabases &shared = Databases();
        if (!shared.tblSystems || !shared.tblPeakCurves || !shared.tblContinuousCurves)
            throw errors::AppError(ErrorNumbers::ObjectNotSet, QStringLiteral("The catalog is not open."));
        catalog::DriveSystem system;
        system.setSystemID(systemId);
        // The order matters: the motor and drive are looked at only after the system row has been
        // loaded.
        if (!system.DataGet(*shared.tblSystems) || !system.DriveMotor() || !system.DriveAmp())
            throw errors::AppError(dao::Err::NoCurrentRecord,
                                   QStringLiteral("The curves of system %1 were not computed: the system could not be "
                                                  "loaded with its motor and drive.")
                                       .arg(systemId));
        const catalog::iLinearMotor &motor = *system.DriveMotor();
        const catalog::Amp &drive = *system.DriveAmp();
        const float peakCurrent = std::min(drive.Ip(), motor.Ip());
        const float continuousCurrent = std::min(drive.Ic(), motor.Ic());

        auto peak = LinearCurveCalculate(kEditorSpeedStep, kEditorBusVoltage, motor, peakCurrent, true);
        if (!peak)
            return false;
        // The calculation leaves SystemID at 0, so it has to be set before saving.
        peak->setSystemID(systemId);
        if (!peak->Save(*shared.tblPeakCurves))
            return false;
        // The peak curve is already saved here and stays so if the continuous one fails.
        auto continuous = LinearCurveCalculate(kEditorSpeedStep, kEditorBusVoltage, motor, continuousCurrent, false);
        if (!continuous)
            return false;
        continuous->setSystemID(systemId);
        return continuous->Save(*shared.tblContinuousCurves);
    } catch (...) {
        errors::ReportCurrentException(procedure);
        return false;
    }
}

} // namespace engineering

/*
 * Runs single calculations and curve lookups for callers that have one catalog system in hand.
 * Each row calculation builds a new SystemCalculator, which reads the mechanism parts it is told
 * to, either the profile or the stored load, and passes the caller's recordset on to it. Errors
 * take one of two routes: the servo, gearmotor, linear and actuator calculations and the step
 * curve lookup let them reach the caller, while the others report them through errors::Guard and
 * return a fallback value.
 */
#include "search/SingleSystemProcedures.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "search/CurveRows.h"
#include "search/SearchChoices.h"
#include "search/SystemCalculations.h"

namespace search {

namespace {

using engineering::row_values::Shared;

// The public calculations read the mechanism for their one row.
SystemCalculator ForOneRow(MechanismParts parts) { return SystemCalculator(parts, CalcSetting::SingleRow); }

// A step calculation that traps its own failures: reported under its name, answered as not written.
template <typename Body>
CalcOutcome TrappedStep(const QString &procedure, Body body)
{
    CalcOutcome outcome;
    // The body may fail halfway, so a trapped failure answers with a fresh outcome, and the caller
    // sees a row that was not written.
    if (!errors::Guard(procedure, [&] { outcome = body(); }))
        return CalcOutcome{};
    return outcome;
}

// A curve lookup that reports its failures under its own name and then gives 0.
template <typename Body>
float TrappedCurve(const QString &procedure, Body body)
{
    float value = 0.0f;
    // The fallback equals the value of a speed outside the curve, so a caller cannot tell a
    // failure from an off-curve speed by the result alone.
    if (!errors::Guard(procedure, [&] { value = body(); }))
        return 0.0f;
    return value;
}

} // namespace

CalcOutcome ServoComplexCalculate(dao::Recordset &rs, bool resolver, bool brake, bool shaftSeal,
                                  std::optional<int> feedbackCode)
{
    return ForOneRow(MechanismParts::Profile).ServoComplex(rs, {resolver, brake, shaftSeal, feedbackCode});
}

CalcOutcome GearmotorComplexCalculate(dao::Recordset &rs, bool resolver, bool brake, bool shaftSeal,
                                      std::optional<int> feedbackCode)
{
    return ForOneRow(MechanismParts::Profile).GearmotorComplex(rs, {resolver, brake, shaftSeal, feedbackCode});
}

// Reads the stored load instead of the profile, so it also serves a mechanism that has none.
// Resolver and shaft seal are not asked for here.
CalcOutcome ServoSimpleCalculate(dao::Recordset &rs, bool brake, std::optional<int> feedbackCode)
{
    return ForOneRow(MechanismParts::StoredLoad).ServoSimple(rs, brake, feedbackCode);
}

CalcOutcome LinearComplexCalculate(dao::Recordset &rs, bool store)
{
    return ForOneRow(MechanismParts::Profile).LinearComplex(rs, store);
}

CalcOutcome ActuatorSearchCalculate(bool brakeDuringDwell, dao::Recordset &rs, bool store)
{
    return ForOneRow(MechanismParts::Profile).Actuator(rs, brakeDuringDwell, store);
}

CalcOutcome StepComplexCalculate(dao::Recordset &rs)
{
    // The calculator is built inside the trapped body, so a failure while reading the mechanism is
    // reported under this name too, not only one in the calculation.
    return TrappedStep(QStringLiteral("StepComplexCalculate in SearchCode"),
                       [&] { return ForOneRow(MechanismParts::Profile).StepComplex(rs); });
}

CalcOutcome StepSimpleCalculate(dao::Recordset &rs)
{
    return TrappedStep(QStringLiteral("StepSimpleCalculate in ") + QStringLiteral("SearchCode"),
                       [&] { return ForOneRow(MechanismParts::StoredLoad).StepSimple(rs); });
}

CalcOutcome StepSimpleDirectEntryCalculate(dao::Recordset &rs) { return StepSimpleCalculate(rs); }

float NTContCurveInterpolate(std::int32_t systemId, float speed, const QString &speedUnits, const QString &torqueUnits)
{
    return TrappedCurve(QStringLiteral("NTContCurveInterpolate"), [&] {
        // The table is fetched inside the lambda so that a failure to reach it is trapped along
        // with a failed read or interpolation.
        return ReadSystemCurve(Shared(Databases().tblContinuousCurves), systemId, speedUnits, torqueUnits)
            .ValueAt(speed);
    });
}

float NTPeakCurveInterpolate(std::int32_t systemId, float speed, const QString &speedUnits, const QString &torqueUnits)
{
    return TrappedCurve(QStringLiteral("NTPeakCurveInterpolate"), [&] {
        return ReadSystemCurve(Shared(Databases().tblPeakCurves), systemId, speedUnits, torqueUnits).ValueAt(speed);
    });
}

float NTAltTempCurveInterpolate(std::int32_t systemId, float speed, const QString &speedUnits,
                                const QString &torqueUnitsWanted, std::int32_t altTemp)
{
    return TrappedCurve(QStringLiteral("NTAltTempCurveInterpolate"), [&] {
        // Takes the database and not an open table, unlike the two lookups above, and altTemp
        // selects the curve together with the system.
        return ReadAltTempCurve(Shared(Databases().dbSystems), systemId, altTemp, speedUnits, torqueUnitsWanted)
            .ValueAt(speed);
    });
}

float NTStepCurveInterpolate(std::int32_t systemId, float speed, const QString &speedUnits, const QString &torqueUnits)
{
    // Without a trap, an error here reaches the caller, who must handle it; a returned 0 therefore
    // never stands for a failure.
    return ReadStepCurve(Shared(Databases().tblStepCurves), systemId, speedUnits, torqueUnits).ValueAt(speed);
}

float StepMaxSpeedAvailable(std::int32_t systemId)
{
    // Remains the answer when the guarded body fails before its last assignment, which keeps a
    // failure apart from a real speed.
    float speed = -1.0f;
    errors::Guard(QStringLiteral("StepMaxSpeedAvailable"), [&] {
        const std::optional<float> highest = HighestStepSpeed(systemId);
        // Thrown inside the guard on purpose: a system without curve rows is reported like any
        // other failure and does not raise an error to the caller.
        if (!highest)
            throw errors::AppError(3021, QStringLiteral("No current record"));
        speed = *highest;
    });
    return speed;
}

float DeratingCalculate(std::int32_t systemId, bool brake, bool /*feedbackFilterActive*/, int feedbackCode)
{
    // A trapped failure gives a derating of 0, the same answer as for a system or motor that is
    // not found.
    return TrappedCurve(QStringLiteral("DeratingCalculate"),
                        [&] { return SystemMotorDerating(systemId, brake, feedbackCode); });
}

} // namespace search

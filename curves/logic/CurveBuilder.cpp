/*
 * Turns the stored speed-torque curves of a motor and drive into speed-force curves for a screw
 * mechanism and saves the final pair. A catalog row becomes ScrewData, whose two factors convert
 * speed and torque; the converted curves are derated, limit curves are sized from them, and the
 * torque, thrust and speed limits then run in that order, each on the result of the one before.
 * The actuator or slide table must stand on the wanted row before its data are read. Saving works
 * on the resultant pair alone.
 */
#include "curves/logic/CurveBuilder.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "curves/logic/CurveLimits.h"
#include "curves/logic/CurveSets.h"
#include "curves/logic/LinearCurveUnits.h"

#include <cmath>

namespace curves {
namespace {

constexpr double kPi = 3.1415927;
// Fifteen points make fourteen equal steps, hence the divisor kLimitPoints - 1 below.
constexpr int kLimitPoints = 15;

// The matching system's curve turned into thrust over linear speed.
catalog::PerfCurve ForceCurve(dao::Recordset &table, std::int32_t systemId, std::int32_t setNumber,
                              const ScrewData &screw)
{
    // A point without a speed or a torque is refused: read as 0, it would be stored as a force of 0.
    const catalog::PerfCurve stored = LoadedCurve(table, systemId, setNumber, PointWithoutValue::Refused);
    const double s = SpeedFactor(screw);
    const double f = ForceFactor(screw);
    catalog::PerfCurve curve;
    curve.setSystemID(systemId);
    curve.setSetNumber(setNumber);
    for (const auto &p : stored) {
        const double rpm = units::ValueConvert(p->sngSpeed(), p->sngSpeedUnits(), QStringLiteral("RPM"));
        const double torque = units::ValueConvert(p->sngTorque(), p->sngTorqueUnits(), QStringLiteral("N-m"));
        // Friction is taken off at the motor, before the force factor applies. A torque below the
        // friction gives a negative force, which the next line stores as 0.
        const float force = CheckedMath::ToSingle((torque - screw.tqFrict) * f);
        AddPoint(curve, CheckedMath::ToSingle(rpm / 60.0 * s), kMmS, force < 0 ? 0.0f : force, kN);
    }
    return curve;
}

// Changes the points in place, so the curve passed in must not be one whose full forces are still
// needed.
void Derated(catalog::PerfCurve &curve, float factor)
{
    for (const auto &p : curve)
        p->setSngTorque(CheckedMath::ToSingle(double(p->sngTorque()) * factor));
}

// A limit operation reports its own failure; the build goes on with what it wrote.
template <typename Operation>
void Limit(const char *procedure, Operation operation)
{
    // Whatever is thrown stops here. Points already written stay in the output, so the next limit
    // may work on a shortened or empty curve.
    try {
        operation();
    } catch (...) {
        errors::ReportCurrentException(QString::fromLatin1(procedure));
    }
}

} // namespace

float DefaultScrewEfficiency(const QString &screwType)
{
    // The comparison is case-sensitive: "Lead Screw" gets 0.9.
    return screwType == QStringLiteral("lead screw") ? 0.4f : 0.9f;
}

ScrewData ReadScrewData(const QString &generatingType)
{
    using engineering::row_values::Single;
    using engineering::row_values::Text;
    // A type other than "ACTUATOR" reads from the slides table, an unknown one included.
    const bool actuator = generatingType == kGeneratingActuator;
    dao::Recordset &row = actuator ? *Databases().tblActuators : *Databases().tblSlides;
    ScrewData screw;
    screw.lead = Single(row, "sngLead", 16);
    screw.ratio = Single(row, "sngRatio", 1);
    screw.effReducer = Single(row, "sngEffReducer", 1);
    screw.screwType = Text(row, "strScrewType", QStringLiteral("lead screw"));
    // The screw type has to be read first, because the default efficiency depends on it.
    screw.effScrew = Single(row, "sngEffScrew", DefaultScrewEfficiency(screw.screwType));
    screw.tqFrict = Single(row, "sngTqFrict", 0);
    screw.thrustDerate = Single(row, "sngThrustDerate", 1);
    screw.tqCoeff = Single(row, "sngTqCoeff", 0);
    screw.tqExp = Single(row, "sngTqExp", -1);
    screw.maxTorque = Single(row, "sngMaxTorque", 0);
    screw.thrustLimit = Single(row, "sngThrustLimit", 0);
    screw.maxSpeed = Single(row, actuator ? "sngActuatorMaxSpeed" : "sngSlideMaxSpeed", 0);
    screw.km25Load = Single(row, "sng25kmLoad", 0);
    return screw;
}

// A lead of 16 mm and a ratio of 2 give 8 mm per motor revolution, so 3000 RPM, or 50 revolutions
// a second, becomes 400 mm/s.
float SpeedFactor(const ScrewData &screw) { return CheckedMath::ToSingle(CheckedMath::Div(screw.lead, screw.ratio)); }

float ForceFactor(const ScrewData &screw)
{
    // Work per screw revolution equals force times lead, and the 1000 takes the lead from mm to m.
    // With lead 16, ratio 1, reducer efficiency 1 and screw efficiency 0.4 this gives about 157 N
    // per N-m.
    return CheckedMath::ToSingle(CheckedMath::Div(2.0 * (double(screw.effReducer) * screw.ratio) * kPi, screw.lead) *
                                 1000.0 * screw.effScrew);
}

BuilderCurves GenerateBuilderCurves(std::int32_t matchingSystemId, const ScrewData &screw)
{
    const double s = SpeedFactor(screw);
    const double f = ForceFactor(screw);
    // A maximum torque of 0 gives 0 here, which switches the cap in the torque limit loop off.
    const double maxTorqueThrust = f * screw.maxTorque;

    auto &d = Databases();
    BuilderCurves c;
    c.matchingSystemId = matchingSystemId;
    c.baseContinuous = ForceCurve(*d.tblContinuousCurves, matchingSystemId, 1, screw);
    c.basePeak = ForceCurve(*d.tblPeakCurves, matchingSystemId, 2, screw);
    // Loaded a second time so that derating works on points separate from those of the base
    // curves.
    c.deratedContinuous = ForceCurve(*d.tblContinuousCurves, matchingSystemId, 1, screw);
    c.deratedPeak = ForceCurve(*d.tblPeakCurves, matchingSystemId, 2, screw);
    Derated(c.deratedContinuous, screw.thrustDerate);
    Derated(c.deratedPeak, screw.thrustDerate);

    const float continuousTop = c.deratedContinuous.MaxSpeed(kMmS);
    const float peakTop = c.deratedPeak.MaxSpeed(kMmS);
    // The limits reach to the faster of the two curves, so one set of limits serves both.
    const float top = continuousTop > peakTop ? continuousTop : peakTop;

    const double topRpm = CheckedMath::Div(top, s) * 60.0;
    c.torqueLimit.setSetNumber(3);
    for (int i = 0; i < kLimitPoints; ++i) {
        // The steps are in motor RPM: a top of 3000 RPM gives points about 214 RPM apart, from 0
        // to 3000.
        const double n = topRpm / (kLimitPoints - 1) * i;
        double r = n / 60.0;
        // A speed of 0 raised to a negative exponent would be infinite. Only the power uses the
        // 0.1; the point itself is still stored at speed 0.
        if (r == 0.0)
            r = 0.1;
        const float torqueOzIn = CheckedMath::ToSingle(CheckedMath::Finite(std::pow(r, double(screw.tqExp))) *
                                                       screw.tqCoeff);
        const double torque = units::ValueConvert(torqueOzIn, QStringLiteral("oz-in"), QStringLiteral("N-m"));
        double force = f * torque;
        // A force of 0, as from a torque coefficient of 0, becomes the flat maximum-torque line.
        // With no maximum torque either, every point stays 0, which the envelope takes as no
        // limit.
        if (maxTorqueThrust > 0 && (force > maxTorqueThrust || force == 0.0))
            force = maxTorqueThrust;
        AddPoint(c.torqueLimit, CheckedMath::ToSingle(n * s / 60.0), kMmS, CheckedMath::ToSingle(force), kN);
    }

    c.thrustLimit.setSetNumber(4);
    AddPoint(c.thrustLimit, 0, kMmS, screw.thrustLimit, kN);
    AddPoint(c.thrustLimit, top, kMmS, screw.thrustLimit, kN);

    const float continuousForce = c.deratedContinuous.MaxForceOrTorque(kN);
    const float peakForce = c.deratedPeak.MaxForceOrTorque(kN);
    const float largestForce = continuousForce > peakForce ? continuousForce : peakForce;
    c.maxSpeedLimit.setSetNumber(5);
    // One point at force 0 and the rest at the largest force form a vertical line as tall as the
    // higher derated curve, for the input to cross.
    AddPoint(c.maxSpeedLimit, screw.maxSpeed, kMmS, 0, kN);
    for (int i = 1; i < kLimitPoints; ++i)
        AddPoint(c.maxSpeedLimit, screw.maxSpeed, kMmS, largestForce, kN);

    c.km25Limit.setSetNumber(6);
    AddPoint(c.km25Limit, 0, kMmS, screw.km25Load, kN);
    for (int i = 1; i < kLimitPoints; ++i)
        AddPoint(c.km25Limit, top, kMmS, screw.km25Load, kN);

    c.resultantContinuous.setSetNumber(1);
    c.resultantPeak.setSetNumber(2);
    c.torqueLimitedContinuous.setSetNumber(1);
    c.torqueLimitedPeak.setSetNumber(2);
    // Every limit reads the output of the previous one, so these calls cannot be reordered without
    // changing their arguments too.
    Limit("ApplyTorqueLimitToCurves",
          [&] { ApplyLowerEnvelope(c.deratedContinuous, c.torqueLimitedContinuous, c.torqueLimit); });
    Limit("ApplyTorqueLimitToCurves", [&] { ApplyLowerEnvelope(c.deratedPeak, c.torqueLimitedPeak, c.torqueLimit); });
    Limit("ApplyThrustLimitToCurves",
          [&] { ApplyLowerEnvelope(c.torqueLimitedContinuous, c.thrustLimitedContinuous, c.thrustLimit); });
    Limit("ApplyThrustLimitToCurves",
          [&] { ApplyLowerEnvelope(c.torqueLimitedPeak, c.thrustLimitedPeak, c.thrustLimit); });
    // The speed cut can leave several points at one speed, forming a vertical drop; it therefore
    // follows the merges, which step through ascending speeds.
    Limit("ApplySpeedLimitToCurves",
          [&] { ApplySpeedLimit(c.thrustLimitedContinuous, c.resultantContinuous, c.maxSpeedLimit); });
    Limit("ApplySpeedLimitToCurves", [&] { ApplySpeedLimit(c.thrustLimitedPeak, c.resultantPeak, c.maxSpeedLimit); });
    return c;
}

bool SaveResultantCurves(BuilderCurves &curves, std::int32_t systemId)
{
    curves.resultantContinuous.setSystemID(systemId);
    curves.resultantPeak.setSystemID(systemId);
    // Both curves are cleaned before the transaction opens, and they stay changed for the caller
    // even when the save fails later.
    if (!curves.resultantContinuous.ClearDuplicates() || !curves.resultantPeak.ClearDuplicates())
        return false;
    auto &d = Databases();
    dao::Transaction transaction(d.tblContinuousCurves->Database());
    // Returning without Commit drops both writes, so a failure on the peak curve also undoes the
    // continuous rows already written.
    if (!curves.resultantContinuous.DataWrite(*d.tblContinuousCurves) ||
        !curves.resultantPeak.DataWrite(*d.tblPeakCurves))
        return false;
    transaction.Commit();
    return true;
}

} // namespace curves

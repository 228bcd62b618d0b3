/*
 * Computes a servo system's peak speed-torque curve and stores it as rows of tblPeakCurves.
 * ReadConstants looks up the system, its motor and its drive; Compute then steps through the
 * speeds, turns a voltage-limited and capped current into a cold and a hot torque, and keeps the
 * smaller. BrushlessCurveCompute holds the finished points in memory before it writes the first
 * row, and PeakCurveRecompute wraps clearing and computing in one transaction. The formulas raise
 * errors; the database entry points and the wrappers named after the formulas catch and report
 * them.
 */
#include "curves/logic/PeakCurve.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Transaction.h"
#include "database/Databases.h"
#include "catalog/CurveTable.h"
#include "catalog/SavedPosition.h"

#include <cmath>
#include <optional>

namespace curves {
namespace {

constexpr double kPi = 3.1415927;
constexpr double kSpeedMargin = 1.02;
constexpr double kTorqueFactor = 0.98;
constexpr double kHotResistance = 1.4;
constexpr double kColdMagnet = 1.065;
const double kSqrt3 = std::sqrt(3.0);

// Solves A I^2 + B I + C = 0 for the current, with the speed raised by 2 %. At standstill emf and
// b are 0, which leaves (V / sqrt 2) / a: a bus voltage of 300 and a resistance of 2 give 212.13 /
// 1.732 = 122.5.
float Current(double busVoltage, double kb, double speed, double resistance, double inductance, std::int16_t poles)
{
    const double n = kSpeedMargin * speed;
    // Electrical angular speed: rpm to radians per second, times the pole pairs. A speed of 3000
    // with 4 poles gives n = 3060 and omega = 640.9.
    const double omega = 2.0 * kPi * n / 60.0 * (poles / 2.0);
    const double emf = n * kb / 1000.0;
    const double a = kSqrt3 * resistance / 2.0;
    const double b = kSqrt3 * inductance * omega / 2000.0;
    // A, B and C are rounded to single before the discriminant is formed; keeping them in double
    // can change the last digits of a curve.
    const double A = CheckedMath::ToSingle(a * a + b * b);
    const double B = CheckedMath::ToSingle(kSqrt3 * resistance * emf);
    const double halfRms = busVoltage / std::sqrt(2.0);
    const double C = CheckedMath::ToSingle(emf * emf - halfRms * halfRms);
    const double discriminant = B * B - 4.0 * A * C;
    if (discriminant < 0.0)
        return 0.0f; // above the speed the bus voltage can reach: no current
    return CheckedMath::ToSingle(CheckedMath::Div(-B + std::sqrt(discriminant), 2.0 * A));
}

// Falls linearly above the limit and joins the unsaturated case without a jump, since a ratio of 1
// gives 1. With a ktFactor of 1.2 and 1.5 times the limit, the result is 1.2 - 0.2 x 1.5 = 0.9.
double Saturation(float current, double ktFactor, double turnsPerCoil, double ampTurnsLimit)
{
    const float ampTurns = CheckedMath::ToSingle(current * turnsPerCoil);
    if (ampTurns <= ampTurnsLimit)
        return 1.0;
    return ktFactor - (ktFactor - 1.0) * CheckedMath::Div(ampTurns, ampTurnsLimit);
}

// Damping counts per 1000 rpm and takes the plain speed, without the 2 % margin of Current: 0.5 at
// 3000 gives 1.5, plus tf.
double Losses(double damping, double speed, double tf) { return damping * speed / 1000.0 + tf; }

// The smallest of the three currents wins: 122.5 with a drive peak of 60 and a motor peak of 45
// gives 45.
float LimitedCurrent(float current, const Constants &c)
{
    if (current > c.dp)
        current = c.dp;
    if (current > c.ip)
        current = c.ip;
    return current;
}

} // namespace

float HotCurrent(float busVoltage, float kb, float speed, float resistance, float inductance, std::int16_t poles)
{
    return Current(busVoltage, kb, speed, kHotResistance * resistance, inductance, poles);
}

float ColdCurrent(float busVoltage, float kb, float speed, float resistance, float inductance, std::int16_t poles)
{
    // The factor that divides Kb here also multiplies the torque in ColdTorque, so a change to
    // kColdMagnet moves both.
    return Current(busVoltage, kb / kColdMagnet, speed, resistance, inductance, poles);
}

float HotTorque(float kt, float current, float ktFactor, float tf, float damping, float turnsPerCoil, float speed,
                float ampTurnsLimit)
{
    const double f = Saturation(current, ktFactor, turnsPerCoil, ampTurnsLimit);
    // The cast makes the whole product run in double; current * kt alone would be rounded to
    // single first.
    return CheckedMath::ToSingle(double(current) * kt * f * kTorqueFactor - Losses(damping, speed, tf));
}

float ColdTorque(float kt, float current, float ktFactor, float tf, float damping, float turnsPerCoil, float speed,
                 float ampTurnsLimit)
{
    const double f = Saturation(current, ktFactor, turnsPerCoil, ampTurnsLimit);
    return CheckedMath::ToSingle(f * current * kt * kColdMagnet * kTorqueFactor - Losses(damping, speed, tf));
}

// Repeats the stepping of Compute without the formulas, so a change to one loop must be made in
// the other. With nMax 1000 and step 300 the speeds are 0, 300, 600, 900 and 1000, and the closing
// point makes 6. The negated test also turns away a NaN step.
int RowCount(float nMax, float speedStep)
{
    if (!(speedStep > 0.0f))
        return 0;
    int rows = 0;
    float n = 0.0f;
    for (;;) {
        ++rows;
        if (n == nMax)
            break;
        // Stops a tiny step early. Reaching nMax exactly on the 100th point gives 101 as well, so
        // at most 99 computed points fit beside the closing one.
        if (rows >= kMaxPoints)
            return kMaxPoints + 1;
        const float next = n + speedStep;
        if (next == n)
            return kMaxPoints + 1; // the running sum no longer grows: endless at this step
        n = next > nMax ? nMax : next;
    }
    return rows + 1;
}

// Sets no upper limit on the number of points; BrushlessCurveCompute asks RowCount first.
std::vector<Point> Compute(const Constants &c, float busVoltage, float speedStep)
{
    if (!(speedStep > 0.0f))
        throw errors::AppError(ErrorNumbers::InvalidProcedureCall,
                               QStringLiteral("The speed step must be greater than 0."));
    std::vector<Point> points;
    float n = 0.0f;
    for (;;) {
        // Names the formula being run, so that the catch below can add it and the speed to the
        // error while keeping its number.
        QString formula;
        try {
            formula = QStringLiteral("IColdMotor");
            const float ic = LimitedCurrent(ColdCurrent(busVoltage, c.kb, n, c.rm, c.inductance, c.poleCount), c);
            formula = QStringLiteral("TqColdMotor");
            const float tc = ColdTorque(c.kt, ic, c.ktFactor, c.tf, c.damping, c.turnsPerCoil, n, c.ampTurnsLimit);
            formula = QStringLiteral("IHotMotor");
            const float ih = LimitedCurrent(HotCurrent(busVoltage, c.kb, n, c.rm, c.inductance, c.poleCount), c);
            formula = QStringLiteral("TqHotMotor");
            const float th = HotTorque(c.kt, ih, c.ktFactor, c.tf, c.damping, c.turnsPerCoil, n, c.ampTurnsLimit);
            points.push_back({tc <= th ? tc : th, n});
        } catch (const errors::AppError &e) {
            throw errors::AppError(
                e.Number(), errors::WithStage(e.Description(), QStringLiteral("%1 at speed %2").arg(formula).arg(n)));
        }
        // Exact comparison is enough here, because the last step assigns nMax itself instead of a
        // sum that might miss it.
        if (n == c.nMax)
            break;
        // In single precision a small step can vanish in rounding, as 16777216 + 1 gives 16777216;
        // without the check below the loop would never end.
        const float next = n + speedStep;
        if (next == n)
            throw errors::AppError(ErrorNumbers::InvalidProcedureCall,
                                   QStringLiteral("The speed step is too small to reach the maximum speed."));
        n = next > c.nMax ? c.nMax : next;
    }
    // The last computed point is at nMax too, so the curve ends in a vertical drop to torque 0.
    points.push_back({0.0f, c.nMax});
    return points;
}

} // namespace curves

namespace curves {
namespace {

// The report must be made inside the catch, while the exception is still the current one.
template <typename F>
float Reported(const char *procedure, F formula)
{
    try {
        return formula();
    } catch (...) {
        errors::ReportCurrentException(QString::fromLatin1(procedure));
        return 0.0f;
    }
}

// A step of 0 or less, and a step that gives more points than a chart draws.
texts::Notice StepRefusal(int text) { return texts::TableNotice(text, 2566, ui::Icon::Exclamation); }

std::optional<texts::Notice> StepRefused(float speedStep)
{
    // A NaN step fails this comparison and is refused as well.
    if (speedStep > 0.0f)
        return std::nullopt;
    return StepRefusal(2688);
}

// The system's motor and drive figures; none when the system, its motor or its drive is not found.
std::optional<curves::Constants> ReadConstants(std::int32_t systemId)
{
    // Changes the index and current row of three shared recordsets, so the caller must hold their
    // positions.
    auto &d = Databases();
    dao::Recordset &systems = *d.tblSystems;
    systems.SetIndex(QStringLiteral("Primary"));
    systems.Seek(QStringLiteral("="), {systemId});
    if (systems.NoMatch())
        return std::nullopt;
    const std::int32_t motorId = dao::ToLong(systems.Get(QStringLiteral("MotorID")));
    const std::int32_t ampId = dao::ToLong(systems.Get(QStringLiteral("AmpID")));
    dao::Recordset &motors = *d.tblMotors;
    motors.SetIndex(QStringLiteral("MotorID"));
    motors.Seek(QStringLiteral("="), {motorId});
    if (motors.NoMatch())
        return std::nullopt;
    dao::Recordset &amps = *d.tblAmps;
    amps.SetIndex(QStringLiteral("AmpID"));
    amps.Seek(QStringLiteral("="), {ampId});
    if (amps.NoMatch())
        return std::nullopt;

    // Reads the motor row found above; motors must not be moved until the last figure is taken.
    const auto motor = [&](const char *field) { return dao::ToSingle(motors.Get(QString::fromLatin1(field))); };
    curves::Constants c;
    c.ip = motor("sngIp");
    c.dp = dao::ToSingle(amps.Get(QStringLiteral("sngDp")));
    c.kb = motor("sngKb");
    c.rm = motor("sngRm");
    c.inductance = motor("sngInductance");
    c.poleCount = dao::ToInteger(motors.Get(QStringLiteral("intPoleCount")));
    c.kt = motor("sngKt");
    c.ktFactor = motor("sngKtFactor");
    c.tf = motor("sngTf");
    c.damping = motor("sngDamping");
    c.ampTurnsLimit = motor("sngAmpTurnsLimit");
    c.turnsPerCoil = motor("sngTurnsPerCoil");
    c.nMax = motor("sngNMax");
    return c;
}

} // namespace

float IHotMotor(float busVoltage, float kb, float speed, float resistance, float inductance, std::int16_t poles)
{
    // Gives the current before the motor and drive caps, which only Compute applies. Compute calls
    // the raising formulas instead of these wrappers, so a failure stops the curve rather than
    // entering it as 0.
    return Reported("IHotMotor",
                    [&] { return curves::HotCurrent(busVoltage, kb, speed, resistance, inductance, poles); });
}

float IColdMotor(float busVoltage, float kb, float speed, float resistance, float inductance, std::int16_t poles)
{
    return Reported("IColdMotor",
                    [&] { return curves::ColdCurrent(busVoltage, kb, speed, resistance, inductance, poles); });
}

float TqHotMotor(float kt, float current, float ktFactor, float tf, float damping, float turnsPerCoil, float speed,
                 float ampTurnsLimit)
{
    return Reported("TqHotMotor", [&] {
        return curves::HotTorque(kt, current, ktFactor, tf, damping, turnsPerCoil, speed, ampTurnsLimit);
    });
}

float TqColdMotor(float kt, float current, float ktFactor, float tf, float damping, float turnsPerCoil, float speed,
                  float ampTurnsLimit)
{
    return Reported("TqColdMotor", [&] {
        return curves::ColdTorque(kt, current, ktFactor, tf, damping, turnsPerCoil, speed, ampTurnsLimit);
    });
}

CurveOutcome BrushlessCurveCompute(std::int32_t systemId, float busVoltage, float speedStep)
{
    if (auto refusal = StepRefused(speedStep))
        return {false, std::move(refusal)};
    try {
        auto &d = Databases();
        std::vector<curves::Point> points;
        {
            // Must exist before ReadConstants moves the recordsets; the block puts them back
            // before any row is written, on the early returns too.
            catalog::KeptPosition systems(*d.tblSystems), motors(*d.tblMotors), amps(*d.tblAmps);
            const std::optional<curves::Constants> constants = ReadConstants(systemId);
            if (!constants)
                return {};
            if (curves::RowCount(constants->nMax, speedStep) > curves::kMaxPoints)
                return {false, StepRefusal(2689)};
            points = curves::Compute(*constants, busVoltage, speedStep);
        }
        // This local hides the namespace name for plain use, but curves::Point still resolves,
        // since lookup before :: ignores variables.
        dao::Recordset &curves = *d.tblPeakCurves;
        // An exception before Commit leaves the transaction uncommitted, and the rows added so far
        // are undone.
        catalog::SaveTransaction transaction(curves);
        for (const curves::Point &point : points) {
            curves.AddNew();
            curves.Set(QStringLiteral("SystemID"), systemId);
            curves.Set(QStringLiteral("sngTorque"), point.torque);
            curves.Set(QStringLiteral("sngSpeed"), point.speed);
            curves.Set(QStringLiteral("sngTorqueUnits"), curves::kTorqueUnits);
            curves.Set(QStringLiteral("sngSpeedUnits"), curves::kSpeedUnits);
            curves.Update();
        }
        transaction.Commit();
        return {true, std::nullopt};
    } catch (...) {
        // The failure may have come between AddNew and Update; the half-filled row is dropped so
        // that the shared recordset is not left in edit mode.
        if (Databases().tblPeakCurves && Databases().tblPeakCurves->EditMode() != dao::EditMode::None)
            Databases().tblPeakCurves->CancelUpdate();
        errors::ReportCurrentException(QStringLiteral("BrushlessCurveCompute"));
        return {};
    }
}

bool PeakCurveClear(std::int32_t systemId)
{
    try {
        dao::Recordset &curves = *Databases().tblPeakCurves;
        // Declared before the transaction and so destroyed after it: the position goes back once
        // the transaction has ended.
        catalog::KeptPosition index(curves);
        catalog::SaveTransaction transaction(curves);
        curves.SetIndex(QStringLiteral("SystemID"));
        catalog::DeleteSystemRows(curves, systemId);
        transaction.Commit();
        return true;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("PeakCurveClear"));
        return false;
    }
}

CurveOutcome PeakCurveRecompute(std::int32_t systemId, float busVoltage, float speedStep)
{
    // Catches only a step of 0 or less. A step giving too many points is found after the clear,
    // and the rollback then brings the old rows back.
    if (auto refusal = StepRefused(speedStep))
        return {false, std::move(refusal)};
    try {
        dao::Transaction transaction(Databases().tblPeakCurves->Database());
        // PeakCurveClear has already reported its failure, so nothing is reported again here.
        if (!PeakCurveClear(systemId))
            return {};
        CurveOutcome computed = BrushlessCurveCompute(systemId, busVoltage, speedStep);
        if (!computed.stored)
            return computed; // rolled back: the stored curve stays
        transaction.Commit();
        return computed;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("PeakCurveRecompute"));
        return {};
    }
}

} // namespace curves

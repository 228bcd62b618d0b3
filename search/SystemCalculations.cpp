#include "search/SystemCalculations.h"

#include "common/errors/ErrorReport.h"
#include "common/texts/mdlInternational.h"
#include "database/Databases.h"
#include "engineering/DriveRequirements.h"
#include "engineering/LinearForces.h"
#include "engineering/RowValues.h"
#include "engineering/ScrewLimits.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "search/CurveRows.h"
#include "search/UnitCache.h"

namespace {

using namespace Equations::RowValues;

const QString kRpm = QStringLiteral("RPM");
const QString kNm = QStringLiteral("N-m");
const QString kMps = QStringLiteral("m/s");
const QString kNewton = QStringLiteral("N");

std::int32_t IdField(dao::Recordset &row, const char *field)
{
    const dao::Value v = row.Get(QLatin1String(field));
    return dao::IsNull(v) ? -1 : dao::ToLong(v);
}

// Keeps a shared recordset's index and current row across a lookup of its own.
class PlaceKept {
public:
    explicit PlaceKept(dao::Recordset &rs) : rs_(rs), index_(rs.Index())
    {
        if (!rs.Bof() && !rs.Eof() && !rs.NoMatch())
            bookmark_ = rs.Bookmark();
    }
    ~PlaceKept()
    {
        try {
            rs_.SetIndex(index_);
            if (bookmark_)
                rs_.SetBookmark(*bookmark_);
        } catch (...) {
            // The row was deleted meanwhile: the recordset stays where the lookup left it.
        }
    }
    PlaceKept(const PlaceKept &) = delete;
    PlaceKept &operator=(const PlaceKept &) = delete;

private:
    dao::Recordset &rs_;
    QString index_;
    std::optional<qint64> bookmark_;
};

// Seeks a shared recordset on its current index; true when the row was found.
bool SeekRow(dao::Recordset &table, std::int32_t id)
{
    table.Seek(QStringLiteral("="), {id});
    return !table.NoMatch();
}

void ReportNoStepCurve()
{
    mdlErrorHandling::ErrorReport(3021, QStringLiteral("No current record"), QStringLiteral("StepMaxSpeedAvailable"));
}

// "Error - motor not found for " and the system's name, titled "Database error".
void ShowMotorMissing(const QString &systemName)
{
    ui::MsgBox(mdlInternational::LoadLanguageString(2587) + systemName, ui::Buttons::OK,
               mdlInternational::LoadLanguageString(2593));
}

CalcOutcome Missing(RowProblem problem, const QString &systemName)
{
    CalcOutcome outcome;
    outcome.problem = problem;
    outcome.detail = systemName;
    return outcome;
}

CalcOutcome Written(bool curveMissing, const QString &systemName)
{
    CalcOutcome outcome;
    outcome.written = true;
    if (curveMissing) {
        outcome.problem = RowProblem::CurveMissing;
        outcome.detail = systemName;
    }
    return outcome;
}

ServoMotor ServoMotorOf(dao::Recordset &motor, dao::Recordset *drive, bool resolver, bool brake, bool shaftSeal,
                        std::optional<int> feedbackCode)
{
    ServoMotor m;
    m.inertia = Equations::MotorInertia(Single(motor, "sngJm", 0.0f), Single(motor, "sngResJ", 0.0f),
                                        Single(motor, "sngBrakeJ", 0.0f), resolver, brake);
    m.sealFriction = shaftSeal ? Single(motor, "sngStSlFric", 0.0f) : 0.0f;
    m.maxSpeed = Single(motor, "sngNMax", 0.0f);
    m.ratedPower = Single(motor, "sngRatedPower", 0.0f);
    const SearchChoices::MotorDeratings deratings{Single(motor, "sngBrakeDerate100C", 0.0f),
                                                  Single(motor, "sngEncodDerate100C", 0.0f),
                                                  Single(motor, "sngBrakeEncodDerate100C", 0.0f)};
    m.continuousDerating = SearchChoices::ContinuousDerating(brake, feedbackCode, deratings);
    m.winding = MotorWinding(motor);
    if (drive) {
        m.drive.continuousCurrent = Single(*drive, "sngDc", 0.0f);
        m.drive.peakCurrent = Single(*drive, "sngDp", 0.0f);
        if (!IsNull(*drive, "sngDpt"))
            m.drive.peakTime = Single(*drive, "sngDpt", 0.0f);
    }
    return m;
}

ServoCurves ServoCurvesOf(std::int32_t systemId)
{
    SharedDatabases &d = Databases();
    return {ReadSystemCurve(Shared(d.tblPeakCurves), systemId, kRpm, kNm),
            ReadSystemCurve(Shared(d.tblContinuousCurves), systemId, kRpm, kNm)};
}

LinearCurves LinearCurvesOf(std::int32_t systemId)
{
    SharedDatabases &d = Databases();
    return {ReadSystemCurve(Shared(d.tblPeakCurves), systemId, kMps, kNewton),
            ReadSystemCurve(Shared(d.tblContinuousCurves), systemId, kMps, kNewton)};
}

float MillimetresPerSecond(dao::Recordset &row, const char *field)
{
    return Single(row, field, 0.0f) / 1000.0f;
}

std::optional<float> OptionalSpeed(dao::Recordset &row, const char *field)
{
    const float speed = MillimetresPerSecond(row, field);
    if (speed == 0.0f)
        return std::nullopt;
    return speed;
}

// The cylinder of an electric-cylinder system: an Actuators row, or for rodless actuators and slides (no
// actuator id) the Slides row, whose columns carry the slide's own names.
struct CylinderRow {
    CylinderData data;
    bool found = false;
};

CylinderRow ReadCylinder(dao::Recordset &systemRow)
{
    SharedDatabases &d = Databases();
    const std::optional<float> volts =
        IsNull(systemRow, "SysVoltage") ? std::nullopt : std::optional<float>(Single(systemRow, "SysVoltage", 0.0f));
    CylinderRow cylinder;
    const std::int32_t actuatorId = IdField(systemRow, "lngActuatorID");
    const std::int32_t slideId = IdField(systemRow, "lngSlideID");
    if (actuatorId != -1 || slideId == -1) {
        dao::Recordset &a = Shared(d.tblActuators);
        if (!SeekRow(a, actuatorId))
            return cylinder;
        cylinder.data.inertia = Equations::ReadActuatorInertia();
        cylinder.data.screw = Equations::ReadActuatorScrew();
        cylinder.data.screwType = Text(a, "strScrewType", QStringLiteral("ballscrew"));
        cylinder.data.supplyMaxSpeed = SearchChoices::SupplyMaxSpeed(
            volts, {MillimetresPerSecond(a, "sngActuatorMaxSpeed_120V"), MillimetresPerSecond(a, "sngActuatorMaxSpeed_240V"),
                    MillimetresPerSecond(a, "sngActuatorMaxSpeed_400V"), MillimetresPerSecond(a, "sngActuatorMaxSpeed_480V")});
        cylinder.data.generalMaxSpeed = OptionalSpeed(a, "sngActuatorMaxSpeed");
        cylinder.data.rated25kmLoad = Single(a, "sng25kmLoad", 0.0f);
        cylinder.found = true;
        return cylinder;
    }
    dao::Recordset &s = Shared(d.tblSlides);
    if (!SeekRow(s, slideId))
        return cylinder;
    CylinderData &c = cylinder.data;
    c.inertia.baseModelInertia = Single(s, "sngBaseModelJ", 0.0f);
    c.inertia.inertiaPerMm = Single(s, "sngStrokeJAdder", 0.0f);
    c.inertia.loadInertiaDivisor = Single(s, "sngLoadJAdder", 0.0f);
    c.screw.limitSwitchAdderMm = Single(s, "sngLimitSWAdder", 0.0f);
    c.screw.pivotEndFactor = Single(s, "sngPivotEndFactor", 1.0f);
    c.screw.strokeDBAdderMm = Single(s, "sngStrokeDBAdder", 0.0f);
    c.screw.minLengthMm = Single(s, "sngSlideMinLength", 0.0f);
    c.screw.maxLengthMm = Single(s, "sngSlideMaxLength", 1000.0f);
    c.screw.lengthStepMm = Single(s, "sngSlideIncrLength", 1.0f);
    c.screw.strokeLimitMm = Single(s, "sngStrokeLimit", 9999.0f);
    c.screw.criticalSpeedFactor = Single(s, "sngCriticalNFactor", 0.0f);
    c.screw.columnLoadFactor = Single(s, "sngFixSFactor", 0.0f);
    c.screw.rootDiameterMm = Single(s, "sngRootDia", 0.0f);
    c.screw.threadLengthAddMm = Single(s, "sngThreadLengthAdd", 0.0f);
    c.screw.leadMmPerRev = Single(s, "sngLead", 0.0f);
    c.screwType = Text(s, "strScrewType", QStringLiteral("ballscrew"));
    c.supplyMaxSpeed = SearchChoices::SupplyMaxSpeed(
        volts, {MillimetresPerSecond(s, "sngSlideMaxSpeed_120V"), MillimetresPerSecond(s, "sngSlideMaxSpeed_240V"),
                MillimetresPerSecond(s, "sngSlideMaxSpeed_400V"), MillimetresPerSecond(s, "sngSlideMaxSpeed_480V")});
    c.generalMaxSpeed = OptionalSpeed(s, "sngSlideMaxSpeed");
    c.rated25kmLoad = Single(s, "sng25kmLoad", 0.0f);
    cylinder.found = true;
    return cylinder;
}

// The highest speed of a step curve, or -1 when it has no rows: reported as StepMaxSpeedAvailable's failure
// when asked (outside a search run, SearchChoices::ReportsMissingRowsByMessage).
float StepMaxSpeedOf(const SpeedCurve &curve, bool report)
{
    if (!curve.Empty())
        return curve.HighestSpeed();
    if (report)
        ReportNoStepCurve();
    return -1.0f;
}

float MarginSetting(const char *key, float defaultValue)
{
    return SearchChoices::MarginFromSetting(
        settings::GetSetting(QStringLiteral("Search Criteria"), QLatin1String(key)), defaultValue);
}

} // namespace

Equations::Winding MotorWinding(dao::Recordset &motor)
{
    Equations::Winding w;
    w.torqueConstant = Single(motor, "sngKt", 0.0f);
    w.resistance = Single(motor, "sngRm", 0.0f);
    w.heatFactor = Single(motor, "sngHeatF", 1.41f);
    return w;
}

ServoMargins ReadServoMargins()
{
    ServoMargins m;
    m.continuousTorque = MarginSetting("Servo Cont. Torque Margin", m.continuousTorque);
    m.peakTorque = MarginSetting("Servo Peak Torque Margin", m.peakTorque);
    m.speed = MarginSetting("Servo Speed Margin", m.speed);
    m.inertia = MarginSetting("Servo Inertia Margin", m.inertia);
    return m;
}

StepMargins ReadStepMargins()
{
    StepMargins m;
    m.torque = MarginSetting("Stepper Peak Torque", m.torque);
    m.speed = MarginSetting("Stepper Speed", m.speed);
    m.inertia = MarginSetting("Stepper Inertia", m.inertia);
    return m;
}

ActuatorMargins ReadActuatorMargins()
{
    ActuatorMargins m;
    m.continuousThrust = MarginSetting("Actuator Continuous Thrust", m.continuousThrust);
    m.peakThrust = MarginSetting("Actuator Peak Thrust", m.peakThrust);
    m.speed = MarginSetting("Actuator Speed", m.speed);
    return m;
}

float SystemMotorDerating(std::int32_t systemId, bool brake, std::optional<int> feedbackCode)
{
    SharedDatabases &d = Databases();
    dao::Recordset &systems = Shared(d.tblSystems);
    dao::Recordset &motors = Shared(d.tblMotors);
    PlaceKept keepSystems(systems);
    PlaceKept keepMotors(motors);
    systems.SetIndex(QStringLiteral("Primary"));
    if (!SeekRow(systems, systemId))
        return 0.0f;
    motors.SetIndex(QStringLiteral("MotorID"));
    if (!SeekRow(motors, IdField(systems, "MotorID")))
        return 0.0f;
    return ServoMotorOf(motors, nullptr, false, brake, false, feedbackCode).continuousDerating;
}

std::optional<float> HighestStepSpeed(std::int32_t systemId)
{
    dao::Recordset &curves = Shared(Databases().tblStepCurves);
    PlaceKept keep(curves);
    const SpeedCurve curve = ReadStepCurve(curves, systemId, kRpm, kNm);
    if (curve.Empty())
        return std::nullopt;
    return curve.HighestSpeed();
}

SystemCalculator::SystemCalculator(MechanismParts parts, CalcSetting setting)
    : mechanism_(ReadMechanism(parts)), setting_(setting), servoMargins_(ReadServoMargins()),
      stepMargins_(ReadStepMargins()), actuatorMargins_(ReadActuatorMargins())
{
}

CalcOutcome SystemCalculator::RotaryProfile(dao::Recordset &row, const ServoOptions &o, ServoColumns columns)
{
    SharedDatabases &d = Databases();
    const std::int32_t systemId = IdField(row, "SystemID");
    const QString name = Text(row, "SystemName", QString());
    dao::Recordset &motor = Shared(d.tblMotors);
    if (!SeekRow(motor, IdField(row, "MotorID")))
        return Missing(RowProblem::MotorMissing, name);
    dao::Recordset &drive = Shared(d.tblAmps);
    if (!SeekRow(drive, IdField(row, "AmpID")))
        return Missing(RowProblem::DriveMissing, name);

    const ServoMotor m = ServoMotorOf(motor, &drive, o.resolver, o.brake, o.shaftSeal, o.feedbackCode);
    const ServoCurves curves = ServoCurvesOf(systemId);
    const ServoResults results =
        columns == ServoColumns::Gearmotor
            ? EvaluateGearmotorProfile(mechanism_.profile, mechanism_.servo, m, curves, servoMargins_)
            : EvaluateServoProfile(mechanism_.profile, mechanism_.servo, m, curves, servoMargins_);
    WriteServoResults(row, results, columns);
    return Written(curves.peak.Empty() || curves.continuous.Empty(), name);
}

CalcOutcome SystemCalculator::ServoComplex(dao::Recordset &row, const ServoOptions &options)
{
    return RotaryProfile(row, options, ServoColumns::Servo);
}

CalcOutcome SystemCalculator::GearmotorComplex(dao::Recordset &row, const ServoOptions &options)
{
    return RotaryProfile(row, options, ServoColumns::Gearmotor);
}

CalcOutcome SystemCalculator::ServoSimple(dao::Recordset &row, bool brake, std::optional<int> feedbackCode)
{
    const std::int32_t systemId = IdField(row, "SystemID");
    const QString name = Text(row, "SystemName", QString());
    dao::Recordset &motor = Shared(Databases().tblMotors);
    if (!SeekRow(motor, IdField(row, "MotorID"))) {
        if (ShowsMessages())
            ShowMotorMissing(name);
        return Missing(RowProblem::MotorMissing, name);
    }
    // The brake and the feedback code only choose the derating here; the rotor alone is the motor's inertia.
    ServoMotor m = ServoMotorOf(motor, nullptr, false, brake, false, feedbackCode);
    m.inertia = Single(motor, "sngJm", 0.0f);
    const ServoCurves curves = ServoCurvesOf(systemId);
    WriteServoResults(row, EvaluateServoSimple(mechanism_.stored, m, curves, servoMargins_), ServoColumns::Servo);
    return Written(curves.peak.Empty() || curves.continuous.Empty(), name);
}

void SystemCalculator::StoreSegmentLoads(const std::vector<float> &loads, const QString &unit)
{
    if (!mechanism_.points)
        return;
    std::size_t i = 0;
    bool first = true;
    for (const ProfilePoints::Entry &entry : *mechanism_.points) {
        float load = 0.0f;
        if (!first && i < loads.size())
            load = loads[i++];
        first = false;
        entry.point->setSngTqRequired(load);
        entry.point->setStrTqRequiredUnits(unit);
    }
    mechanism_.points->Save();  // a failure is reported by Save and leaves the stored points as they were
}

CalcOutcome SystemCalculator::LinearComplex(dao::Recordset &row, bool store)
{
    const std::int32_t systemId = IdField(row, "SystemID");
    const QString name = Text(row, "SystemName", QString());
    dao::Recordset &motor = Shared(Databases().tblMotors);
    if (!SeekRow(motor, IdField(row, "MotorID"))) {
        if (ShowsMessages())
            ShowMotorMissing(name);
        return Missing(RowProblem::MotorMissing, name);
    }
    const LinearMechanism mechanism{mechanism_.axis, Equations::ReadLinearMotorData()};
    const LinearCurves curves = LinearCurvesOf(systemId);
    const ForceFigures figures = EvaluateLinearProfile(mechanism_.profile, mechanism, curves,
                                                       Single(motor, "sngNMax", 0.0f), MotorWinding(motor));
    WriteLinearResults(row, figures);
    if (store)
        StoreSegmentLoads(figures.segmentForces, QStringLiteral("N"));
    CalcOutcome outcome = Written(curves.peak.Empty() || curves.continuous.Empty(), name);
    outcome.regeneration = figures.regeneration;
    return outcome;
}

CalcOutcome SystemCalculator::Actuator(dao::Recordset &row, bool brakeDuringDwell, bool store)
{
    const std::int32_t systemId = IdField(row, "SystemID");
    const QString name = Text(row, "SystemName", QString());
    dao::Recordset &motor = Shared(Databases().tblMotors);
    if (!SeekRow(motor, IdField(row, "MotorID"))) {
        if (ShowsMessages())
            ShowMotorMissing(name);
        return Missing(RowProblem::MotorMissing, name);
    }
    const CylinderRow cylinder = ReadCylinder(row);
    if (!cylinder.found) {
        if (ShowsMessages())
            ui::MsgBox(QStringLiteral("Actuator not found for: ") + name, ui::Buttons::OK, QStringLiteral("Data Error"));
        return Missing(RowProblem::CylinderMissing, name);
    }
    const LinearMechanism mechanism{mechanism_.axis, Equations::ReadLinearMotorData()};
    const LinearCurves curves = LinearCurvesOf(systemId);
    CalcOutcome outcome;
    if (mechanism_.sizedByDutyCycle) {
        WriteActuatorResults(row, EvaluateActuatorDutyCycle(mechanism_.dutyCycle, mechanism, mechanism_.stroke,
                                                            cylinder.data, curves, actuatorMargins_));
        outcome = Written(curves.peak.Empty() || curves.continuous.Empty(), name);
    } else {
        const ActuatorResults results =
            EvaluateActuatorProfile(mechanism_.profile, mechanism, mechanism_.stroke, cylinder.data, curves,
                                    brakeDuringDwell, actuatorMargins_, MotorWinding(motor));
        WriteActuatorResults(row, results);
        if (store)
            StoreSegmentLoads(results.forces.segmentForces, QStringLiteral("N"));
        outcome = Written(curves.peak.Empty() || curves.continuous.Empty(), name);
        outcome.regeneration = results.forces.regeneration;
    }
    return outcome;
}

CalcOutcome SystemCalculator::StepComplex(dao::Recordset &row)
{
    SharedDatabases &d = Databases();
    const std::int32_t systemId = IdField(row, "SystemID");
    const QString name = Text(row, "SystemName", QString());
    dao::Recordset &motor = Shared(d.tblStepMotors);
    if (!SeekRow(motor, IdField(row, "MotorID")))
        return Missing(RowProblem::MotorMissing, name);
    if (!SeekRow(Shared(d.tblStepAmps), IdField(row, "AmpID")))
        return Missing(RowProblem::DriveMissing, name);
    const SpeedCurve curve = ReadStepCurve(Shared(d.tblStepCurves), systemId, kRpm, kNm);
    const float maxSpeed = StepMaxSpeedOf(curve, ShowsMessages());
    WriteStepResults(row, EvaluateStepProfile(mechanism_.profile, mechanism_.servo, Single(motor, "sngJm", 0.0f), curve,
                                              maxSpeed, stepMargins_));
    return Written(curve.Empty(), name);
}

CalcOutcome SystemCalculator::StepSimple(dao::Recordset &row)
{
    SharedDatabases &d = Databases();
    const std::int32_t systemId = IdField(row, "SystemID");
    const QString name = Text(row, "SystemName", QString());
    dao::Recordset &motor = Shared(d.tblStepMotors);
    if (!SeekRow(motor, IdField(row, "MotorID"))) {
        if (ShowsMessages())
            ShowMotorMissing(name);
        return Missing(RowProblem::MotorMissing, name);
    }
    const SpeedCurve curve = ReadStepCurve(Shared(d.tblStepCurves), systemId, kRpm, kNm);
    const float maxSpeed = StepMaxSpeedOf(curve, ShowsMessages());
    const StoredStepLoad load{mechanism_.stored.otherTorque, mechanism_.stored.thrustTorque,
                              mechanism_.stored.maxSpeed, mechanism_.stored.thrustSpeed,
                              mechanism_.servo.loadInertia};
    WriteStepResults(row, EvaluateStepSimple(load, Single(motor, "sngJm", 0.0f), curve, maxSpeed, stepMargins_));
    return Written(curve.Empty(), name);
}

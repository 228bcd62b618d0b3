/*
 * Sizes one candidate system at a time against a mechanism taken in at construction. A calculation
 * looks up the row's motor, then the drive, cylinder or curves its kind needs, checks those
 * figures, evaluates them, checks the results and only then writes them to the row; a missing
 * catalog row ends it earlier with a reported problem. The step, linear and cylinder calculations
 * read columns from whatever row a shared recordset stands on, so their seek has to come first.
 * Margins are read once, together with the mechanism.
 */
#include "search/SystemCalculations.h"

#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "database/Databases.h"
#include "catalog/SavedPosition.h"
#include "engineering/DriveRequirements.h"
#include "engineering/LinearForces.h"
#include "engineering/RowValues.h"
#include "engineering/ScrewLimits.h"
#include "search/CatalogReads.h"
#include "search/CurveRows.h"
#include "search/RowSoundness.h"
#include "search/UnitCache.h"
#include "search/sizing/ResultRows.h"

#include <limits>
#include <utility>

namespace search {

namespace {

using namespace engineering::row_values;

const QString kRpm = QStringLiteral("RPM");
const QString kNm = QStringLiteral("N-m");
const QString kMps = QStringLiteral("m/s");
const QString kNewton = QStringLiteral("N");

// A null id becomes -1, the value ReadCylinder tests for when it decides which table a cylinder
// comes from.
std::int32_t IdOf(const dao::Value &v) { return dao::IsNull(v) ? -1 : dao::ToLong(v); }

std::int32_t IdField(dao::Recordset &row, const char *field) { return IdOf(row.Get(QLatin1String(field))); }

// The value of the column at `index`, or by name when the recordset has no such column (which raises its error).
dao::Value ValueAt(const dao::Recordset &row, int index, const char *field)
{
    return index >= 0 ? row.Get(index) : row.Get(QLatin1String(field));
}

// Seeks a shared recordset on the index named; true when the row was found.
bool SeekRow(dao::Recordset &table, const QString &index, std::int32_t id)
{
    // Seek works on the index set last, so the index is set each time. The recordset is shared and
    // stays where the seek leaves it; a caller that must not disturb others keeps the position
    // first.
    table.SetIndex(index);
    table.Seek(QStringLiteral("="), {id});
    return !table.NoMatch();
}

const QString kMotorIndex = QStringLiteral("MotorID");
const QString kAmpIndex = QStringLiteral("AmpID");

// Used on paths that return before any result is written. Some callers add a notice for the user,
// others report the problem alone.
CalcOutcome Missing(RowProblem problem, const QString &systemName, std::optional<texts::Notice> notice = std::nullopt)
{
    CalcOutcome outcome;
    outcome.problem = problem;
    outcome.detail = systemName;
    outcome.notice = std::move(notice);
    return outcome;
}

// Callers add the regeneration and the point loads afterwards, where their calculation has them.
CalcOutcome Written()
{
    CalcOutcome outcome;
    outcome.written = true;
    return outcome;
}

// The system's name, read only for a row that has a problem to report (a search writes thousands of rows).
QString NameOf(RotaryRow &row)
{
    const dao::Value name = row.SystemName();
    return dao::IsNull(name) ? QString() : dao::ToText(name);
}

// Combines catalog figures with the options chosen for the system. The brake counts twice, in the
// inertia and in the continuous derating, while seal friction is 0 unless a shaft seal is fitted.
ServoMotor ServoMotorOf(const MotorFigures &motor, const DriveCurrentLimits &drive, bool resolver, bool brake,
                        bool shaftSeal, std::optional<int> feedbackCode)
{
    ServoMotor m;
    m.inertia = engineering::MotorInertia(motor.rotorInertia, motor.resolverInertia, motor.brakeInertia, resolver,
                                          brake);
    m.sealFriction = shaftSeal ? motor.sealFriction : 0.0f;
    m.maxSpeed = motor.maxSpeed;
    m.ratedPower = motor.ratedPower;
    m.continuousDerating = ContinuousDerating(brake, feedbackCode, motor.deratings);
    m.winding = {motor.torqueConstant, motor.resistance, motor.heatFactor};
    m.drive = drive;
    return m;
}

// The columns hold mm/s and the linear calculations work in m/s: 1500 becomes 1.5.
float MillimetresPerSecond(dao::Recordset &row, const char *field) { return Single(row, field, 0.0f) / 1000.0f; }

std::optional<float> OptionalSpeed(dao::Recordset &row, const char *field)
{
    const float speed = MillimetresPerSecond(row, field);
    // A speed of 0 is passed on as no value, so it is not mistaken for a limit of 0 m/s.
    if (speed == 0.0f)
        return std::nullopt;
    return speed;
}

// The cylinder of an electric-cylinder system: an Actuators row, or for rodless actuators and slides (no
// actuator id) the Slides row, whose columns carry the slide's own names.
struct CylinderRow {
    CylinderData data;
    // Stays false until the seek has succeeded; the data means nothing before that, so callers
    // test this first.
    bool found = false;
};

CylinderRow ReadCylinder(dao::Recordset &systemRow)
{
    database::SharedDatabases &d = Databases();
    // A null voltage stays apart from 0 volts, and SupplyMaxSpeed receives it as an absent value
    // beside the four speeds by supply voltage.
    const std::optional<float> volts = IsNull(systemRow, "SysVoltage")
                                           ? std::nullopt
                                           : std::optional<float>(Single(systemRow, "SysVoltage", 0.0f));
    CylinderRow cylinder;
    const std::int32_t actuatorId = IdField(systemRow, "lngActuatorID");
    const std::int32_t slideId = IdField(systemRow, "lngSlideID");
    // An actuator id wins when both are given: actuator 3 with slide 7 reads Actuators, actuator
    // -1 with slide 7 reads Slides. With neither id, the Actuators seek for -1 settles whether
    // anything is found.
    if (actuatorId != -1 || slideId == -1) {
        dao::Recordset &a = Shared(d.tblActuators);
        if (!SeekRow(a, QStringLiteral("lngActuatorID"), actuatorId))
            return cylinder;
        // These two readers are given neither the row nor the id, so they have to stay after the
        // seek that places the shared recordset.
        cylinder.data.inertia = engineering::ReadActuatorInertia();
        cylinder.data.screw = engineering::ReadActuatorScrew();
        cylinder.data.screwType = Text(a, "strScrewType", QStringLiteral("ballscrew"));
        cylinder.data.supplyMaxSpeed = SupplyMaxSpeed(volts, {MillimetresPerSecond(a, "sngActuatorMaxSpeed_120V"),
                                                              MillimetresPerSecond(a, "sngActuatorMaxSpeed_240V"),
                                                              MillimetresPerSecond(a, "sngActuatorMaxSpeed_400V"),
                                                              MillimetresPerSecond(a, "sngActuatorMaxSpeed_480V")});
        cylinder.data.generalMaxSpeed = OptionalSpeed(a, "sngActuatorMaxSpeed");
        cylinder.data.rated25kmLoad = Single(a, "sng25kmLoad", 0.0f);
        cylinder.data.gearRatio = Single(a, "sngRatio", 1.0f);
        cylinder.found = true;
        return cylinder;
    }
    dao::Recordset &s = Shared(d.tblSlides);
    if (!SeekRow(s, QStringLiteral("lngSlideID"), slideId))
        return cylinder;
    // Fills the same structure as the actuator branch, so the evaluation need not know which table
    // was used. The fallbacks differ by meaning: factors and ratios that should change nothing
    // fall back to 1, the length and stroke limits to 1000 and 9999 mm, additions to 0.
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
    c.supplyMaxSpeed = SupplyMaxSpeed(
        volts, {MillimetresPerSecond(s, "sngSlideMaxSpeed_120V"), MillimetresPerSecond(s, "sngSlideMaxSpeed_240V"),
                MillimetresPerSecond(s, "sngSlideMaxSpeed_400V"), MillimetresPerSecond(s, "sngSlideMaxSpeed_480V")});
    c.generalMaxSpeed = OptionalSpeed(s, "sngSlideMaxSpeed");
    c.rated25kmLoad = Single(s, "sng25kmLoad", 0.0f);
    c.gearRatio = Single(s, "sngRatio", 1.0f);
    cylinder.found = true;
    return cylinder;
}

// The fallback handed in is the value the margin structure starts with, so the defaults are kept
// in one place. A step torque margin, for example, falls back to 2.0.
float MarginSetting(const char *key, float defaultValue)
{
    return MarginFromSetting(settings::GetSetting(QStringLiteral("Search Criteria"), QLatin1String(key)), defaultValue);
}

} // namespace

// Reads the row the recordset stands on, so the caller must have found the motor first. The heat
// factor falls back to 1.41, the torque constant and the resistance to 0.
engineering::Winding MotorWinding(dao::Recordset &motor)
{
    engineering::Winding w;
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

// Setting names must match the stored ones exactly, since a name that is not found cannot deliver
// the user's margin.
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

// Gives 0 when the system or its motor is not found. The motor goes through a reader of its own
// that reads by key, because a single motor does not justify loading whole tables.
float SystemMotorDerating(std::int32_t systemId, bool brake, std::optional<int> feedbackCode)
{
    database::SharedDatabases &d = Databases();
    dao::Recordset &systems = Shared(d.tblSystems);
    // Declared before the seek, so that the position kept is the one other users of the shared
    // systems recordset had.
    catalog::KeptPosition keepSystems(systems);
    if (!SeekRow(systems, QStringLiteral("Primary"), systemId))
        return 0.0f;
    const std::optional<MotorFigures> motor =
        CatalogReads(Shared(d.dbSystems), CatalogReading::ByKey).Motor(IdField(systems, "MotorID"));
    if (!motor)
        return 0.0f;
    return ContinuousDerating(brake, feedbackCode, motor->deratings);
}

std::optional<float> HighestStepSpeed(std::int32_t systemId)
{
    dao::Recordset &curves = Shared(Databases().tblStepCurves);
    catalog::KeptPosition keep(curves);
    const SpeedCurve curve = ReadStepCurve(curves, systemId, kRpm, kNm);
    // An empty curve gives no value here, because HighestSpeed would return 0 for it and look like
    // a real speed.
    if (curve.Empty())
        return std::nullopt;
    return curve.HighestSpeed();
}

SystemCalculator::SystemCalculator(MechanismParts parts, CalcSetting setting)
    : SystemCalculator(ReadMechanism(parts), setting)
{}

// Margins are read here once, so settings changed later do not reach an existing calculator. A
// search run reads whole tables because it looks up many candidates; a single row reads by key.
SystemCalculator::SystemCalculator(MechanismInputs mechanism, CalcSetting setting)
    : mechanism_(std::move(mechanism)), setting_(setting), servoMargins_(ReadServoMargins()),
      stepMargins_(ReadStepMargins()), actuatorMargins_(ReadActuatorMargins()),
      reads_(std::make_unique<CatalogReads>(Shared(Databases().dbSystems), setting == CalcSetting::SearchRun
                                                                               ? CatalogReading::WholeTables
                                                                               : CatalogReading::ByKey))
{}

// Deleting the catalog reader held by the unique_ptr needs its complete type, which is included
// here.
SystemCalculator::~SystemCalculator() = default;

// In a search run the shared recordset is not touched and the reader alone answers. For a single
// row a failed seek already means that the motor is missing.
std::optional<MotorFigures> SystemCalculator::ReadMotor(std::int32_t motorId)
{
    // A single calculation leaves the shared recordset on the motor for the readers that follow it.
    if (setting_ == CalcSetting::SingleRow && !SeekRow(Shared(Databases().tblMotors), kMotorIndex, motorId))
        return std::nullopt;
    return reads_->Motor(motorId);
}

// Follows the same rule as ReadMotor, with the shared drives recordset left on the drive found.
std::optional<DriveCurrentLimits> SystemCalculator::ReadDrive(std::int32_t ampId)
{
    if (setting_ == CalcSetting::SingleRow && !SeekRow(Shared(Databases().tblAmps), kAmpIndex, ampId))
        return std::nullopt;
    return reads_->Drive(ampId);
}

// Loads the catalog ahead of a search; the results are dropped on purpose. It only makes sense for
// a search run, since for a single row the motor and drive look-ups end at their failed seek. The
// key is the lowest 32-bit number, so it also differs from the -1 that stands for a null id.
void SystemCalculator::ReadRotaryCatalog()
{
    // A key no row has: each look-up reads its table whole, if it is not kept, and finds nothing.
    constexpr std::int32_t kNoRow = std::numeric_limits<std::int32_t>::min();
    ReadMotor(kNoRow);
    ReadDrive(kNoRow);
    ReadServoCurves(kNoRow);
}

// The braces fill the structure by position, so the peak curve has to stay before the continuous
// one. Both are asked for in rpm and N-m, the units of the rotary evaluations.
ServoCurves SystemCalculator::ReadServoCurves(std::int32_t systemId)
{
    return {reads_->Curve(CurveTable::Peak, systemId, kRpm, kNm),
            reads_->Curve(CurveTable::Continuous, systemId, kRpm, kNm)};
}

const SystemCalculator::RotaryColumns &SystemCalculator::RotaryColumnsOf(const dao::Recordset &row)
{
    // The recordset is recognised by its address, so the column places are looked up once and
    // reused for every candidate. They hold as long as the recordset at that address keeps its
    // column order.
    if (rotaryColumns_.rows != &row) {
        rotaryColumns_.rows = &row;
        rotaryColumns_.systemId = row.FieldIndex(QStringLiteral("SystemID"));
        rotaryColumns_.systemName = row.FieldIndex(QStringLiteral("SystemName"));
        rotaryColumns_.motorId = row.FieldIndex(QStringLiteral("MotorID"));
        rotaryColumns_.ampId = row.FieldIndex(QStringLiteral("AmpID"));
    }
    return rotaryColumns_;
}

// A recordset's current row as a rotary calculation reads it: by the places found once for a search's
// candidates, by name for a single row (which may come from any recordset).
class SystemCalculator::RecordsetRotaryRow : public RotaryRow {
public:
    // Keeps a reference to the recordset but its own copy of the places. The recordset must
    // outlive this object and stay on the same row until Write has run.
    RecordsetRotaryRow(dao::Recordset &row, const RotaryColumns &columns) : row_(row), columns_(columns) {}
    RecordsetRotaryRow(const RecordsetRotaryRow &) = default;
    dao::Value SystemId() override { return ValueAt(row_, columns_.systemId, "SystemID"); }
    dao::Value SystemName() override { return ValueAt(row_, columns_.systemName, "SystemName"); }
    dao::Value MotorId() override { return ValueAt(row_, columns_.motorId, "MotorID"); }
    dao::Value AmpId() override { return ValueAt(row_, columns_.ampId, "AmpID"); }
    void Write(ResultWriter &writer, const ServoResults &results, ServoColumns columns) override
    {
        writer.Servo(row_, results, columns);
    }

private:
    dao::Recordset &row_;
    RotaryColumns columns_;
};

SystemCalculator::RecordsetRotaryRow SystemCalculator::RotaryRowOf(dao::Recordset &row)
{
    // A search calls this for every candidate of one recordset; a single row may come from any recordset.
    return RecordsetRotaryRow(row, setting_ == CalcSetting::SearchRun ? RotaryColumnsOf(row) : RotaryColumns{});
}

// The common path of the servo and gearmotor calculations. Motor and drive are looked up before
// the curves, so a row lacking either returns without reading curves or writing anything.
CalcOutcome SystemCalculator::RotaryProfile(RotaryRow &row, const ServoOptions &o, ServoColumns columns)
{
    const std::int32_t systemId = IdOf(row.SystemId());
    const std::optional<MotorFigures> motor = ReadMotor(IdOf(row.MotorId()));
    if (!motor)
        return Missing(RowProblem::MotorMissing, NameOf(row));
    const std::optional<DriveCurrentLimits> drive = ReadDrive(IdOf(row.AmpId()));
    if (!drive)
        return Missing(RowProblem::DriveMissing, NameOf(row));

    const ServoMotor m = ServoMotorOf(*motor, *drive, o.resolver, o.brake, o.shaftSeal, o.feedbackCode);
    const ServoCurves curves = ReadServoCurves(systemId);
    // No result is looked at, so this check can stop the row only by raising an error. It stands
    // before the evaluation for that reason, and the check of the results stands before the write.
    CheckServoFigures(*motor, drive, curves);
    // Both evaluations take the same inputs; the column choice selects the formula here and the
    // target columns in Write, so the two cannot disagree.
    const ServoResults results =
        columns == ServoColumns::Gearmotor
            ? EvaluateGearmotorProfile(mechanism_.profile, mechanism_.servo, m, curves, servoMargins_)
            : EvaluateServoProfile(mechanism_.profile, mechanism_.servo, m, curves, servoMargins_);
    CheckServoResults(results);
    row.Write(writer_, results, columns);
    return Written();
}

CalcOutcome SystemCalculator::ServoComplex(dao::Recordset &row, const ServoOptions &options)
{
    // The wrapper lives only for this call, which is enough because the calculation reads and
    // writes the row before it returns.
    RecordsetRotaryRow at = RotaryRowOf(row);
    return ServoComplex(at, options);
}

CalcOutcome SystemCalculator::GearmotorComplex(dao::Recordset &row, const ServoOptions &options)
{
    RecordsetRotaryRow at = RotaryRowOf(row);
    return GearmotorComplex(at, options);
}

CalcOutcome SystemCalculator::ServoSimple(dao::Recordset &row, bool brake, std::optional<int> feedbackCode)
{
    RecordsetRotaryRow at = RotaryRowOf(row);
    return ServoSimple(at, brake, feedbackCode);
}

CalcOutcome SystemCalculator::ServoComplex(RotaryRow &row, const ServoOptions &options)
{
    return RotaryProfile(row, options, ServoColumns::Servo);
}

CalcOutcome SystemCalculator::GearmotorComplex(RotaryRow &row, const ServoOptions &options)
{
    return RotaryProfile(row, options, ServoColumns::Gearmotor);
}

// Works from the torques and speeds stored with the mechanism instead of its profile. No drive is
// looked up, so a missing drive is no problem here, and the empty limits passed on say nothing
// about the real drive.
CalcOutcome SystemCalculator::ServoSimple(RotaryRow &row, bool brake, std::optional<int> feedbackCode)
{
    const std::int32_t systemId = IdOf(row.SystemId());
    const std::optional<MotorFigures> motor = ReadMotor(IdOf(row.MotorId()));
    if (!motor) {
        const QString name = NameOf(row);
        return Missing(RowProblem::MotorMissing, name, Told(MotorNotFound(name)));
    }
    // The brake and the feedback code only choose the derating here; the rotor alone is the motor's inertia.
    ServoMotor m = ServoMotorOf(*motor, {}, false, brake, false, feedbackCode);
    m.inertia = motor->rotorInertia;
    const ServoCurves curves = ReadServoCurves(systemId);
    // The drive is passed as absent, so that the empty limits given to the motor are not checked
    // as catalog figures.
    CheckServoFigures(*motor, std::nullopt, curves);
    const ServoResults results = EvaluateServoSimple(mechanism_.stored, m, curves, servoMargins_);
    CheckServoResults(results);
    row.Write(writer_, results, ServoColumns::Servo);
    return Written();
}

// Without stored points the count is 0. The loads are labelled in newtons, the unit of the segment
// forces that both callers pass in.
PointLoads SystemCalculator::SegmentLoadsAtPoints(const std::vector<float> &loads) const
{
    return LoadsAtPoints(loads, mechanism_.points ? static_cast<std::size_t>(mechanism_.points->Count()) : 0u, kNewton);
}

// The values are taken by position, one for each point, so there must be at least as many as
// points. SegmentLoadsAtPoints asks for exactly that count from the same points.
void SystemCalculator::StorePointLoads(const PointLoads &loads)
{
    if (!mechanism_.points)
        return;
    std::size_t i = 0;
    for (const engineering::ProfilePoints::Entry &entry : *mechanism_.points) {
        entry.point->setTorqueRequired(loads.values[i++]);
        // The unit is set together with each value, because the number would be misread under the
        // unit a point had before.
        entry.point->setTorqueRequiredUnits(loads.unit);
    }
    mechanism_.points->Save(); // a failure is reported by Save and leaves the stored points as they were
}

// Always seeks the shared motors recordset, whatever the setting, since the speed and the winding
// are read from its current row. No drive is looked up.
CalcOutcome SystemCalculator::LinearComplex(dao::Recordset &row, bool store)
{
    const std::int32_t systemId = IdField(row, "SystemID");
    const QString name = Text(row, "SystemName", QString());
    dao::Recordset &motor = Shared(Databases().tblMotors);
    if (!SeekRow(motor, kMotorIndex, IdField(row, "MotorID"))) {
        return Missing(RowProblem::MotorMissing, name, Told(MotorNotFound(name)));
    }
    const LinearMechanism mechanism{mechanism_.axis, engineering::ReadLinearMotorData()};
    // Asked for in m/s and N, unlike the rotary curves, to match the axis speeds and forces.
    const LinearCurves curves{reads_->Curve(CurveTable::Peak, systemId, kMps, kNewton),
                              reads_->Curve(CurveTable::Continuous, systemId, kMps, kNewton)};
    const float maxSpeed = Single(motor, "sngNMax", 0.0f);
    CheckLinearFigures(maxSpeed, MotorWinding(motor), curves);
    const ForceFigures figures = EvaluateLinearProfile(mechanism_.profile, mechanism, curves, maxSpeed,
                                                       MotorWinding(motor));
    CheckForceResults(figures);
    writer_.Linear(row, figures);
    CalcOutcome outcome = Written();
    outcome.regeneration = figures.regeneration;
    // Handed back whether or not they are stored; the store flag only decides if the mechanism's
    // own points change, and that happens after the row is written.
    outcome.pointLoads = SegmentLoadsAtPoints(figures.segmentForces);
    if (store)
        StorePointLoads(*outcome.pointLoads);
    return outcome;
}

// Needs both a motor and a cylinder, and reports which of them is missing. How the mechanism is
// sized then selects one of two evaluations.
CalcOutcome SystemCalculator::Actuator(dao::Recordset &row, bool brakeDuringDwell, bool store)
{
    const std::int32_t systemId = IdField(row, "SystemID");
    const QString name = Text(row, "SystemName", QString());
    dao::Recordset &motor = Shared(Databases().tblMotors);
    if (!SeekRow(motor, kMotorIndex, IdField(row, "MotorID"))) {
        return Missing(RowProblem::MotorMissing, name, Told(MotorNotFound(name)));
    }
    const CylinderRow cylinder = ReadCylinder(row);
    if (!cylinder.found) {
        return Missing(RowProblem::CylinderMissing, name, Told(ActuatorNotFound(name)));
    }
    const LinearMechanism mechanism{mechanism_.axis, engineering::ReadLinearMotorData()};
    const LinearCurves curves{reads_->Curve(CurveTable::Peak, systemId, kMps, kNewton),
                              reads_->Curve(CurveTable::Continuous, systemId, kMps, kNewton)};
    // The winding goes only to the profile evaluation, and the third argument tells the check
    // whether that is the one that follows.
    CheckActuatorFigures(MotorWinding(motor), cylinder.data, !mechanism_.sizedByDutyCycle, curves);
    CalcOutcome outcome;
    // A duty cycle has no segments here, so this branch returns neither regeneration nor point
    // loads, and the store and brake options have no effect on it.
    if (mechanism_.sizedByDutyCycle) {
        const ActuatorResults results = EvaluateActuatorDutyCycle(mechanism_.dutyCycle, mechanism, mechanism_.stroke,
                                                                  cylinder.data, curves, actuatorMargins_);
        CheckForceResults(results.forces);
        writer_.Actuator(row, results);
        outcome = Written();
    } else {
        const ActuatorResults results = EvaluateActuatorProfile(mechanism_.profile, mechanism, mechanism_.stroke,
                                                                cylinder.data, curves, brakeDuringDwell,
                                                                actuatorMargins_, MotorWinding(motor));
        CheckForceResults(results.forces);
        writer_.Actuator(row, results);
        outcome = Written();
        outcome.regeneration = results.forces.regeneration;
        outcome.pointLoads = SegmentLoadsAtPoints(results.forces.segmentForces);
        if (store)
            StorePointLoads(*outcome.pointLoads);
    }
    return outcome;
}

CalcOutcome SystemCalculator::StepComplex(dao::Recordset &row)
{
    database::SharedDatabases &d = Databases();
    const std::int32_t systemId = IdField(row, "SystemID");
    const QString name = Text(row, "SystemName", QString());
    dao::Recordset &motor = Shared(d.tblStepMotors);
    if (!SeekRow(motor, kMotorIndex, IdField(row, "MotorID")))
        return Missing(RowProblem::MotorMissing, name);
    // The drive row only has to exist; none of its columns is read. The step curve belongs to the
    // system and already describes motor and drive together.
    if (!SeekRow(Shared(d.tblStepAmps), kAmpIndex, IdField(row, "AmpID")))
        return Missing(RowProblem::DriveMissing, name);
    // Points without a value are refused explicitly here, whereas HighestStepSpeed leaves that
    // choice to the default.
    const SpeedCurve curve = ReadStepCurve(Shared(d.tblStepCurves), systemId, kRpm, kNm, PointWithoutValue::Refused);
    const float rotorInertia = Single(motor, "sngJm", 0.0f);
    CheckStepFigures(rotorInertia, curve);
    const float maxSpeed = curve.HighestSpeed();
    const StepResults results = EvaluateStepProfile(mechanism_.profile, mechanism_.servo, rotorInertia, curve, maxSpeed,
                                                    stepMargins_);
    CheckStepResults(results);
    writer_.Step(row, results);
    return Written();
}

// Unlike StepComplex, this needs no drive row, and a missing motor also carries a notice.
CalcOutcome SystemCalculator::StepSimple(dao::Recordset &row)
{
    database::SharedDatabases &d = Databases();
    const std::int32_t systemId = IdField(row, "SystemID");
    const QString name = Text(row, "SystemName", QString());
    dao::Recordset &motor = Shared(d.tblStepMotors);
    if (!SeekRow(motor, kMotorIndex, IdField(row, "MotorID"))) {
        return Missing(RowProblem::MotorMissing, name, Told(MotorNotFound(name)));
    }
    const SpeedCurve curve = ReadStepCurve(Shared(d.tblStepCurves), systemId, kRpm, kNm, PointWithoutValue::Refused);
    const float rotorInertia = Single(motor, "sngJm", 0.0f);
    CheckStepFigures(rotorInertia, curve);
    const float maxSpeed = curve.HighestSpeed();
    // Filled by position from values that are nearly all floats, so a swapped pair would still
    // compile. The load inertia comes from the servo part of the mechanism, the rest from its
    // stored load.
    const StoredStepLoad load{mechanism_.stored.otherTorque, mechanism_.stored.thrustTorque,
                              mechanism_.stored.maxSpeed,    mechanism_.stored.thrustSpeed,
                              mechanism_.servo.loadInertia,  mechanism_.stored.directEntry};
    const StepResults results = EvaluateStepSimple(load, rotorInertia, curve, maxSpeed, stepMargins_);
    CheckStepResults(results);
    writer_.Step(row, results);
    return Written();
}

} // namespace search

/*
 * Turns the rows of a search statement into the actuator results list. ReadActuatorResults works
 * out the required duty once, opens the statement in the chosen order and seeks each candidate's
 * actuator. JudgeActuatorRow then reduces the two rows to yes/no figures, and ActuatorClassOf
 * picks the band from those figures and the options alone, without touching the database. The
 * engineering equations take no arguments and work from the shared recordsets, so the mechanism
 * and the actuator must be in place before a row is judged.
 */
#include "search/sizing/ActuatorResults.h"

#include "platform/dao/Database.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/ProfilePoints.h"
#include "engineering/RowValues.h"
#include "engineering/ScrewLimits.h"
#include "search/sizing/ResultRows.h"
#include "search/sizing/ServoDetails.h"
#include "search/sizing/StepResults.h"

namespace search {

int ActuatorSortKey(const QString &key)
{
    // The order matters, because positions 0 to 2 index the ratio columns in ActuatorResultsQuery:
    // "PTQ" gives 1 and sorts by sngRatioTp, while "LIFE" gives 3 and falls back to the name.
    static const QStringList keys = {QStringLiteral("CTQ"),  QStringLiteral("PTQ"), QStringLiteral("MS"),
                                     QStringLiteral("LIFE"), QStringLiteral("MA"),  QStringLiteral("DUTY")};
    return static_cast<int>(keys.indexOf(key));
}

QString ActuatorResultsQuery(const QString &searchSql, int sortKey)
{
    static const QStringList terms = {QStringLiteral("[sngRatioTc]"), QStringLiteral("[sngRatioTp]"),
                                      QStringLiteral("[sngRatioN]")};
    const QString term = sortKey >= 0 && sortKey < terms.size() ? terms.at(sortKey)
                                                                : QStringLiteral("[SystemName] COLLATE NOCASE");
    // The clause goes on the end of the statement as it stands, so searchSql must not bring an
    // ORDER BY or a closing semicolon of its own.
    return searchSql + QStringLiteral(" ORDER BY ") + term;
}

float RequiredDuty(std::int32_t mechId)
{
    database::SharedDatabases &d = Databases();
    dao::Recordset &profiles = engineering::row_values::Shared(d.tblProfiles);
    // The flag is read only when the seek has found the row. A mechanism without a profile row
    // therefore takes the duty of its points, like one whose profile is not a duty cycle.
    if (row_read::SeekId(profiles, mechId) && row_read::Flag(profiles, "logDefinedByDutyCycle"))
        return row_read::Number(profiles, "sngDutyCycle", 50.0f);
    return ProfilePointsDuty(mechId);
}

float ProfilePointsDuty(std::int32_t mechId)
{
    engineering::ProfilePoints points = MechanismProfilePoints(mechId, LoadUnitRule::Newtons);
    return points.DutyCycleIfTimed();
}

std::optional<ResultClass> ActuatorClassOf(const ActuatorFigures &f, const ActuatorResultOptions &o)
{
    // The filter's text is in mixed case and the mount in upper case, hence the two spellings.
    // Under either filter an actuator with an empty or different mount is left out; any other
    // filter text, such as "All", lets every mount through.
    if (o.motorMountFilter == QLatin1String("Parallel") && f.mount != QLatin1String("PARALLEL"))
        return std::nullopt;
    if (o.motorMountFilter == QLatin1String("Inline") && f.mount != QLatin1String("INLINE"))
        return std::nullopt;
    const bool lifeOk = !o.millionInchesRequired || f.meets1MInches;
    const bool allButLife = f.dutyOk && f.speedOk && f.columnLoadOk && f.marginsOk && f.strokeOk;
    if (allButLife && lifeOk)
        return ResultClass::Pass;
    if (!o.showAll)
        return std::nullopt;
    // When allButLife holds here, the required life is the one thing not met, since the row would
    // have passed above otherwise. Such a row is also listed only with showAll.
    return allButLife ? ResultClass::ExceptLife : ResultClass::Fail;
}

QString LifeText(const ActuatorFigures &f)
{
    if (f.leadScrew)
        return QStringLiteral("*N/A");
    return f.meets1MInches ? QStringLiteral("Yes") : QStringLiteral("No");
}

namespace {

QString YesNo(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }

bool MarginPasses(const dao::Recordset &row, const char *column)
{
    // The margin is stored as a ratio and compared as a percentage: 1.05 becomes 105 and passes,
    // 0.98 becomes 98 and fails.
    return row_read::Number(row, column) * 100.0f >= 100.0f;
}

// The figures of the candidate row against the actuator row tblActuators stands on and the mechanism.
ActuatorFigures JudgeActuatorRow(const dao::Recordset &row, const dao::Recordset &actuator, float requiredDuty)
{
    ActuatorFigures f;
    const float criticalSpeed = engineering::eqnCriticalLinearSpeed();
    const float columnLoad = engineering::eqnScrewColumnLoad();
    const float strokeLength = engineering::eqnStrokeLength();
    const float strokeForCatalog = engineering::eqnStrokeLengthDB();
    const float catalogLength = engineering::eqnActuatorLength();
    // The catalog length decides which stroke is judged: above sngStrokeLimit it is the catalog
    // stroke, and at or below the limit the plain stroke length.
    const float stroke = catalogLength > row_read::Number(actuator, "sngStrokeLimit") ? strokeForCatalog : strokeLength;
    f.strokeOk = stroke <= row_read::Number(actuator, "sngActMaxLength");
    f.leadScrew = row_read::Text(actuator, "strScrewType", QStringLiteral("ballscrew")) == QLatin1String("lead screw");
    f.mount = row_read::Text(actuator, "strMotorMount").trimmed().toUpper();
    // An actuator without a stored duty counts as 50 percent, so it meets a requirement of 50 and
    // fails one of 60.
    f.dutyOk = row_read::Number(actuator, "sngActDuty", 50.0f) >= requiredDuty;
    // The row keeps its speed in m/s, while the critical speed is compared in mm/s: 0.5 m/s
    // becomes 500. A speed equal to the critical one fails.
    const float speed = units::ValueConvert(row_read::Number(row, "sngMaxSpeedReqd"), QStringLiteral("m/s"),
                                            QStringLiteral("mm/s"));
    f.speedOk = speed < criticalSpeed;
    const dao::Value peak = row.Get(QStringLiteral("sngPeakTorqueRequired"));
    // A row without a peak figure passes the column load check, and one exactly at the limit fails
    // it.
    f.columnLoadOk = dao::IsNull(peak) || dao::ToSingle(peak) < columnLoad;
    f.marginsOk = MarginPasses(row, "sngMarratSvTc") && MarginPasses(row, "sngMarratSvTp") &&
                  MarginPasses(row, "sngMarratSvN");
    f.meets1MInches = row_read::Flag(row, "logMeets1MInches");
    return f;
}

} // namespace

std::vector<ResultRow> ReadActuatorResults(std::int32_t mechId, const QString &searchSql, int sortKey,
                                           const ActuatorResultOptions &o)
{
    database::SharedDatabases &d = Databases();
    const float requiredDuty = RequiredDuty(mechId);
    // The previous listing is let go before the new one opens, so if the opening raises an error
    // no old rows remain to be taken for the new ones.
    d.rsSearchResults.reset();
    d.rsSearchResults = engineering::row_values::Shared(d.dbSystems)
                            .OpenRecordset(ActuatorResultsQuery(searchSql, sortKey), dao::RecordsetType::Dynaset);
    dao::Recordset &rows = *d.rsSearchResults;
    dao::Recordset &actuators = engineering::row_values::Shared(d.tblActuators);
    actuators.SetIndex(QStringLiteral("lngActuatorID"));
    dao::Recordset &motors = engineering::row_values::Shared(d.tblMotors);
    motors.SetIndex(QStringLiteral("MotorID"));
    std::vector<ResultRow> result;
    if (rows.RecordCount() == 0)
        return result;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        // Besides leaving out candidates whose actuator is missing, this seek puts the shared
        // recordset on the row that JudgeActuatorRow reads, so it must come before the judging.
        if (!row_read::SeekId(actuators, row_read::Id(rows, "lngActuatorID")))
            continue;
        if (!StatusListed(row_read::Flag(rows, "logObsolete"), row_read::Flag(rows, "logLegacy"), o.includeObsolete,
                          o.preferredOnly))
            continue;
        if (o.voltageFilter && !row_read::SeekId(motors, row_read::Id(rows, "MotorID")))
            continue;
        const ActuatorFigures f = JudgeActuatorRow(rows, actuators, requiredDuty);
        const std::optional<ResultClass> band = ActuatorClassOf(f, o);
        if (!band)
            continue;
        ResultRow row;
        row.resultClass = *band;
        row.systemId = dao::ToLong(rows.Get(QStringLiteral("SystemID")));
        row.name = row_read::Text(rows, "SystemName");
        row.cells = {MarginText(rows.Get(QStringLiteral("sngRatioTc"))),
                     MarginText(rows.Get(QStringLiteral("sngRatioTp"))),
                     MarginText(rows.Get(QStringLiteral("sngRatioN"))),
                     LifeText(f),
                     YesNo(f.dutyOk),
                     YesNo(f.strokeOk)};
        row_read::FiguresBlanked(rows, row.cells, 0, 3); // the margins and the life
        result.push_back(std::move(row));
    }
    return result;
}

} // namespace search

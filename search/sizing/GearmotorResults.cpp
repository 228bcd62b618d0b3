/*
 * Lists gearmotor systems as rows of margin texts. An ordered statement is opened over the
 * systems, rows whose motor fails the chosen filters or whose flags put them in the failing class
 * are dropped, and the rest become cells in the order of the statement. The sort key travels as an
 * index from the key list to the list of order terms, so the two must stay in step. Reading a list
 * replaces the shared rsSearchResults and seeks in the shared motor table, so it changes state
 * that other code can see.
 */
#include "search/sizing/GearmotorResults.h"

#include "platform/dao/Database.h"
#include "database/Databases.h"
#include "catalog/SavedPosition.h"
#include "engineering/RowValues.h"
#include "search/SearchChoices.h"
#include "search/sizing/ResultRows.h"

namespace search {

int GearmotorSortChoice(const QString &key)
{
    // A key's position is the sort choice and picks the term at the same position in
    // GearmotorResultsQuery: "TEQM" is 3 and sorts by sngRatioTeqm. The match is case-sensitive.
    static const QStringList keys = {QStringLiteral("CTQ"),  QStringLiteral("PTQ"), QStringLiteral("ACCEL"),
                                     QStringLiteral("TEQM"), QStringLiteral("MS"),  QStringLiteral("POWER"),
                                     QStringLiteral("MA"),   QStringLiteral("IR")};
    return static_cast<int>(keys.indexOf(key));
}

QString GearmotorResultsQuery(const QString &whereClause, int sortChoice)
{
    static const QStringList terms = {QStringLiteral("[sngRatioTc]"),
                                      QStringLiteral("[sngRatioTp]"),
                                      QStringLiteral("[sngRatioTa]"),
                                      QStringLiteral("[sngRatioTeqm]"),
                                      QStringLiteral("[sngRatioN]"),
                                      QStringLiteral("[sngRatioPower]"),
                                      QStringLiteral("[SystemName] COLLATE NOCASE"),
                                      QStringLiteral("[sngRatioJ]")};
    // A choice outside the list, such as the -1 of an unknown key, falls back to the first term,
    // so the statement never ends in an empty ORDER BY.
    const QString term = sortChoice >= 0 && sortChoice < terms.size() ? terms.at(sortChoice) : terms.at(0);
    // LEFT JOIN keeps a system whose motor or amp row is missing; its joined columns are then
    // Null, and so is SystemPrice. The condition goes in as it stands and must not be empty.
    return QStringLiteral("SELECT Systems.*, ") +
           QStringLiteral("(Motors.curGearmotorListPrice + Amps.curDriveListPrice) AS SystemPrice, ") +
           QStringLiteral("Motors.logTaLimit ") + QStringLiteral("FROM (Systems LEFT JOIN Motors ") +
           QStringLiteral("ON Systems.MotorID = Motors.lngMotorID) ") + QStringLiteral("LEFT JOIN Amps ") +
           QStringLiteral("ON Systems.AmpID = Amps.lngAmpID ") + QStringLiteral("WHERE ") + whereClause +
           QStringLiteral(" ORDER BY ") + term;
}

ResultClass GearmotorClassOf(const GearmotorFlags &f)
{
    // With the foldback flag set, a ratio of 0.98 fails the row even if every other flag holds.
    const bool teqm = dao::IsNull(f.teqmRatio) || dao::ToSingle(f.teqmRatio) >= 1.0f;
    const bool allButInertia = teqm && f.peakTorque && f.continuousTorque && f.speed && f.foldback && f.accelTorque;
    if (allButInertia && f.inertia)
        return ResultClass::Pass;
    if (allButInertia)
        return ResultClass::ExceptInertia;
    // Acceleration torque, equivalent torque and inertia are not asked here, so a row that misses
    // them too still gets this class while its foldback flag is off.
    if (f.peakTorque && f.continuousTorque && f.speed && !f.foldback)
        return ResultClass::ExceptFoldback;
    return ResultClass::Fail;
}

bool BacklashPasses(const QString &choice, const QVariant &backlash)
{
    if (choice == AllEntry)
        return true;
    const float arcMinutes = dao::IsNull(backlash) ? 0.0f : dao::ToSingle(backlash);
    // Only the first character of the choice counts. The two ranges meet at 13 without overlap:
    // 12.9 belongs to the "4" choice, 13.0 to the other.
    return choice.startsWith(QLatin1Char('4')) ? arcMinutes < 13.0f : arcMinutes >= 13.0f;
}

int GearmotorCurveDerating(const SearchFilters &f)
{
    // The code is consulted only while the filter is active, so a leftover code adds no derating.
    const bool encoder = f.GearmotorFeedbackFilterActive && search::IsEncoderFeedback(f.GearmotorFeedbackFilter);
    return (f.GearmotorBrakeFilter ? 1 : 0) + (encoder ? 2 : 0);
}

GearmotorResultOptions GearmotorOptions(const SearchFilters &f, bool showAll)
{
    GearmotorResultOptions o;
    o.brake = f.GearmotorBrakeFilter;
    o.feedback = f.GearmotorFeedbackFilterActive;
    o.feedbackCode = f.GearmotorFeedbackFilter;
    o.backlash = f.BacklashFilterActive;
    o.backlashChoice = f.SelectedBacklashFilter;
    o.voltage = f.GearmotorVoltageFilterActive;
    o.showAll = showAll;
    return o;
}

namespace {

bool GearmotorKept(dao::Recordset &motors, const dao::Recordset &system, const GearmotorResultOptions &o)
{
    // The seek also positions the motor table for the tests that follow, so it has to come first.
    if (!row_read::SeekId(motors, row_read::Id(system, "MotorID")))
        return false;
    if (o.brake && !row_read::Flag(motors, "logBrake"))
        return false;
    if (o.backlash && !BacklashPasses(o.backlashChoice, motors.Get(QStringLiteral("sngBacklash"))))
        return false;
    // Indexed directly by feedback code, with slot 0 as filler. The range test below keeps the
    // null slot and the array end out of reach; a code outside 1 to 5 filters nothing.
    static const char *const feedbackColumns[] = {nullptr,     "logResolver", "logIncEnc",
                                                  "logSinEnc", "logTFX",      "logBiSS"};
    if (o.feedback && o.feedbackCode >= 1 && o.feedbackCode <= 5 &&
        !row_read::Flag(motors, feedbackColumns[o.feedbackCode]))
        return false;
    return true;
}

} // namespace

std::vector<ResultRow> ReadGearmotorResults(const QString &whereClause, int sortChoice, const GearmotorResultOptions &o)
{
    database::SharedDatabases &d = Databases();
    // Releases the previous recordset before the next is opened; assignment alone would hold both
    // for a moment.
    d.rsSearchResults.reset();
    d.rsSearchResults = engineering::row_values::Shared(d.dbSystems)
                            .OpenRecordset(GearmotorResultsQuery(whereClause, sortChoice), dao::RecordsetType::Dynaset);
    dao::Recordset &rows = *d.rsSearchResults;
    dao::Recordset &motors = engineering::row_values::Shared(d.tblMotors);
    // Must be created before SetIndex and the seeks, which change the position it keeps.
    catalog::KeptPosition motorsKept(motors);
    motors.SetIndex(QStringLiteral("MotorID"));
    const bool motorTests = o.brake || o.feedback || o.backlash || o.voltage;

    std::vector<ResultRow> result;
    if (rows.RecordCount() == 0)
        return result;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        if (motorTests && !GearmotorKept(motors, rows, o))
            continue;
        ResultRow row;
        // The values follow the field order of GearmotorFlags. Six of them are plain bools, so a
        // swapped pair would compile and quietly change the class.
        row.resultClass = GearmotorClassOf(
            {row_read::Flag(rows, "logMarratSvTp"), row_read::Flag(rows, "logMarratSvTc"),
             row_read::Flag(rows, "logMarratSvN"), row_read::Flag(rows, "logMarratSvJ"),
             row_read::Flag(rows, "logValidAmpFoldback"), row_read::Flag(rows, "logMarratSvTa"),
             rows.Get(QStringLiteral("sngRatioTeqm"))});
        if (row.resultClass == ResultClass::Fail && !o.showAll)
            continue;
        row.systemId = dao::ToLong(rows.Get(QStringLiteral("SystemID")));
        row.name = row_read::Text(rows, "SystemName");
        const auto margin = [&rows](const char *column) { return MarginText(rows.Get(QLatin1String(column))); };
        // A gearhead without an equivalent torque rating is not tested on it (the row passes): its margin is
        // not known, as the acceleration margin of a gearhead without that limit, and no margin of 0.
        const bool teqmRated = !dao::IsNull(rows.Get(QStringLiteral("sngRatioTeqm")));
        row.cells = {margin("sngRatioTc"),
                     margin("sngRatioTp"),
                     row_read::Flag(rows, "logTaLimit") ? margin("sngRatioTa") : QStringLiteral("N/A"),
                     teqmRated ? margin("sngRatioTeqm") : QStringLiteral("N/A"),
                     margin("sngRatioN"),
                     margin("sngRatioPower"),
                     InertiaRatioText(rows.Get(QStringLiteral("sngRatioJ")))};
        // Works on the finished cells, so it belongs after they are filled and before the row is
        // moved away.
        row_read::FiguresBlanked(rows, row.cells);
        result.push_back(std::move(row));
    }
    return result;
}

} // namespace search

/*
 * Turns the figures a search stored in the catalog into list rows, and a clicked row back into
 * current records. On the way out the search's statement is ordered and narrowed, each record is
 * filtered and classified by its pass flags, and its ratios become margin texts. On the way back
 * the id leads to the system, whose row names the motor and the drive to seek next. The seeks use
 * shared recordsets: reading the list restores the motor position, while selecting a row moves
 * positions on purpose. The last functions derive the curve derating and the report's texts.
 */
#include "search/sizing/ServoResults.h"

#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "foundation/text/WholeCharacters.h"
#include "platform/dao/Database.h"
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "catalog/SavedPosition.h"
#include "engineering/RowValues.h"
#include "search/sizing/ResultRows.h"
#include "search/sizing/SearchSql.h"

namespace search {

namespace {

using engineering::row_values::Shared;

float Ratio(const QVariant &ratio) { return dao::IsNull(ratio) ? 0.0f : dao::ToSingle(ratio); }

// Seeks on whatever index is current, so the caller must have set "MotorID" first. A system whose
// motor row is missing is dropped.
bool MotorKept(dao::Recordset &motors, const dao::Value &motorId, const ResultOptions &o)
{
    motors.Seek(QStringLiteral("="), {dao::IsNull(motorId) ? -1 : dao::ToLong(motorId)});
    if (motors.NoMatch())
        return false;
    if (o.brake && !row_read::Flag(motors, "logBrake"))
        return false;
    // Indexed by the feedback code, so the order is fixed: code 2 tests logIncEnc. Entry 0 only
    // fills the place, as the range test below keeps it from being read; a code outside 1 to 5
    // excludes no motor.
    static const char *const feedbackColumns[] = {nullptr,     "logResolver", "logIncEnc",
                                                  "logSinEnc", "logTFX",      "logBiSS"};
    if (o.feedback && o.feedbackCode >= 1 && o.feedbackCode <= 5 &&
        !row_read::Flag(motors, feedbackColumns[o.feedbackCode]))
        return false;
    if (o.shaftSeal && !row_read::Flag(motors, "logShaftSeal"))
        return false;
    return true;
}

} // namespace

// The order of the tests decides the class. With torques and speed passed but both inertia and
// foldback failed, the first two tests miss and the result is ExceptFoldback, so that class does
// not imply a good inertia ratio.
ResultClass ClassOf(const PassFlags &f)
{
    if (f.peakTorque && f.continuousTorque && f.speed && f.inertia && f.foldback)
        return ResultClass::Pass;
    if (f.peakTorque && f.continuousTorque && f.speed && f.foldback)
        return ResultClass::ExceptInertia;
    if (f.peakTorque && f.continuousTorque && f.speed)
        return ResultClass::ExceptFoldback;
    return ResultClass::Fail;
}

std::int32_t BandColor(ResultClass c)
{
    switch (c) {
    case ResultClass::Pass: return 65280;
    case ResultClass::ExceptInertia: return 65535;
    // 16711935 is 255 + 65536 * 255: full red and full blue, no green.
    case ResultClass::ExceptFoldback: return 16711935;
    case ResultClass::ExceptFilters: return 16711680;
    case ResultClass::ExceptLife: return 65535;
    case ResultClass::Fail: return 255;
    }
    // Reached only by a value outside the enumeration, which is coloured like a failing row. The
    // switch has no default, so a compiler can warn when a new class lacks a case.
    return 255;
}

std::optional<float> MarginOf(const QVariant &ratio) { return MarginOf(Ratio(ratio)); }

std::optional<float> MarginOf(float ratio)
{
    // One ratio that MarginPercent refuses must not stop the whole list, so its error ends here as
    // "no margin".
    try {
        return format::MarginPercent(ratio);
    } catch (const errors::AppError &) {
        return std::nullopt;
    }
}

QString MarginText(const QVariant &ratio)
{
    const std::optional<float> margin = MarginOf(ratio);
    return margin ? format::Picture(static_cast<double>(*margin), QStringLiteral("##0")) : QString();
}

QString InertiaRatioText(const QVariant &ratio) { return format::Picture(Ratio(ratio), QStringLiteral("#0.00")); }

int ServoSortChoice(const QString &key)
{
    // The positions are the sort choices that index the columns in ServoResultsQuery; a key added
    // or moved here needs the same change there.
    static const QStringList keys = {QStringLiteral("CTQ"),   QStringLiteral("PTQ"), QStringLiteral("MS"),
                                     QStringLiteral("POWER"), QStringLiteral("MA"),  QStringLiteral("IR")};
    return static_cast<int>(keys.indexOf(key));
}

QString ServoResultsQuery(const QString &searchSql, int sortChoice)
{
    static const QStringList columns = {QStringLiteral("[sngRatioTc]"),
                                        QStringLiteral("[sngRatioTp]"),
                                        QStringLiteral("[sngRatioN]"),
                                        QStringLiteral("[sngRatioPower]"),
                                        QStringLiteral("[SystemName] COLLATE NOCASE"),
                                        QStringLiteral("[sngRatioJ]")};
    // A choice outside the list, including the -1 of an unknown key, sorts by the continuous
    // torque ratio. The ordering is simply appended, so the search's statement must end with its
    // condition.
    const QString column = sortChoice >= 0 && sortChoice < columns.size() ? columns.at(sortChoice) : columns.at(0);
    return searchSql + QStringLiteral(" ORDER BY ") + column;
}

std::vector<ResultRow> ReadServoResults(const QString &searchSql, int sortChoice, const ResultOptions &o)
{
    database::SharedDatabases &d = Databases();
    d.rsSearchResults.reset();
    // Only the columns the list shows and judges by (a whole row is 62 columns), read row by row: what is kept
    // is the list's rows, not every row of the statement.
    enum Column {
        // Each enumerator is a position in the column list passed to NarrowedToColumns below,
        // counted from 0: MotorId is 2, RatioTc is 10. Both must change together, or figures land
        // in the wrong cells.
        SystemId,
        Name,
        MotorId,
        Obsolete,
        Legacy,
        PassTp,
        PassTc,
        PassN,
        PassJ,
        PassFoldback,
        RatioTc,
        RatioTp,
        RatioN,
        RatioPower,
        RatioJ,
        PowerRequired
    };
    // Narrowing replaces only the front of the statement, so the ORDER BY survives. It applies
    // only to a select over Systems; any other statement would keep its own column order and not
    // fit the enumerators.
    dao::PreparedStatement rows(
        Shared(d.dbSystems),
        NarrowedToColumns(ServoResultsQuery(searchSql, sortChoice),
                          QStringLiteral("SystemID, SystemName, MotorID, logObsolete, logLegacy, logMarratSvTp, "
                                         "logMarratSvTc, logMarratSvN, logMarratSvJ, logValidAmpFoldback, sngRatioTc, "
                                         "sngRatioTp, sngRatioN, sngRatioPower, sngRatioJ, sngPowerRequired")));
    // A Null flag counts as false, so a record that was not evaluated cannot pass a criterion.
    const auto flag = [&rows](Column column) {
        const dao::Value v = rows.Get(column);
        return !dao::IsNull(v) && dao::ToBool(v);
    };
    // Without a motor option, or in DC servo mode, the seek per record is skipped, and a system
    // whose motor is missing can then still be listed.
    const bool motorTests = !o.dcServoMode && (o.brake || o.feedback || o.shaftSeal || o.voltage);
    dao::Recordset &motors = Shared(d.tblMotors);
    // Created before the index is changed and the seeks begin, so that it holds the state other
    // code left.
    catalog::KeptPosition motorsKept(motors);
    motors.SetIndex(QStringLiteral("MotorID"));

    std::vector<ResultRow> result;
    rows.Run();
    while (rows.Next()) {
        // includeObsolete lets legacy systems through as well, whatever preferredOnly says.
        // Without it obsolete systems are dropped, and legacy ones only while preferredOnly is
        // set.
        if (!o.includeObsolete && (flag(Obsolete) || (o.preferredOnly && flag(Legacy))))
            continue;
        if (motorTests && !MotorKept(motors, rows.Get(MotorId), o))
            continue;
        ResultRow row;
        // Positional: the flags must follow the member order of PassFlags, peak torque before
        // continuous.
        row.resultClass = ClassOf({flag(PassTp), flag(PassTc), flag(PassN), flag(PassJ), flag(PassFoldback)});
        if (row.resultClass == ResultClass::Fail && !o.showAll)
            continue;
        row.systemId = dao::ToLong(rows.Get(SystemId));
        const dao::Value name = rows.Get(Name);
        row.name = dao::IsNull(name) ? QString() : name.toString();
        const dao::Value continuous = rows.Get(RatioTc);
        if (dao::IsNull(continuous)) { // not evaluated by the last search: no figures
            // Five empty texts rather than an empty list, so the row still has a cell for each
            // column.
            row.cells = {QString(), QString(), QString(), QString(), QString()};
        } else {
            row.cells = {MarginText(continuous), MarginText(rows.Get(RatioTp)), MarginText(rows.Get(RatioN)),
                         MarginText(rows.Get(RatioPower)), InertiaRatioText(rows.Get(RatioJ))};
            // A mechanism that asks no power (no thrust speed entered, nothing moved) has no power margin.
            const dao::Value powerRequired = rows.Get(PowerRequired);
            // Replaces the POWER cell just filled. A Null requirement is not taken as zero and
            // keeps its margin.
            if (!dao::IsNull(powerRequired) && dao::ToSingle(powerRequired) == 0.0f)
                row.cells[3] = texts::LoadLanguageString(3752);
        }
        result.push_back(std::move(row));
    }
    return result;
}

std::int32_t SystemIdOfKey(const QString &key)
{
    // The first two characters are dropped without being compared: "LV123" gives 123, while "LV"
    // leaves an empty text that does not convert and gives -1.
    bool ok = false;
    const std::int32_t id = key.mid(2).toInt(&ok);
    return ok ? id : -1;
}

// The system must be found first, because its row holds the motor and drive ids. The first missing
// record ends the work with its message and `complete` false; recordsets not yet reached keep
// their old position. A missing drive leaves motorSpecs off even though the motor was found.
RowSelection SelectResultRow(std::int32_t systemId, const RowRules &rules)
{
    database::SharedDatabases &d = Databases();
    RowSelection s;

    dao::Recordset &systems = Shared(rules.stepTables ? d.tblStepSystems : d.tblSystems);
    if (!row_read::SeekId(systems, systemId)) {
        s.message = 2602;
        return s;
    }
    dao::Recordset &motors = Shared(rules.stepTables ? d.tblStepMotors : d.tblMotors);
    if (!row_read::SeekId(motors, row_read::Id(systems, "MotorID"))) {
        s.motorSpecsHidden = true;
        s.message = 2586;
        return s;
    }
    dao::Recordset &amps = Shared(rules.stepTables ? d.tblStepAmps : d.tblAmps);
    if (!row_read::SeekId(amps, row_read::Id(systems, "AmpID"))) {
        s.ampSpecsHidden = true;
        s.message = 2594;
        return s;
    }
    const QString typeText = row_read::Text(systems, "SystemType");
    // A custom system's type begins with the custom word; stored types are English, so both languages count.
    const bool custom = rules.customTest && (typeText.startsWith(texts::LoadEnglishString(2668)) ||
                                             typeText.startsWith(texts::LoadLanguageString(2668)));
    const bool dcServo = row_read::Text(motors, "strMType") == QLatin1String("DC Servo");
    const bool motorOnly = rules.motorOnlyTest && row_read::Text(motors, "strMName").startsWith(QLatin1String("WTX"));
    s.motorSpecs = !custom;
    // A custom system loses both buttons; a DC servo, or a "WTX" motor when that test is on, loses
    // only the drive's.
    s.ampSpecs = !custom && !dcServo && !motorOnly;
    s.motorSpecsHidden = custom;
    s.ampSpecsHidden = !s.ampSpecs;
    s.complete = true;
    return s;
}

RowSelection SelectResultRow(std::int32_t systemId, bool refresh)
{
    // In member order: servo tables, custom test on, "WTX" test only for a click.
    return SelectResultRow(systemId, RowRules{false, true, !refresh});
}

} // namespace search

#include "search/SearchChoices.h"
#include "search/sizing/SizingState.h"

namespace search {

int ServoCurveDerating(const QString &rowText, const SearchFilters &f)
{
    if (IsMotorOnlyName(rowText))
        return f.ADBrakeFilter ? 1 : 0;
    const bool encoder = f.FeedbackFilterActive && search::IsEncoderFeedback(f.SelectedFeedbackFilter);
    // The two parts add up without overlapping: brake and encoder give 1 + 2 = 3. An active
    // feedback filter whose code is no encoder adds nothing.
    return (f.BrakeFilterActive ? 1 : 0) + (encoder ? 2 : 0);
}

QStringList SearchSummaryFormulas(const QString &projectName, const QString &mechName, const QStringList &prepared)
{
    return QStringList{QStringLiteral("ProjectName=") + projectName, QStringLiteral("MechName=") + mechName} + prepared;
}

QString SearchSummaryCriteria(const QString &whereClause, const std::vector<std::int32_t> &listedSystems)
{
    QStringList ids;
    for (const std::int32_t id : listedSystems)
        ids << QString::number(id);
    const QString listed = QStringLiteral("SystemID IN (%1)").arg(ids.join(QStringLiteral(", ")));
    // The condition may be a chain of ORs and AND binds tighter, so it needs the brackets. Without
    // them "SystemTypeID = 7 OR SystemTypeID = 3 AND SystemID IN (12)" would report every system
    // of type 7. Passing both texts to one arg() call keeps a percent marker inside the condition
    // from being replaced.
    return whereClause.trimmed().isEmpty() ? listed : QStringLiteral("(%1) AND %2").arg(whereClause, listed);
}

} // namespace search

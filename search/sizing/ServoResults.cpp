#include "search/sizing/ServoResults.h"

#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/state/AppState.h"
#include "common/texts/mdlInternational.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

namespace Sizing {

namespace {

using Equations::RowValues::Shared;

bool Yes(const dao::Recordset &row, const char *column)
{
    const dao::Value v = row.Get(QLatin1String(column));
    return !dao::IsNull(v) && dao::ToBool(v);
}

float Ratio(const QVariant &ratio)
{
    return dao::IsNull(ratio) ? 0.0f : dao::ToSingle(ratio);
}

// Puts a shared recordset's index and row back however the reading ends.
class PositionKept {
public:
    explicit PositionKept(dao::Recordset &rs) : rs_(rs), index_(rs.Index())
    {
        if (!rs.Bof() && !rs.Eof())
            bookmark_ = rs.Bookmark();
    }
    ~PositionKept()
    {
        try {
            rs_.SetIndex(index_);
            if (bookmark_ >= 0)
                rs_.SetBookmark(bookmark_);
        } catch (...) {
        }
    }
    PositionKept(const PositionKept &) = delete;
    PositionKept &operator=(const PositionKept &) = delete;

private:
    dao::Recordset &rs_;
    QString index_;
    qint64 bookmark_ = -1;
};

bool MotorKept(dao::Recordset &motors, const dao::Recordset &system, const ResultOptions &o)
{
    const dao::Value motorId = system.Get(QStringLiteral("MotorID"));
    motors.Seek(QStringLiteral("="), {dao::IsNull(motorId) ? -1 : dao::ToLong(motorId)});
    if (motors.NoMatch())
        return false;
    if (o.brake && !Yes(motors, "logBrake"))
        return false;
    static const char *const feedbackColumns[] = {nullptr, "logResolver", "logIncEnc", "logSinEnc", "logTFX", "logBiSS"};
    if (o.feedback && o.feedbackCode >= 1 && o.feedbackCode <= 5 && !Yes(motors, feedbackColumns[o.feedbackCode]))
        return false;
    if (o.shaftSeal && !Yes(motors, "logShaftSeal"))
        return false;
    return true;
}

} // namespace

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
    case ResultClass::ExceptFoldback: return 16711935;
    case ResultClass::Fail: return 255;
    }
    return 255;
}

QString MarginText(const QVariant &ratio)
{
    return NumberFormat::Picture(static_cast<double>(mdlCode::MarginPercent(Ratio(ratio))), QStringLiteral("##0"));
}

QString InertiaRatioText(const QVariant &ratio)
{
    return NumberFormat::Picture(Ratio(ratio), QStringLiteral("#0.00"));
}

int ServoSortChoice(const QString &key)
{
    static const QStringList keys = {QStringLiteral("CTQ"), QStringLiteral("PTQ"), QStringLiteral("MS"),
                                     QStringLiteral("POWER"), QStringLiteral("MA"), QStringLiteral("IR")};
    return static_cast<int>(keys.indexOf(key));
}

QString ServoResultsQuery(const QString &searchSql, int sortChoice)
{
    static const QStringList columns = {QStringLiteral("[sngRatioTc]"), QStringLiteral("[sngRatioTp]"),
                                        QStringLiteral("[sngRatioN]"), QStringLiteral("[sngRatioPower]"),
                                        QStringLiteral("[SystemName] COLLATE NOCASE"), QStringLiteral("[sngRatioJ]")};
    const QString column = sortChoice >= 0 && sortChoice < columns.size() ? columns.at(sortChoice) : columns.at(0);
    return searchSql + QStringLiteral(" ORDER BY ") + column;
}

std::vector<ResultRow> ReadServoResults(const QString &searchSql, int sortChoice, const ResultOptions &o)
{
    SharedDatabases &d = Databases();
    d.rsSearchResults.reset();
    d.rsSearchResults = Shared(d.dbSystems).OpenRecordset(ServoResultsQuery(searchSql, sortChoice),
                                                          dao::RecordsetType::Dynaset);
    dao::Recordset &rows = *d.rsSearchResults;
    dao::Recordset &motors = Shared(d.tblMotors);
    PositionKept motorsKept(motors);
    motors.SetIndex(QStringLiteral("MotorID"));
    const bool motorTests = !o.dcServoMode && (o.brake || o.feedback || o.shaftSeal || o.voltage);

    std::vector<ResultRow> result;
    if (rows.RecordCount() == 0)
        return result;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        if (!o.includeObsolete && (Yes(rows, "logObsolete") || (o.preferredOnly && Yes(rows, "logLegacy"))))
            continue;
        if (motorTests && !MotorKept(motors, rows, o))
            continue;
        ResultRow row;
        row.resultClass = ClassOf({Yes(rows, "logMarratSvTp"), Yes(rows, "logMarratSvTc"), Yes(rows, "logMarratSvN"),
                                   Yes(rows, "logMarratSvJ"), Yes(rows, "logValidAmpFoldback")});
        if (row.resultClass == ResultClass::Fail && !o.showAll)
            continue;
        row.systemId = dao::ToLong(rows.Get(QStringLiteral("SystemID")));
        const dao::Value name = rows.Get(QStringLiteral("SystemName"));
        row.name = dao::IsNull(name) ? QString() : name.toString();
        row.cells = {MarginText(rows.Get(QStringLiteral("sngRatioTc"))), MarginText(rows.Get(QStringLiteral("sngRatioTp"))),
                     MarginText(rows.Get(QStringLiteral("sngRatioN"))),
                     MarginText(rows.Get(QStringLiteral("sngRatioPower"))),
                     InertiaRatioText(rows.Get(QStringLiteral("sngRatioJ")))};
        result.push_back(std::move(row));
    }
    return result;
}

std::int32_t SystemIdOfKey(const QString &key)
{
    bool ok = false;
    const std::int32_t id = key.mid(2).toInt(&ok);
    return ok ? id : -1;
}

RowSelection SelectResultRow(std::int32_t systemId, const QString &rowText, bool refresh)
{
    SharedDatabases &d = Databases();
    RowSelection s;
    Current().CurrentSystemName = rowText.left(22).trimmed();
    Current().CurrentSystemID = systemId;

    dao::Recordset &systems = Shared(d.tblSystems);
    systems.Seek(QStringLiteral("="), {systemId});
    if (systems.NoMatch()) {
        s.message = 2602;
        return s;
    }
    dao::Recordset &motors = Shared(d.tblMotors);
    const dao::Value motorId = systems.Get(QStringLiteral("MotorID"));
    motors.Seek(QStringLiteral("="), {dao::IsNull(motorId) ? -1 : dao::ToLong(motorId)});
    if (motors.NoMatch()) {
        s.motorSpecsHidden = true;
        s.message = 2586;
        return s;
    }
    dao::Recordset &amps = Shared(d.tblAmps);
    const dao::Value ampId = systems.Get(QStringLiteral("AmpID"));
    amps.Seek(QStringLiteral("="), {dao::IsNull(ampId) ? -1 : dao::ToLong(ampId)});
    if (amps.NoMatch()) {
        s.ampSpecsHidden = true;
        s.message = 2594;
        return s;
    }
    const dao::Value type = systems.Get(QStringLiteral("SystemType"));
    const QString typeText = dao::IsNull(type) ? QString() : type.toString();
    // A custom system's type begins with the custom word; stored types are English, so both languages count.
    const bool custom = typeText.startsWith(mdlInternational::LoadEnglishString(2668)) ||
                        typeText.startsWith(mdlInternational::LoadLanguageString(2668));
    const dao::Value mType = motors.Get(QStringLiteral("strMType"));
    const dao::Value mName = motors.Get(QStringLiteral("strMName"));
    const bool dcServo = !dao::IsNull(mType) && mType.toString() == QLatin1String("DC Servo");
    const bool motorOnly = !refresh && !dao::IsNull(mName) && mName.toString().startsWith(QLatin1String("WTX"));
    s.motorSpecs = !custom;
    s.ampSpecs = !custom && !dcServo && !motorOnly;
    s.motorSpecsHidden = custom;
    s.ampSpecsHidden = !s.ampSpecs;
    s.complete = true;
    return s;
}

} // namespace Sizing

#include "search/SearchChoices.h"
#include "search/sizing/SizingState.h"

namespace Sizing {

int ServoCurveDerating(const QString &rowText, const SearchFilters &f)
{
    if (IsMotorOnlyName(rowText))
        return f.ADBrakeFilter ? 1 : 0;
    const bool encoder = f.FeedbackFilterActive && SearchChoices::IsEncoderFeedback(f.SelectedFeedbackFilter);
    return (f.BrakeFilterActive ? 1 : 0) + (encoder ? 2 : 0);
}

QStringList SearchSummaryFormulas(const QString &projectName, const QString &mechName, const QStringList &prepared)
{
    return QStringList{QStringLiteral("ProjectName=") + projectName, QStringLiteral("MechName=") + mechName} + prepared;
}

} // namespace Sizing

/*
 * Builds the lists by running queries on the systems database and turning rows into pairs of text
 * and id. Type lists go through TypeRows, which sorts in SQL but filters and picks the language
 * piece in code; system lists go through NamedRows, where the query does all the filtering.
 * Database errors are not caught here, so they reach the caller.
 */
#include "curves/logic/CatalogLists.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "database/Databases.h"
#include "curves/logic/CurveBuilder.h"

namespace curves {
namespace {

bool Flag(dao::Recordset &row, const char *field)
{
    const dao::Value value = row.Get(QString::fromLatin1(field));
    return !dao::IsNull(value) && dao::ToBool(value);
}

// The table name is pasted into the query, since a name cannot be a bound parameter; pass fixed
// names only. The rowid settles the order of types with equal DisplayOrder.
template <typename Keep>
std::vector<ListEntry> TypeRows(const QString &table, std::int32_t languageOffset, Keep keep)
{
    auto rows = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT * FROM %1 ORDER BY DisplayOrder, rowid").arg(table), dao::RecordsetType::Snapshot);
    std::vector<ListEntry> entries;
    for (; !rows->Eof(); rows->MoveNext()) {
        if (!keep(*rows))
            continue;
        // A Null type name gives an entry with empty text instead of dropping the type, so its id
        // can still be chosen.
        entries.push_back(
            {LanguagePiece(dao::ValueOr(rows->Get(QStringLiteral("SystemType")), QString()).toString(), languageOffset),
             dao::ToLong(rows->Get(QStringLiteral("SystemTypeID")))});
    }
    return entries;
}

// The query must return SystemID and SystemName, and the parameters fill its question marks in
// order.
std::vector<ListEntry> NamedRows(const QString &sql, const QVariantList &params)
{
    auto rows = Databases().dbSystems->OpenRecordset(sql, dao::RecordsetType::Snapshot, params);
    std::vector<ListEntry> entries;
    for (; !rows->Eof(); rows->MoveNext())
        entries.push_back({dao::ValueOr(rows->Get(QStringLiteral("SystemName")), QString()).toString(),
                           dao::ToLong(rows->Get(QStringLiteral("SystemID")))});
    return entries;
}

} // namespace

QString LanguagePiece(const QString &name, std::int32_t languageOffset)
{
    // Both brackets belong to the marker, so offset 2000 does not match inside "(20000)".
    const QString marker = QStringLiteral("(%1)").arg(languageOffset);
    const int at = name.indexOf(marker);
    if (at < 0)
        return name;
    const int start = at + marker.size();
    // In "(0)Cylinder(20000)Zylinder" with offset 0 the piece starts at 3 and the next bracket is
    // at 11, which gives the 8 letters of "Cylinder". A bracket within the piece itself would also
    // end it.
    const int end = name.indexOf(QLatin1Char('('), start);
    return end < 0 ? name.mid(start) : name.mid(start, end - start);
}

std::vector<ListEntry> FamilySystemTypes(Family family, std::int32_t languageOffset)
{
    // The step table is listed whole, and no flag is read from it.
    if (family == Family::Step)
        return TypeRows(QStringLiteral("StepSystemTypes"), languageOffset, [](dao::Recordset &) { return true; });
    return TypeRows(QStringLiteral("SystemTypes"), languageOffset, [family](dao::Recordset &row) {
        const bool actuator = Flag(row, "logActuatorSystem");
        const bool slide = Flag(row, "logSlideSystem");
        switch (family) {
        case Family::Actuators: return actuator;
        case Family::Slides: return slide;
        // Servo, and any family value without a case of its own, gets the remaining types; the
        // rodless flag plays no part in this choice.
        default: return !actuator && !slide;
        }
    });
}

std::vector<ListEntry> GeneratingSystemTypes(const QString &generatingType, std::int32_t languageOffset)
{
    // The null pointer marks an unknown generating type, which returns before any query is run.
    // The lambda below may keep the pointer because it points to a string literal.
    const char *flag = generatingType == kGeneratingActuator  ? "logActuatorSystem"
                       : generatingType == kGeneratingRodless ? "logRodlessSystem"
                       : generatingType == kGeneratingSlides  ? "logSlideSystem"
                                                              : nullptr;
    if (!flag)
        return {};
    return TypeRows(QStringLiteral("SystemTypes"), languageOffset,
                    [flag](dao::Recordset &row) { return Flag(row, flag); });
}

bool SystemTypesExist(bool stepTypes)
{
    auto rows = Databases().dbSystems->OpenRecordset(stepTypes
                                                         ? QStringLiteral("SELECT COUNT(*) AS n FROM StepSystemTypes")
                                                         : QStringLiteral("SELECT COUNT(*) AS n FROM SystemTypes"),
                                                     dao::RecordsetType::Snapshot);
    // A count without grouping returns one row even for an empty table, so it can be read without
    // testing for the end.
    return dao::ToLong(rows->Get(QStringLiteral("n"))) > 0;
}

std::vector<ListEntry> SystemsOfType(std::int32_t systemTypeId, bool stepSystems)
{
    // SQLite's NOCASE ignores case for the plain letters A to Z only; the rowid settles names that
    // compare equal.
    return NamedRows(QStringLiteral("SELECT SystemID, SystemName FROM %1 WHERE SystemTypeID = ? "
                                    "ORDER BY SystemName COLLATE NOCASE, rowid")
                         .arg(stepSystems ? QStringLiteral("StepSystems") : QStringLiteral("Systems")),
                     {systemTypeId});
}

std::vector<ListEntry> MatchingSystems(std::int32_t motorId, std::int32_t ampId)
{
    // The join keeps a system without a type but gives it Null flags, and Null = 0 is not true, so
    // the WHERE clause drops it. MotorID and AmpID carry no table name, so each must exist in only
    // one of the two tables.
    return NamedRows(QStringLiteral("SELECT Systems.SystemID, Systems.SystemName FROM Systems "
                                    "LEFT JOIN SystemTypes ON Systems.SystemTypeID = SystemTypes.SystemTypeID "
                                    "WHERE MotorID = ? AND AmpID = ? AND SystemTypes.logActuatorSystem = 0 "
                                    "AND SystemTypes.logSlideSystem = 0 AND SystemTypes.logRodlessSystem = 0 "
                                    "ORDER BY Systems.SystemName COLLATE NOCASE, Systems.rowid"),
                     {motorId, ampId});
}

QString ExportFileName(const QString &programFolder, const QString &systemName)
{
    QString name = systemName;
    // "AB 10/20 X" first becomes "AB_10/20_X", then "AB_1020_X". Removing the slash keeps the name
    // from being taken as a subfolder.
    name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char('/'));
    // The folder is joined as it stands, so it must already end with a separator.
    return programFolder + QStringLiteral("Curves/") + name + QStringLiteral(".bmp");
}

} // namespace curves

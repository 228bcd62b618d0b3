/*
 * Keeps and reads the marks that tell a user's own systems from delivered ones, in one table of
 * the catalog. The readers ask first whether the table exists: without it OwnSystems and
 * UnmarkedRows fall back on the type condition alone, and the other readers find nothing. The two
 * writers make the table when needed. Their order matters: OwnSystemsMark has to run before
 * DeliveredSystemsMark on a catalog, since the latter marks whatever is still unmarked as
 * delivered.
 */
#include "database/maintenance/SystemOrigins.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "database/maintenance/CustomSystemsPlan.h"

#include <QUuid>

#include <algorithm>

namespace database {
namespace {

const QString kOrigins = QStringLiteral("SystemOrigins");
const QString kOwn = QStringLiteral("own");
const QString kDelivered = QStringLiteral("delivered");

void OriginsTableMake(dao::Database &catalog)
{
    // The index is made only together with the table, so repeated calls change nothing.
    if (catalog.HasTable(kOrigins))
        return;
    catalog.Execute(QStringLiteral("CREATE TABLE SystemOrigins (SystemID LONG NOT NULL, Origin TEXT(10) COLLATE "
                                   "NOCASE, Identity TEXT(40) COLLATE NOCASE)"));
    // Allows one mark for each id, so the joins below give a system at most once for its mark.
    catalog.Execute(QStringLiteral("CREATE UNIQUE INDEX \"SystemOrigins.SystemID\" ON SystemOrigins (SystemID)"));
}

} // namespace

std::map<std::int32_t, QString> OwnSystems(dao::Database &catalog)
{
    // The condition text is put directly after "s.", so kCustomTypes has to begin with the column
    // name. Both forms select three columns, which lets one loop read either.
    const QString sql = catalog.HasTable(kOrigins)
                            ? QStringLiteral(
                                  "SELECT s.SystemID, o.Origin, o.Identity FROM Systems s LEFT JOIN SystemOrigins o "
                                  "ON o.SystemID = s.SystemID WHERE s.") +
                                  kCustomTypes
                            : QStringLiteral("SELECT SystemID, NULL, NULL FROM Systems WHERE ") + kCustomTypes;
    auto rows = catalog.OpenRecordset(sql, dao::RecordsetType::Snapshot);
    std::map<std::int32_t, QString> own;
    for (; !rows->Eof(); rows->MoveNext()) {
        const dao::Value origin = rows->Get(1);
        // An unmarked row has a Null Origin from the left join and is kept as the user's. Only
        // "delivered", in any case, leaves a row out.
        if (!dao::IsNull(origin) && origin.toString().compare(kDelivered, Qt::CaseInsensitive) == 0)
            continue;
        const dao::Value identity = rows->Get(2);
        own[dao::ToLong(rows->Get(0))] = !dao::IsNull(origin) && !dao::IsNull(identity) ? identity.toString()
                                                                                        : QString();
    }
    return own;
}

std::map<std::int32_t, QString> DeletedOwnMarks(dao::Database &catalog)
{
    // Has to be read before DeliveredSystemsMark runs on the same catalog, because that deletes
    // the marks of ids no longer in Systems.
    std::map<std::int32_t, QString> marks;
    if (!catalog.HasTable(kOrigins))
        return marks;
    for (auto rs = catalog.OpenRecordset(
             QStringLiteral("SELECT SystemID, Identity FROM SystemOrigins WHERE Origin = ? AND Identity IS NOT NULL "
                            "AND SystemID NOT IN (SELECT SystemID FROM Systems)"),
             dao::RecordsetType::Snapshot, {kOwn});
         !rs->Eof(); rs->MoveNext())
        marks[dao::ToLong(rs->Get(0))] = rs->Get(1).toString();
    return marks;
}

bool MarkedDelivered(dao::Database &catalog, std::int32_t id)
{
    // The && keeps the query from running against a catalog without the table.
    return catalog.HasTable(kOrigins) &&
           !catalog
                .OpenRecordset(QStringLiteral("SELECT 1 FROM SystemOrigins WHERE SystemID = ? AND Origin = ?"),
                               dao::RecordsetType::Snapshot, {id, kDelivered})
                ->Eof();
}

std::map<std::int32_t, QString> OwnRowsOf(dao::Database &catalog, const std::vector<QString> &identities)
{
    std::map<std::int32_t, QString> rows;
    if (!catalog.HasTable(kOrigins))
        return rows;
    auto marks = catalog.OpenRecordset(
        QStringLiteral("SELECT o.SystemID, o.Identity FROM SystemOrigins o JOIN Systems s ON s.SystemID = o.SystemID "
                       "WHERE o.Origin = ? AND o.Identity IS NOT NULL"),
        dao::RecordsetType::Snapshot, {kOwn});
    for (; !marks->Eof(); marks->MoveNext()) {
        const QString identity = marks->Get(1).toString();
        // An empty identity is never matched, even if `identities` holds an empty text, as
        // OwnSystems gives for unmarked systems. The comparison here is exact in case.
        if (!identity.isEmpty() && std::find(identities.begin(), identities.end(), identity) != identities.end())
            rows[dao::ToLong(marks->Get(0))] = identity;
    }
    return rows;
}

std::vector<std::int32_t> MarkedOwnRows(dao::Database &catalog)
{
    std::vector<std::int32_t> rows;
    if (!catalog.HasTable(kOrigins))
        return rows;
    for (auto rs =
             catalog.OpenRecordset(QStringLiteral("SELECT o.SystemID FROM SystemOrigins o JOIN Systems s ON "
                                                  "s.SystemID = o.SystemID WHERE o.Origin = ? ORDER BY o.SystemID"),
                                   dao::RecordsetType::Snapshot, {kOwn});
         !rs->Eof(); rs->MoveNext())
        rows.push_back(dao::ToLong(rs->Get(0)));
    return rows;
}

std::vector<std::int32_t> UnmarkedRows(dao::Database &catalog)
{
    // Without the table no row can have a mark, so every row of a custom type is returned.
    const QString sql =
        catalog.HasTable(kOrigins)
            ? QStringLiteral("SELECT SystemID FROM Systems WHERE %1 AND SystemID NOT IN (SELECT SystemID FROM "
                             "SystemOrigins) ORDER BY SystemID")
                  .arg(kCustomTypes)
            : QStringLiteral("SELECT SystemID FROM Systems WHERE %1 ORDER BY SystemID").arg(kCustomTypes);
    std::vector<std::int32_t> rows;
    for (auto rs = catalog.OpenRecordset(sql, dao::RecordsetType::Snapshot); !rs->Eof(); rs->MoveNext())
        rows.push_back(dao::ToLong(rs->Get(0)));
    return rows;
}

// 36 characters (32 hexadecimal digits and 4 hyphens), which fits the 40 of the Identity column.
QString NewSystemIdentity() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

void OwnSystemsMark(dao::Database &catalog, const std::map<std::int32_t, QString> &identities)
{
    OriginsTableMake(catalog);
    for (const auto &[id, identity] : identities) {
        // The old mark goes first, since the unique index would refuse a second row for the id.
        // This also turns a delivered mark into the user's own.
        catalog.Execute(QStringLiteral("DELETE FROM SystemOrigins WHERE SystemID = ?"), {id});
        catalog.Execute(QStringLiteral("INSERT INTO SystemOrigins (SystemID, Origin, Identity) VALUES (?, ?, ?)"),
                        {id, kOwn, identity});
    }
}

void DeliveredSystemsMark(dao::Database &catalog)
{
    OriginsTableMake(catalog);
    // The subquery holds only rows of the custom types, so a mark also goes when its system still
    // exists but has another type.
    catalog.Execute(
        QStringLiteral("DELETE FROM SystemOrigins WHERE SystemID NOT IN (SELECT SystemID FROM Systems WHERE ") +
        kCustomTypes + QStringLiteral(")"));
    // Identity stays Null for these rows. With custom systems 5 and 9, and 5 marked as own, only 9
    // is added; a second call adds nothing.
    catalog.Execute(QStringLiteral("INSERT INTO SystemOrigins (SystemID, Origin) SELECT SystemID, ? FROM Systems "
                                   "WHERE ") +
                        kCustomTypes + QStringLiteral(" AND SystemID NOT IN (SELECT SystemID FROM SystemOrigins)"),
                    {kDelivered});
}

} // namespace database

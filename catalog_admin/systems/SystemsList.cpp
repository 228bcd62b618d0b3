/*
 * Builds the query for the systems of one type and walks its result row by row. Obsolete and
 * legacy rows are dropped in the walk, not by the SQL, so the query depends only on the family and
 * the type.
 */
#include "catalog_admin/systems/SystemsList.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

namespace catalog_admin {
namespace {

// The type identifier from which systems are listed in the catalog's own order.
constexpr std::int32_t kFirstSortOrderType = 215;

bool Flag(dao::Recordset &rs, const char *field)
{
    const dao::Value v = rs.Get(QString::fromLatin1(field));
    // The Null test comes first, so ToBool is asked only about real values.
    return !dao::IsNull(v) && dao::ToBool(v);
}

} // namespace

SystemsQuery SystemsListQuery(bool steppers, std::int32_t systemTypeId)
{
    const QString table = steppers ? QStringLiteral("StepSystems") : QStringLiteral("Systems");
    // Type 214 is sorted by SystemName, type 215 by IntSortOrder.
    const QString order = systemTypeId < kFirstSortOrderType ? QStringLiteral(" ORDER BY SystemName")
                                                             : QStringLiteral(" ORDER BY IntSortOrder");
    return {QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE SystemTypeID = ?") + order,
            {systemTypeId}};
}

void ListSystems(dao::Database &catalog, bool steppers, std::int32_t systemTypeId, bool includeObsolete,
                 bool preferredOnly, const std::function<void(const SystemEntry &)> &add)
{
    const SystemsQuery query = SystemsListQuery(steppers, systemTypeId);
    auto rs = catalog.OpenRecordset(query.sql, dao::RecordsetType::Snapshot, query.params);
    // A newly opened recordset stands on its first row, or at Eof when it is empty, so no
    // MoveFirst is needed.
    for (; !rs->Eof(); rs->MoveNext()) {
        const bool legacy = Flag(*rs, "logLegacy");
        const bool obsolete = Flag(*rs, "logObsolete");
        if (obsolete && !includeObsolete)
            continue;
        // Preferred-only wins over includeObsolete: with both set, an obsolete row passes the test
        // above and is dropped here.
        if (preferredOnly && (legacy || obsolete))
            continue;
        add({dao::ToText(rs->Get(QStringLiteral("SystemName"))), dao::ToLong(rs->Get(QStringLiteral("SystemID")))});
    }
}

} // namespace catalog_admin

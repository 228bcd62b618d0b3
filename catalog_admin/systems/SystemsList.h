#pragma once
// The systems of one system type as the catalog browser lists them, read through a snapshot of the
// browser's own: the search's shared result set is never touched.
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <functional>

namespace dao {
class Database;
}

namespace catalog_admin {

// The query of a type's systems: "Systems" or "StepSystems", the type's identifier bound to "?",
// ordered by SystemName below type 215 and by IntSortOrder from 215 on.
struct SystemsQuery {
    QString sql;
    QVariantList params;
};
SystemsQuery SystemsListQuery(bool steppers, std::int32_t systemTypeId);

struct SystemEntry {
    QString name; // SystemName as stored, language markers included
    std::int32_t systemId = 0;
};

// Hands every listed system of the type to `add`, in query order: obsolete systems only when they
// are included, legacy and obsolete ones never while only preferred products are listed. A system's
// own logPush and logActive take no part. Errors (a Null name) pass to the caller after the entries
// handed over before them.
void ListSystems(dao::Database &catalog, bool steppers, std::int32_t systemTypeId, bool includeObsolete,
                 bool preferredOnly, const std::function<void(const SystemEntry &)> &add);

} // namespace catalog_admin

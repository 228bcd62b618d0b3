/*
 * Looks up member entries by identifier or by name with a linear scan; the first match wins, and
 * the result points into the caller's table.
 */
#include "charts/core/MemberTable.h"

namespace charts {

const MemberDef *FindMember(MemberTable table, std::int32_t dispid)
{
    for (const MemberDef &def : table)
        if (def.info.dispid == dispid)
            return &def;
    return nullptr;
}

const MemberDef *FindMember(MemberTable table, QStringView name)
{
    for (const MemberDef &def : table)
        if (name.compare(QLatin1StringView(def.info.name), Qt::CaseInsensitive) == 0)
            return &def;
    return nullptr;
}

} // namespace charts

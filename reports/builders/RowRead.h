#pragma once
// Reading the fields of a current row with the defaults the builders give a missing value.
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

#include <QString>

#include <cstdint>

namespace reports::row {

inline bool Flag(const dao::Recordset &rs, const QString &field)
{
    const dao::Value v = rs.Get(field);
    return !dao::IsNull(v) && dao::ToBool(v);
}

inline std::int32_t Long(const dao::Recordset &rs, const QString &field, std::int32_t whenNull)
{
    const dao::Value v = rs.Get(field);
    return dao::IsNull(v) ? whenNull : dao::ToLong(v);
}

inline float Single(const dao::Recordset &rs, const QString &field, float whenNull)
{
    const dao::Value v = rs.Get(field);
    return dao::IsNull(v) ? whenNull : dao::ToSingle(v);
}

inline QString Text(const dao::Recordset &rs, const QString &field, const QString &whenNull = QString())
{
    const dao::Value v = rs.Get(field);
    return dao::IsNull(v) ? whenNull : dao::ToText(v);
}

} // namespace reports::row

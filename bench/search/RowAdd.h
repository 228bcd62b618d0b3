#pragma once
// A row added to a table of a benchmark's database, as a window's recordset adds it.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QVariantMap>

#include <cstdint>
#include <initializer_list>

namespace bench {

// Adds a row with the values of each of `values` to `table`; the row's number in the column the table
// numbers, 0 for a table without one.
inline std::int32_t RowAdd(dao::Database &db, const QString &table, std::initializer_list<QVariantMap> values)
{
    auto rows = db.OpenRecordset(table, dao::RecordsetType::Table);
    rows->AddNew();
    for (const QVariantMap &set : values)
        for (auto it = set.constBegin(); it != set.constEnd(); ++it)
            rows->Set(it.key(), it.value());
    rows->Update();
    rows->SetBookmark(rows->LastModified());
    for (int i = 0; i < rows->FieldCount(); ++i)
        if (rows->Fields(i).Attributes() & dao::FieldAttribute::AutoIncrement)
            return rows->Get(i).toInt();
    return 0;
}

} // namespace bench

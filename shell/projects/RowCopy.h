#pragma once
// Copying rows of a table inside one database: every column but the table's own counter, with some
// columns given new values.
#include "platform/dao/Value.h"

#include <QVariantMap>

#include <cstdint>
#include <vector>

namespace dao {
class Database;
}

namespace shell {

// Copies every row of `table` whose `whereColumn` equals `whereValue` (in the order the rows were
// added). Columns named in `overrides` take the given values; the counter column is numbered anew.
// Returns the new rows' counter values (empty when the table has no counter).
std::vector<std::int32_t> RowsCopy(dao::Database &db, const QString &table, const QString &whereColumn,
                                   const dao::Value &whereValue, const QVariantMap &overrides = {});

// The table's counter column (AutoIncrement); empty when it has none.
QString CounterColumn(dao::Database &db, const QString &table);

} // namespace shell

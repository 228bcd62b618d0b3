#pragma once
// Writing rows of the shared recordsets in tests, standing the recordset on them as a window would.
#include "platform/dao/Value.h"

#include <initializer_list>
#include <utility>

namespace dao {
class Recordset;
}

using Columns = std::initializer_list<std::pair<const char *, dao::Value>>;

// Adds a row to a shared recordset and stands the recordset on it.
void AddRowAndStand(dao::Recordset &table, Columns columns);
// Sets columns of the recordset's current row.
void EditRow(dao::Recordset &table, Columns columns);

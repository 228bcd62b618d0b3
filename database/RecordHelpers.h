#pragma once
// Small helpers on the two databases: structure tests and changes used by the schema upgrade, the next
// free identifier of a table, Null defaults, and re-opening the shared mechanism recordset.
// Each traps its own errors: it reports them through the program's error reporting under its own name
// ("TableExists", "FieldAdd", ...) and answers no (-1 for NextIDValue, Null for NullCheck).
// Names compare without regard to case.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

namespace database {

bool TableExists(dao::Database &db, const QString &table);
bool FieldExists(dao::Database &db, const QString &table, const QString &field);
// Adds the field when it is missing ("ALTER TABLE t ADD COLUMN  f TYPE(size)"); yes when it is there
// afterwards. Type words: "SINGLE", "TEXT" (with a size), "BIT", "INTEGER" (32-bit).
bool FieldAdd(dao::Database &db, const QString &table, const QString &field, const QString &typeWord,
              const QVariant &size = QVariant());
// Drops the field when present; no (and nothing shown) when it is absent.
bool FieldRemove(dao::Database &db, const QString &table, const QString &field);
bool SetAllowZeroLength(dao::Database &db, const QString &table, const QString &field, bool allow);
// Max(field) + 1 over the table; 1 for an empty table; in a file that keeps its counter history also
// above every number given before, which it remembers (a number once given is never given again); -1
// after an error (reported), including a number past the largest 32-bit value.
std::int32_t NextIDValue(dao::Database &db, const QString &table, const QString &idField);
// The field's value, or `fallback` when it is Null.
dao::Value NullCheck(const dao::Field &field, const dao::Value &fallback);
// Re-opens tblLeadScrews on dbMech with index "Primary" and seeks the mechanism; yes unless an error
// occurred (an unknown id leaves no current row and still answers yes).
bool LeadScrewsReopen(std::int32_t mechId);

} // namespace database

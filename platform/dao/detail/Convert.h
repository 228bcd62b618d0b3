#pragma once
// Between values and storage: the write rules of each column kind, binding and reading.
#include "platform/dao/Types.h"
#include "platform/dao/Value.h"

struct sqlite3_stmt;

namespace dao::detail {

// The value a column of this kind stores for `v`, as reading it back returns it (text cut to width,
// single rounded to float, range checks). Raises 6 / 13 as Recordset.h describes.
Value NormalizeForColumn(const FieldDef &field, const Value &v);

// Binds a value to parameter `index` (1-based). Bool binds -1/0 (True is -1), dates as ISO text.
void Bind(sqlite3_stmt *stmt, int index, const Value &v);
void BindAll(sqlite3_stmt *stmt, const QVariantList &params);

// Reads column `col` of the current result row; `field` is the declared kind, or null for an expression.
Value ReadColumn(sqlite3_stmt *stmt, int col, const FieldDef *field);

// The same value handed to `to` as the kind it is, numbers without building a Value.
class ColumnSink {
public:
    virtual void Null() = 0;
    virtual void Bool(bool value) = 0;
    virtual void Short(short value) = 0;
    virtual void Int(int value) = 0;
    virtual void LongLong(qlonglong value) = 0;
    virtual void Float(float value) = 0;
    virtual void Double(double value) = 0;
    virtual void Other(Value value) = 0; // text, date, binary

protected:
    ~ColumnSink() = default;
};
void ReadColumn(sqlite3_stmt *stmt, int col, const FieldDef *field, ColumnSink &to);

// The kind a query column reports when it has no declared type, from its value.
int TypeOfValue(const Value &v);

} // namespace dao::detail

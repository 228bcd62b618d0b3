#pragma once
// The values of one row of a query recordset, kept compactly: a number or yes/no in 8 bytes and a kind byte,
// anything else (text, date, binary) in a list beside them. A dynaset of a wide table holds thousands of
// rows; as values they would take three times the memory. Get hands back exactly the Value that was put.
#include "platform/dao/Types.h"
#include "platform/dao/Value.h"

#include <QVariantList>

#include <memory>

struct sqlite3_stmt;

namespace dao::detail {

class PackedRow {
public:
    PackedRow() = default;
    explicit PackedRow(int size); // every value Null

    int Size() const { return size_; }
    Value Get(int index) const;
    void Set(int index, const Value &value);
    // Column `col` of the statement's current row as ReadColumn reads it, without a Value for numbers.
    void SetFromColumn(int index, sqlite3_stmt *stmt, int col, const FieldDef *field);
    QVariantList ToList() const;

private:
    friend class PackedCell;
    enum Kind : unsigned char { Null, Bool, Short, Int, LongLong, Float, Double, Other };
    unsigned char &KindAt(int index) const
    {
        return data_[static_cast<size_t>(size_) * 8 + static_cast<size_t>(index)];
    }
    unsigned char *PayloadAt(int index) const { return data_.get() + static_cast<size_t>(index) * 8; }

    int size_ = 0;
    std::unique_ptr<unsigned char[]> data_; // size_ payloads of 8 bytes, then size_ kinds
    QVariantList others_;                   // the values of kind Other; the payload holds the position
};

} // namespace dao::detail

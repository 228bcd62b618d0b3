#pragma once
// Loading a record from the current row of a recordset, column by column in a fixed order. A Null takes
// the column's default (the type's zero unless given); the value is converted to the field's type. The
// first column that is missing or does not convert raises, leaving the fields read before it loaded and
// the later ones as they were.
#include <QString>
#include <QVariant>

#include <cstdint>
#include <initializer_list>
#include <variant>

namespace dao {
class Recordset;
}

namespace catalog {

using Value = std::variant<float, QString, std::int32_t, std::int16_t, bool>;

// The column's value converted to the type of `kind` (Null gives nullDefault, or the type's zero).
Value Read(dao::Recordset &rs, const char *column, const Value &kind, const QVariant &nullDefault);

template <class Record>
struct RecordColumn {
    using Field = std::variant<float Record::*, QString Record::*, std::int32_t Record::*, std::int16_t Record::*,
                               bool Record::*>;
    const char *column;
    Field field;
    QVariant nullDefault = QVariant(); // Null: the type's zero
};

template <class Record>
void ReadRecordColumns(dao::Recordset &rs, Record &record, std::initializer_list<RecordColumn<Record>> columns)
{
    for (const RecordColumn<Record> &c : columns) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(record.*member)>;
                record.*member = std::get<T>(catalog::Read(rs, c.column, catalog::Value(T{}), c.nullDefault));
            },
            c.field);
    }
}

} // namespace catalog

#pragma once
// How one column value is written in a project exchange file and read back: texts with "\" as "\\"
// and line breaks as "\r" / "\n"; numbers in the invariant form with "." (a "," is read too where it
// cannot be a thousands group); yes/no as "True" / "False" (-1 / 0 / 1 read too); dates in ISO form; Null
// as the empty value, except in a text column that allows empty texts ("\N" there), and an empty text in
// a column that does not as "\e": a round trip keeps Null and the empty text apart.
#include "platform/dao/Value.h"
#include "common/format/NumberReading.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace dao {
struct FieldDef;
struct TableDef;
} // namespace dao

namespace shell {

// Appends the value as its field line writes it, in UTF-8.
void ValueWrite(const dao::FieldDef &field, const dao::Value &value, QByteArray &utf8);

// The value of a field line for the column; false when the text does not fit the column's kind
// (the value is then left unchanged). An empty text is Null, except in a text column that allows
// zero-length texts.
bool ValueRead(const dao::FieldDef &field, QStringView text, dao::Value &value);

// Why a number read for the column would be refused by the box the user types it into, in English
// ("cannot be negative", "must be greater than 0"): a negative mass, a lead of 0, a number too small to be
// told from 0 where 0 has no meaning. The range kind of every field is the one the windows' boxes judge by
// (format::reading::QuantityOf). Only typed figures are judged, the ones stored with their units column;
// results and the points the profile editor computes (a point's speed is signed) are not. Empty when the
// value is fine (a Null, a text, a field that holds no typed quantity). In two steps, for a reader of many
// rows: the quantity a column's numbers are judged as (empty for a column whose values are not judged), found
// once per column, then the refusal of each value.
std::optional<format::reading::Quantity> JudgedQuantity(const dao::TableDef &table, const dao::FieldDef &field);
QString RangeRefusal(std::optional<format::reading::Quantity> judged, const dao::Value &value);

} // namespace shell

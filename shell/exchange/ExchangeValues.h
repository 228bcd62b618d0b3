#pragma once
// How one column value is written in a project exchange file and read back: texts with "\" as "\\", line
// breaks as "\r" / "\n" and any other control character but tab as a blank; numbers in the invariant form
// with "." (a "," is read too where it cannot be a thousands group); yes/no as "True" / "False" (-1 / 0 / 1
// read too); dates in ISO form; Null as the empty value, except in a text column that allows empty texts ("\N"
// there), and an empty text in a column that does not as "\e": a round trip keeps Null and the empty text
// apart.
#include "platform/dao/Value.h"

#include <QByteArray>
#include <QString>

namespace dao {
struct FieldDef;
} // namespace dao

namespace shell {

// Appends the value as its field line writes it, in UTF-8.
void ValueWrite(const dao::FieldDef &field, const dao::Value &value, QByteArray &utf8);

// The value of a field line for the column; false when the text does not fit the column's kind
// (the value is then left unchanged). An empty text is Null, except in a text column that allows
// zero-length texts.
bool ValueRead(const dao::FieldDef &field, QStringView text, dao::Value &value);

} // namespace shell

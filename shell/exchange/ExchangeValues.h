#pragma once
// How one column value is written in a project exchange file and read back: texts with "\" as "\\"
// and line breaks as "\r" / "\n"; numbers in the invariant form with "." (a "," is read too); yes/no
// as "True" / "False" (-1 / 0 / 1 read too); dates in ISO form; Null as the empty value.
#include "platform/dao/Value.h"

#include <QString>

namespace dao { struct FieldDef; }

namespace shell {

QString ValueWrite(const dao::FieldDef &field, const dao::Value &value);

// The value of a field line for the column; false when the text does not fit the column's kind
// (the value is then left unchanged). An empty text is Null, except in a text column that allows
// zero-length texts.
bool ValueRead(const dao::FieldDef &field, const QString &text, dao::Value &value);

} // namespace shell

#pragma once
// Record tests of a text item's "Condition" attribute, which decide per record whether it prints:
//   "NOTNULL Field", "ISNULL Field"  - clear the print flag when the field is (not) Null;
//   "Field=value", "Field<>value"     - the field's text equals (differs from) the value, Null never;
//   "Field"                           - the field as a yes/no value.
// A value written "RESOURCE#<number>" stands for that text of the string table.
#include "platform/dao/Value.h"

#include <QString>

#include <functional>

namespace reports {

struct RecordCondition {
    enum class Kind { NotNull, IsNull, NoEffect, Equals, NotEquals, YesNo };
    Kind Test = Kind::NoEffect;
    QString Field;
    QString Value;
};

RecordCondition ParseCondition(const QString &text);

// The print flag after the test. `field` reads a field of the current record by name and raises
// the database's error when there is none (or no record source). A text field used as a yes/no
// value other than "True"/"False" raises 13.
bool ApplyCondition(const RecordCondition &condition, bool printFlag,
                    const std::function<dao::Value(const QString &)> &field);

} // namespace reports

#pragma once
// Reading the equations' inputs from the current row of a recordset. Internal to the equations.
#include <QString>
#include <memory>

namespace dao {
class Database;
class Recordset;
}

namespace Equations::RowValues {

// A shared recordset; one that is not open raises "Object variable or With block variable not set" (91).
dao::Recordset &Shared(const std::unique_ptr<dao::Recordset> &recordset);
dao::Database &Shared(const std::unique_ptr<dao::Database> &database);

// A number column; Null gives `whenNull`.
float Single(dao::Recordset &row, const char *field, float whenNull);
// A number column that may not be Null ("Invalid use of Null", 94).
float RequiredSingle(dao::Recordset &row, const char *field);
// A yes/no column; Null reads as no.
bool Flag(dao::Recordset &row, const char *field);
// A text column that may not be Null (94).
QString RequiredText(dao::Recordset &row, const char *field);
// A text column; Null gives `whenNull`.
QString Text(dao::Recordset &row, const char *field, const QString &whenNull);
bool IsNull(dao::Recordset &row, const char *field);

// A stored quantity converted to `toUnits` (a Null value is 0 whatever its unit).
float Quantity(dao::Recordset &row, const char *valueField, const char *unitField, const char *toUnits);

// A stored quantity whose Null value reads as 0 and whose Null or blank unit reads as `defaultUnits`.
float QuantityOr(dao::Recordset &row, const char *valueField, const char *unitField, const char *toUnits,
                 const char *defaultUnits);

// A value converted between unit codes.
float Convert(float value, const QString &fromUnits, const char *toUnits);

} // namespace Equations::RowValues

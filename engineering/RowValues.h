#pragma once
// Reading stored rows: the one reader of numbers, flags, texts and "a number with its unit" that the
// equations, the load models, the profile editor, power supply sizing and the curve builder share.
#include <QString>

#include <memory>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace engineering::row_values {

// A shared recordset; one that is not open raises "Object variable or With block variable not set" (91).
dao::Recordset &Shared(const std::unique_ptr<dao::Recordset> &recordset);
dao::Database &Shared(const std::unique_ptr<dao::Database> &database);

// A number column; Null gives `whenNull`.
float Single(const dao::Recordset &row, const char *field, float whenNull);
// A number column that may not be Null ("Invalid use of Null", 94).
float RequiredSingle(const dao::Recordset &row, const char *field);
// A yes/no column; Null reads as no.
bool Flag(const dao::Recordset &row, const char *field);
// A text column that may not be Null (94).
QString RequiredText(const dao::Recordset &row, const char *field);
// A text column; Null gives `whenNull`.
QString Text(const dao::Recordset &row, const char *field, const QString &whenNull);
bool IsNull(const dao::Recordset &row, const char *field);

// A unit column as stored (not trimmed); a Null or blank one gives `whenBlank`.
QString UnitText(const dao::Recordset &row, const char *unitField, const QString &whenBlank);

// A number with its unit, converted to `toUnits`. Every reader of a stored quantity goes through these two:
// - a Null value reads as 0, whatever its unit holds (the unit is not looked at);
// - `Quantity` converts from the stored unit as it is, so a Null or blank unit raises the conversion's
//   "Unit to convert from" error (unless `toUnits` is blank too);
// - `QuantityOr` reads a Null or blank unit as `defaultUnits`;
// - a unit without a conversion raises the conversion's error (AppError).
float Quantity(const dao::Recordset &row, const char *valueField, const char *unitField, const char *toUnits);
float QuantityOr(const dao::Recordset &row, const char *valueField, const char *unitField, const char *toUnits,
                 const char *defaultUnits);

// A value converted between unit codes.
float Convert(float value, const QString &fromUnits, const char *toUnits);

} // namespace engineering::row_values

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

// A number with its unit, converted to `toUnits`. Every reader of a stored quantity goes through here:
// - a Null value reads as 0, whatever its unit holds (the unit is not looked at);
// - otherwise the value converts from its unit as stored: a figure stored without a unit (Null or blank) is never
//   read in another unit, the conversion tells it plainly (ErrorNumbers::IsToldPlainly), as it tells a unit it
//   does not know.
float Quantity(const dao::Recordset &row, const char *valueField, const char *unitField, const char *toUnits);

// A number with its unit as stored, for a reader that keeps the unit beside the number and converts it later (the
// load of a profile's points). A Null value is 0 in `unitForNull`, so that it converts to any unit of its kind;
// otherwise the unit is as stored, blank when it is Null, and the conversion that needs it tells it as Quantity does.
struct StoredFigure {
    float value = 0.0f;
    QString units;
};
StoredFigure Figure(const dao::Recordset &row, const char *valueField, const char *unitField,
                    const QString &unitForNull);

// A value converted between unit codes.
float Convert(float value, const QString &fromUnits, const char *toUnits);

} // namespace engineering::row_values

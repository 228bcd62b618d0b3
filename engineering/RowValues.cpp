/*
 * Turns single columns of a recordset row into floats, flags and texts, and settles in one place
 * what a Null becomes. The readers with a fallback test for Null before they convert, while the
 * Required ones hand the value straight to the dao conversion and let a Null raise there. Quantity
 * goes on to unit conversion, whereas Figure keeps number and unit apart for a later Convert. No
 * state is kept here and no row is moved, so the caller must have placed the recordset on the
 * right row first.
 */
#include "engineering/RowValues.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/units/ValueConvert.h"

namespace engineering::row_values {

namespace {
[[noreturn]] void RaiseNotOpen()
{
    throw errors::AppError(ErrorNumbers::ObjectNotSet,
                           QStringLiteral("Object variable or With block variable not set"));
}
} // namespace

// The reference is borrowed: the unique_ptr still owns the recordset, so the reference must not
// outlive a reset of that pointer.
dao::Recordset &Shared(const std::unique_ptr<dao::Recordset> &recordset)
{
    if (!recordset)
        RaiseNotOpen();
    return *recordset;
}

dao::Database &Shared(const std::unique_ptr<dao::Database> &database)
{
    if (!database)
        RaiseNotOpen();
    return *database;
}

namespace {
dao::Value Get(const dao::Recordset &row, const char *field) { return row.Get(QLatin1String(field)); }
} // namespace

float Single(const dao::Recordset &row, const char *field, float whenNull)
{
    const dao::Value v = Get(row, field);
    return dao::IsNull(v) ? whenNull : dao::ToSingle(v);
}

float RequiredSingle(const dao::Recordset &row, const char *field) { return dao::ToSingle(Get(row, field)); }

bool Flag(const dao::Recordset &row, const char *field)
{
    const dao::Value v = Get(row, field);
    return !dao::IsNull(v) && dao::ToBool(v);
}

QString RequiredText(const dao::Recordset &row, const char *field) { return dao::ToText(Get(row, field)); }

QString Text(const dao::Recordset &row, const char *field, const QString &whenNull)
{
    const dao::Value v = Get(row, field);
    return dao::IsNull(v) ? whenNull : dao::ToText(v);
}

bool IsNull(const dao::Recordset &row, const char *field) { return dao::IsNull(Get(row, field)); }

float Quantity(const dao::Recordset &row, const char *valueField, const char *unitField, const char *toUnits)
{
    const dao::Value value = Get(row, valueField);
    // Leaving before the unit column is read lets a row with neither value nor unit give 0 instead
    // of a unit error.
    if (dao::IsNull(value))
        return 0.0f;
    // The unit goes in as the raw stored value, Null included, so the conversion is what answers
    // for a missing unit.
    return ::units::ValueConvert(value, Get(row, unitField), QLatin1String(toUnits));
}

StoredFigure Figure(const dao::Recordset &row, const char *valueField, const char *unitField,
                    const QString &unitForNull)
{
    const dao::Value value = Get(row, valueField);
    if (dao::IsNull(value))
        return {0.0f, unitForNull};
    const dao::Value units = Get(row, unitField);
    // With unitForNull "N", a Null value gives {0, "N"}, while a stored 5 with a Null unit gives
    // {5, ""}.
    return {dao::ToSingle(value), dao::IsNull(units) ? QString() : dao::ToText(units)};
}

float Convert(float value, const QString &fromUnits, const char *toUnits)
{
    return ::units::ValueConvert(value, fromUnits, QLatin1String(toUnits));
}

} // namespace engineering::row_values

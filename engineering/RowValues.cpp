#include "engineering/RowValues.h"

#include "foundation/errors/AppError.h"
#include "common/units/ValueConvert.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

namespace Equations::RowValues {

namespace {
[[noreturn]] void RaiseNotOpen()
{
    throw AppError(ErrorNumbers::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
}
} // namespace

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
dao::Value Get(dao::Recordset &row, const char *field)
{
    return row.Get(QLatin1String(field));
}
} // namespace

float Single(dao::Recordset &row, const char *field, float whenNull)
{
    const dao::Value v = Get(row, field);
    return dao::IsNull(v) ? whenNull : dao::ToSingle(v);
}

float RequiredSingle(dao::Recordset &row, const char *field)
{
    return dao::ToSingle(Get(row, field));
}

bool Flag(dao::Recordset &row, const char *field)
{
    const dao::Value v = Get(row, field);
    return !dao::IsNull(v) && dao::ToBool(v);
}

QString RequiredText(dao::Recordset &row, const char *field)
{
    return dao::ToText(Get(row, field));
}

QString Text(dao::Recordset &row, const char *field, const QString &whenNull)
{
    const dao::Value v = Get(row, field);
    return dao::IsNull(v) ? whenNull : dao::ToText(v);
}

bool IsNull(dao::Recordset &row, const char *field)
{
    return dao::IsNull(Get(row, field));
}

float Quantity(dao::Recordset &row, const char *valueField, const char *unitField, const char *toUnits)
{
    return Units::ValueConvert(Get(row, valueField), Get(row, unitField), QLatin1String(toUnits));
}

float QuantityOr(dao::Recordset &row, const char *valueField, const char *unitField, const char *toUnits,
                 const char *defaultUnits)
{
    QString units = Text(row, unitField, QLatin1String(defaultUnits));
    if (units.trimmed().isEmpty())
        units = QLatin1String(defaultUnits);
    return Convert(Single(row, valueField, 0.0f), units, toUnits);
}

float Convert(float value, const QString &fromUnits, const char *toUnits)
{
    return Units::ValueConvert(value, fromUnits, QLatin1String(toUnits));
}

} // namespace Equations::RowValues

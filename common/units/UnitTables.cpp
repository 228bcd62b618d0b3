/*
 * Table access goes through one process-wide source: its getter runs afresh on each call, and the
 * recordset it yields must be open before it is put on its index.
 */
#include "common/units/UnitTables.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"

namespace units {
namespace {

UnitTableSource &Source()
{
    static UnitTableSource source;
    return source;
}

dao::Recordset &OnIndex(const std::function<dao::Recordset *()> &get, const QString &index)
{
    dao::Recordset *rs = get ? get() : nullptr;
    if (!rs || !rs->IsOpen())
        throw errors::AppError(ErrorNumbers::ObjectNotSet,
                               QStringLiteral("Object variable or With block variable not set"));
    // An index name that differs only in case counts as already set.
    if (rs->Index().compare(index, Qt::CaseInsensitive) != 0)
        rs->SetIndex(index);
    return *rs;
}

} // namespace

UnitTableSource SetUnitTableSource(UnitTableSource source)
{
    // After the swap the parameter holds the former source.
    std::swap(Source(), source);
    return source;
}

dao::Recordset &UnitTypesTable() { return OnIndex(Source().unitTypes, QStringLiteral("UnitType")); }

dao::Recordset &ConversionsTable() { return OnIndex(Source().conversions, QStringLiteral("UnitsFrom")); }

} // namespace units

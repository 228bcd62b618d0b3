/*
 * Collects the units of one unit type by seeking its first row and reading on until the type
 * changes; an unknown type gives an empty list.
 */
#include "common/windows/binding/FamilyUnits.h"

#include "platform/dao/Recordset.h"
#include "common/units/UnitTables.h"

namespace binding {

QStringList FamilyUnits(const QString &unitType)
{
    dao::Recordset &rs = units::UnitTypesTable();
    rs.Seek(QStringLiteral("="), {unitType});
    QStringList units;
    if (rs.NoMatch())
        return units;
    const QString family = unitType.trimmed();
    // Relies on rows of one type standing together.
    for (; !rs.Eof() && rs.Get(QStringLiteral("UnitType")).toString().trimmed() == family; rs.MoveNext())
        units << rs.Get(QStringLiteral("Unit")).toString();
    return units;
}

} // namespace binding

/*
 * Writes columns between AddNew or Edit and Update; an added row becomes current through the
 * bookmark set afterwards, which later reads rely on.
 */
#include "SharedRows.h"

#include "platform/dao/Recordset.h"

void AddRowAndStand(dao::Recordset &table, Columns columns)
{
    table.AddNew();
    for (const auto &c : columns)
        table.Set(QLatin1String(c.first), c.second);
    table.Update();
    table.SetBookmark(table.LastModified());
}

void EditRow(dao::Recordset &table, Columns columns)
{
    table.Edit();
    for (const auto &c : columns)
        table.Set(QLatin1String(c.first), c.second);
    table.Update();
}

#include "database/maintenance/CurveStamp.h"

#include "platform/dao/Database.h"
#include "platform/dao/PreparedStatement.h"

#include <QStringList>

namespace database {

bool CurveStampTableExists(dao::Database &catalog)
{
    dao::PreparedStatement table(catalog,
                                 QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?"));
    table.Run({QLatin1String(kCurveStampTable)});
    return table.Next();
}

bool DropOrphanCurveStampTriggers(dao::Database &catalog)
{
    if (CurveStampTableExists(catalog))
        return false;
    QStringList names;
    {
        dao::PreparedStatement triggers(
            catalog, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'trigger' AND name LIKE '%1' "
                                    "ESCAPE '\\'")
                         .arg(QLatin1String(kCurveStampTriggerPattern)));
        triggers.Run();
        while (triggers.Next())
            names << QString::fromUtf8(triggers.Utf8(0));
    }
    for (const QString &name : names)
        catalog.Execute(QStringLiteral("DROP TRIGGER \"%1\"").arg(name));
    return !names.isEmpty();
}

} // namespace database

/*
 * Clears a catalog of the curve stamp by looking up its triggers and table in the schema, dropping
 * what it finds and deleting the curves' file.
 */
#include "database/maintenance/CurveStamp.h"

#include "platform/dao/Database.h"
#include "platform/dao/PreparedStatement.h"

#include <QFile>
#include <QStringList>

namespace database {

bool DropCurveStamp(dao::Database &catalog)
{
    QStringList triggers;
    bool table = false;
    {
        // The names are collected first and the statement ends with this block, because SQLite
        // refuses to drop a table while a read is still running on the connection.
        dao::PreparedStatement found(
            catalog, QStringLiteral("SELECT type, name FROM sqlite_schema WHERE (type = 'trigger' AND name LIKE '%1' "
                                    "ESCAPE '\\') OR (type = 'table' AND name = '%2')")
                         .arg(QLatin1String(kCurveStampTriggerPattern), QLatin1String(kCurveStampTable)));
        found.Run();
        while (found.Next()) {
            const QString name = QString::fromUtf8(found.Utf8(1));
            if (QString::fromUtf8(found.Utf8(0)) == QLatin1String("table"))
                table = true;
            else
                triggers << name;
        }
    }
    for (const QString &name : triggers)
        catalog.Execute(QStringLiteral("DROP TRIGGER \"%1\"").arg(name));
    if (table)
        catalog.Execute(QStringLiteral("DROP TABLE \"%1\"").arg(QLatin1String(kCurveStampTable)));
    // Tried even when the schema held nothing, and without effect on the result.
    QFile::remove(catalog.Name() + QStringLiteral(".curves"));
    return table || !triggers.isEmpty();
}

} // namespace database

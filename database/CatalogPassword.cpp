#include "platform/settings/Settings.h"
#include "database/Databases.h"

namespace database {

QString CatalogPassword()
{
    // SQLite files carry no password: this only completes the connect string that every opening of a
    // catalog passes on. It never reaches a log or a message.
    return settings::GetSetting(QStringLiteral("Database"), QStringLiteral("CatalogPassword"),
                                QStringLiteral("qtlavon482"));
}

} // namespace database

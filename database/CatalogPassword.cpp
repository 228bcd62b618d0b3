#include "database/Databases.h"

namespace mdlDatabase {

QString CatalogPassword()
{
    // The catalog's own password. SQLite files carry none, so it only completes the connect string that
    // every opening of a catalog passes on; it never reaches a log or a message.
    return QStringLiteral("qtlavon482");
}

} // namespace mdlDatabase

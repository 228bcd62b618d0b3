/*
 * Resolves a bare file name to a full path beside the systems database.
 */
#include "database/maintenance/ProgramFiles.h"

#include "database/Databases.h"

#include <QFileInfo>

namespace database {

QString ProgramFile(const QString &name) { return QFileInfo(SystemsPath()).absolutePath() + QLatin1Char('/') + name; }

} // namespace database

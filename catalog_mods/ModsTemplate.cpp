/*
 * Names the mods template and its scripts and builds it once in the program folder.
 */
#include "catalog_mods/ModsTemplate.h"

#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "database/Databases.h"

#include <QDir>
#include <QFileInfo>

namespace catalog_mods {

QString TemplateFileName() { return QStringLiteral("modstemplate.mdb"); }

QStringList TemplateScripts(const QString &dataFolder)
{
    // The scripts are joined on as plain text, so the folder needs its closing slash.
    const QString data = dataFolder.isEmpty() ? database::DataFolder()
                                              : QDir(dataFolder).absolutePath() + QLatin1Char('/');
    return {data + QStringLiteral("schema/systems.sql"), data + QStringLiteral("schema/mods.sql")};
}

void TemplateCreateMissing(const QString &dataFolder)
{
    const QString path = Program().AppFolder + TemplateFileName();
    // Only existence is tested, so changed scripts reach the template only after the old file is
    // gone.
    if (!QFileInfo::exists(path))
        dao::Database::Create(path, TemplateScripts(dataFolder));
}

} // namespace catalog_mods

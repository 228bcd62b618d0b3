#pragma once
// The template the mods database starts from, "modstemplate.mdb" in the program folder: the catalog's
// tables that a mods file carries, with the catalog's columns and indexes, and the table Deletions.
#include <QString>
#include <QStringList>

namespace catalog_mods {

// "modstemplate.mdb"
QString TemplateFileName();

// The scripts the template is built from: schema/systems.sql, then schema/mods.sql, of `dataFolder`
// (default: database::DataFolder()).
QStringList TemplateScripts(const QString &dataFolder = QString());

// Creates the template in the program folder when it is missing; a file that exists is left alone.
// Raises dao::DaoError when a script is missing or fails (no file is left behind then).
void TemplateCreateMissing(const QString &dataFolder = QString());

} // namespace catalog_mods

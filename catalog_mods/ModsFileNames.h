#pragma once
// Checks the file names the mods tool works with. Each role (original catalog, new catalog, mods
// database, transformed database) must name its own file: building deletes and rewrites the mods file,
// applying the transformed file, so a name that reaches another role's file, or the program's own
// databases, would destroy it. Names are compared as canonical paths ("a/../b.mdb" is "b.mdb", links
// resolved), also for files that do not exist yet.
#include <QList>
#include <QString>

namespace catalog_mods {

struct ModsFileRole {
    QString role; // "original catalog", "mods database" ...
    QString path;
};

// The absolute path with links and "." / ".." resolved as far as the file or its folder exists.
QString CanonicalFilePath(const QString &path);

// Empty when every name is set, all differ and none is one of the program's databases (systems.mdb,
// mech.mdb in the program folder); otherwise the reason, for the user.
QString ModsFileNamesProblem(const QList<ModsFileRole> &roles);

} // namespace catalog_mods

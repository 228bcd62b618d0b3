/*
 * Reduces each role's file name to one canonical path, then compares the paths with each other and
 * with the program's two databases, returning the first clash as a sentence for the user.
 */
#include "catalog_mods/ModsFileNames.h"

#include "database/Databases.h"

#include <QDir>
#include <QFileInfo>

namespace catalog_mods {

QString CanonicalFilePath(const QString &path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // canonicalFilePath is empty for a file that does not exist yet, so its folder is resolved
    // alone and the bare name put back.
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (!folder.isEmpty())
        return folder + QLatin1Char('/') + file.fileName();
    // Without an existing folder only the spelling is tidied; links stay unresolved.
    return QDir::cleanPath(file.absoluteFilePath());
}

QString ModsFileNamesProblem(const QList<ModsFileRole> &roles)
{
    const QList<ModsFileRole> programFiles{{QStringLiteral("program's own catalog"), database::SystemsPath()},
                                           {QStringLiteral("program's own projects database"), database::MechPath()}};

    QStringList canonical;
    for (const ModsFileRole &role : roles) {
        if (role.path.trimmed().isEmpty())
            return QStringLiteral("No file name is given for the %1.").arg(role.role);
        // Entry i belongs to roles[i]: a blank name returns before the comparisons start, so the
        // indexes below always match.
        canonical << CanonicalFilePath(role.path);
    }
    for (int i = 0; i < roles.size(); ++i) {
        for (int j = i + 1; j < roles.size(); ++j) {
            if (canonical[i] == canonical[j])
                return QStringLiteral("The %1 and the %2 are the same file: %3.")
                    .arg(roles[i].role, roles[j].role, QDir::toNativeSeparators(roles[j].path));
        }
        for (const ModsFileRole &program : programFiles) {
            if (canonical[i] == CanonicalFilePath(program.path))
                return QStringLiteral("The %1 is the %2: %3.")
                    .arg(roles[i].role, program.role, QDir::toNativeSeparators(roles[i].path));
        }
    }
    return QString();
}

} // namespace catalog_mods

/*
 * Sorts error numbers into trouble of a file or disk and everything else, and builds the advice on
 * which backup can replace a database. The advice rests on the file's name alone, which decides
 * between the catalog's backups and the one for any other database.
 */
#include "database/maintenance/FileTrouble.h"

#include "platform/dao/DaoError.h"
#include "common/texts/LanguageStrings.h"
#include "database/maintenance/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>

namespace database {

bool IsFileTrouble(std::int32_t number)
{
    switch (number) {
    case dao::Err::DatabaseDamaged:
    case dao::Err::Busy:
    case dao::Err::FileInUse:
    case dao::Err::OpenedExclusively:
    case dao::Err::ReadOnly:
    case dao::Err::FileNotFound: return true;
    // Numbers not listed here are left to the shared test for refused storage, so a new kind of
    // refused write belongs there.
    default: return ErrorNumbers::IsStorageRefusal(number);
    }
}

namespace {

// The folder and the case of letters do not matter: "/data/Systems.MDB" is the catalog, and any
// other name leads to MECH.BAK.
bool IsCatalog(const QString &path)
{
    return QFileInfo(path).fileName().compare(QLatin1String("systems.mdb"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString CompactionBackupOf(const QString &path)
{
    return ProgramFile(IsCatalog(path) ? QStringLiteral("LUMBRECT.BAK") : QStringLiteral("MECH.BAK"));
}

QStringList BackupsOf(const QString &path)
{
    QStringList candidates{CompactionBackupOf(path)};
    if (IsCatalog(path))
        candidates << ProgramFile(QStringLiteral("oldsystems.mdb"));
    QStringList found;
    // The compaction's backup is listed before the replaced catalog, and a folder bearing a
    // backup's name is not counted.
    for (const QString &candidate : candidates)
        if (QFileInfo(candidate).isFile())
            found << candidate;
    return found;
}

QString BackupAdvice(const QString &path)
{
    const QStringList backups = BackupsOf(path);
    // With no backup present, the text names the path where a compaction would put one, so the
    // user still learns which file to look for.
    if (backups.isEmpty())
        return texts::LoadLanguageString(3758).arg(QDir::toNativeSeparators(CompactionBackupOf(path)));
    QStringList shown;
    for (const QString &backup : backups)
        shown << QDir::toNativeSeparators(backup);
    return texts::LoadLanguageString(3757).arg(shown.join(QStringLiteral(", ")));
}

} // namespace database

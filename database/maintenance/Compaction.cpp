#include "database/maintenance/Compaction.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/errors/ToldError.h"
#include "foundation/files/RefusedWrite.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "database/Databases.h"
#include "database/maintenance/FileSteps.h"
#include "database/maintenance/OrphanRows.h"
#include "database/maintenance/ProgramFiles.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <utility>
#include <vector>

namespace database {
namespace {

const QString kProc = QStringLiteral("DatabasesCompact");

QString WorkFile() { return database::ProgramFile(QStringLiteral("COMPACT.MDB")); }

// Compacts `file` into the work file, keeps the file as it was under `backupName`, then puts the
// compacted copy in its place in one rename: `file` always names a whole database, then tells the old and
// new size. False after a reported failure, with `file` as it was.
bool CompactFile(const QString &file, const QString &backupName, const texts::Tell &tell)
{
    const QString name = QFileInfo(file).fileName();
    const QString work = WorkFile();
    qint64 oldSize = 0;
    qint64 newSize = 0;
    const bool compacted = errors::RunStaged(kProc, [&](QString &stage) {
        // A failed step leaves no work file behind; it is gone before the failure is told.
        auto workRemove = qScopeGuard([] { CompactionLeftoversRemove(); });
        try {
            stage = QStringLiteral("Compacting %1").arg(name);
            oldSize = database::Files().Size(file);
            CompactionLeftoversRemove();
            database::Files().Compact(file, work);
            newSize = database::Files().Size(work);
            stage = QStringLiteral("Keeping %1 as %2").arg(name, backupName);
            database::BackUpFile(file, database::ProgramFile(backupName));
            stage = QStringLiteral("Replacing %1 by its compacted copy").arg(name);
            database::Files().Rename(work, file);
            workRemove.dismiss();
        } catch (const errors::ToldError &) {
            throw;
        } catch (const errors::AppError &e) {
            // What the file steps raise says what went wrong in the user's terms (a full disk, a file another
            // program holds); the file is as it was. Only a fault of the program itself gets the error report.
            workRemove.dismiss();
            CompactionLeftoversRemove();
            tell(e.Refusal() ? texts::RefusedWriteNotice(3774, {name}, *e.Refusal())
                             : texts::Notice{3772, texts::LoadLanguageString(3772).arg(name, e.Description()),
                                             QStringLiteral("Quarveltonix"), ui::Icon::Exclamation});
            throw errors::ToldError(e);
        }
    });
    if (!compacted)
        return false;
    tell({0, QStringLiteral("Old database size: %1\r\nNew database size: %2").arg(oldSize).arg(newSize),
          QStringLiteral("Compact complete")});
    return true;
}

} // namespace

void CompactionLeftoversRemove() noexcept
{
    database::RemoveQuietly(WorkFile());
    database::RemoveQuietly(WorkFile() + QStringLiteral("-journal"));
}

bool DatabasesCompact(const texts::Tell &tell)
{
    // What the compaction tells waits until the databases are open again: a box lets the windows' events run,
    // and none of them may meet the databases closed.
    std::vector<texts::Notice> told;
    const texts::Tell keep = [&told](const texts::Notice &notice) { told.push_back(notice); };
    const auto tellKept = [&] {
        for (const texts::Notice &notice : std::exchange(told, {}))
            tell(notice);
    };

    // A folder that takes no file takes no compacted copy: told before anything is done.
    if (!files::FolderTakesFiles(QFileInfo(SystemsPath()).absolutePath())) {
        tell(texts::RefusedWriteNotice(3774, {QFileInfo(SystemsPath()).fileName()}, files::RefusalAt(WorkFile(), 0)));
        return false;
    }
    if (!errors::RunStaged(kProc, [&](QString &stage) {
            stage = QStringLiteral("Deleting profiles that belong to no mechanism");
            try {
                OrphanProfilesDelete();
            } catch (const errors::AppError &e) {
                // The projects file could not be written: nothing was deleted, and nothing is compacted.
                if (!e.Refusal())
                    throw;
                tell(texts::RefusedWriteNotice(3774, {QFileInfo(MechPath()).fileName()}, *e.Refusal()));
                throw errors::ToldError(e);
            }
        }))
        return false;

    bool compacted = false;
    {
        ui::BusyPointer busy;
        database::DatabasesClose();
        // Every connection is closed: the files may be copied and renamed.
        compacted = CompactFile(database::SystemsPath(), QStringLiteral("LUMBRECT.BAK"), keep) &&
                    CompactFile(database::MechPath(), QStringLiteral("MECH.BAK"), keep);
    }

    const bool opened = errors::RunStaged(kProc, [](QString &stage) {
        stage = QStringLiteral("Opening databases");
        database::DatabasesOpen();
    });
    tellKept();
    // Without its databases the program can do nothing more, and what told the user why said that it ends.
    if (!opened) {
        if (Steps().EndProgram)
            Steps().EndProgram();
        return false;
    }
    return compacted;
}

} // namespace database

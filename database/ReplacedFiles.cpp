#include "database/ReplacedFiles.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Database.h"
#include "platform/dao/ReplacedFile.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/Notice.h"
#include "common/texts/RefusedWriteText.h"
#include "database/Databases.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QTimer>

namespace database {

namespace {

// Why the new file cannot be used, in the user's language; only a trouble of no known kind keeps the
// database layer's words.
QString TroubleWording(const dao::ReplacedFileNotice &notice)
{
    switch (notice.trouble) {
    case dao::NewFileTrouble::Missing: return texts::LoadLanguageString(3740);
    case dao::NewFileTrouble::Damaged: return texts::LoadLanguageString(3741);
    case dao::NewFileTrouble::Held: return texts::LoadLanguageString(3742);
    case dao::NewFileTrouble::Lacking: return texts::LoadLanguageString(3743).arg(notice.lacking);
    case dao::NewFileTrouble::KeepsChanging: return texts::LoadLanguageString(3744);
    case dao::NewFileTrouble::Other: break;
    }
    return texts::LoadLanguageString(3745).arg(notice.reason);
}

// A file that cannot be used now, said as what happened to it: deleted, cut short or altered in place, or
// replaced by another file.
QString NotTakenOverWording(const dao::ReplacedFileNotice &notice, const QString &file)
{
    if (notice.change == dao::FileChange::Deleted || notice.trouble == dao::NewFileTrouble::Missing)
        return texts::LoadLanguageString(3860).arg(file);
    if (notice.change == dao::FileChange::ChangedInPlace)
        return notice.trouble == dao::NewFileTrouble::Damaged
                   ? texts::LoadLanguageString(3861).arg(file)
                   : texts::LoadLanguageString(3862).arg(file, TroubleWording(notice));
    return texts::LoadLanguageString(3578).arg(file, TroubleWording(notice));
}

QString Wording(const dao::ReplacedFileNotice &notice)
{
    const QString file = QDir::toNativeSeparators(notice.path);
    switch (notice.outcome) {
    case dao::ReplacedFileOutcome::NotTakenOver: return NotTakenOverWording(notice, file);
    case dao::ReplacedFileOutcome::ChangeNotSaved: return texts::LoadLanguageString(3579).arg(file);
    case dao::ReplacedFileOutcome::Refused: break;
    }
    return texts::LoadLanguageString(notice.change == dao::FileChange::Deleted ? 3863 : 3580).arg(file);
}

// One box for one gesture, shown through the window's teller (Steps().Tell): the errors told plainly after the
// first (the same replaced file met again, another curve without a unit), until the events of the program run
// again, are only logged.
bool &ToldThisTurn()
{
    static bool told = false;
    return told;
}

void TellOnce(const texts::Notice &notice)
{
    if (ToldThisTurn())
        return;
    if (!Steps().Tell) {
        qWarning().noquote() << notice.title << ":" << notice.text;
        return;
    }
    ToldThisTurn() = true;
    Steps().Tell(notice);
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { ToldThisTurn() = false; });
    else
        ToldThisTurn() = false;
}

void Tell(std::int32_t number, const QString &description)
{
    // "Database file changed on disk"; a curve point without a unit is told under the program's name.
    const QString title = number == ErrorNumbers::FileReplaced ? texts::LoadLanguageString(3577)
                                                               : QStringLiteral("Quarveltonix");
    TellOnce({0, description, title, ui::Icon::Exclamation});
}

} // namespace

void SharedFilesWatch()
{
    SharedDatabases &d = Databases();
    d.dbSystems->WatchFile(dao::ReplacedFileRule::Reopen);
    d.dbMech->WatchFile(dao::ReplacedFileRule::Refuse);
    dao::SetReplacedFileWording(Wording);
    errors::SetPlainErrorBox(Tell);
    // A write refused where the gesture names nothing of its own: what was not done is the change.
    errors::SetRefusalBox([](const errors::WriteRefusal &refusal) { TellOnce(texts::ChangeNotStoredNotice(refusal)); });
}

void SharedFilesFollow()
{
    SharedDatabases &d = Databases();
    for (dao::Database *db : {d.dbMech.get(), d.dbSystems.get()})
        if (db && db->IsOpen())
            db->FollowFile();
}

quint64 CatalogFileOpening()
{
    const std::unique_ptr<dao::Database> &catalog = Databases().dbSystems;
    return catalog && catalog->IsOpen() ? catalog->FileOpening() : 0;
}

} // namespace database

#include "database/ReplacedFiles.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Database.h"
#include "platform/dao/ReplacedFile.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/Notice.h"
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

QString Wording(const dao::ReplacedFileNotice &notice)
{
    const QString file = QDir::toNativeSeparators(notice.path);
    switch (notice.outcome) {
    case dao::ReplacedFileOutcome::NotTakenOver:
        return texts::LoadLanguageString(3578).arg(file, TroubleWording(notice));
    case dao::ReplacedFileOutcome::ChangeNotSaved: return texts::LoadLanguageString(3579).arg(file);
    case dao::ReplacedFileOutcome::Refused: break;
    }
    return texts::LoadLanguageString(3580).arg(file);
}

// One box for one gesture, shown through the window's teller (Steps().Tell): the errors told plainly after the
// first (the same replaced file met again, another curve without a unit), until the events of the program run
// again, are only logged.
bool &ToldThisTurn()
{
    static bool told = false;
    return told;
}

void Tell(std::int32_t number, const QString &description)
{
    if (ToldThisTurn())
        return;
    // "Database file replaced"; a curve point without a unit is told under the program's name.
    const QString title = number == ErrorNumbers::FileReplaced ? texts::LoadLanguageString(3577)
                                                               : QStringLiteral("Quarveltonix");
    const texts::Notice notice{0, description, title, ui::Icon::Exclamation};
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

} // namespace

void SharedFilesWatch()
{
    SharedDatabases &d = Databases();
    d.dbSystems->WatchFile(dao::ReplacedFileRule::Reopen);
    d.dbMech->WatchFile(dao::ReplacedFileRule::Refuse);
    dao::SetReplacedFileWording(Wording);
    errors::SetPlainErrorBox(Tell);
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

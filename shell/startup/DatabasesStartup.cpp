#include "shell/startup/DatabasesStartup.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/errors/ToldError.h"
#include "foundation/files/RefusedWrite.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Transaction.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "database/Databases.h"
#include "database/maintenance/Compaction.h"
#include "database/maintenance/FileTrouble.h"
#include "database/maintenance/OrphanRows.h"
#include "database/maintenance/Repair.h"
#include "catalog_mods/ModsTemplate.h"
#include "shell/projects/ProjectStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <exception>
#include <utility>

namespace {

// "Quarveltonix could not make its databases in the program folder %1, so it cannot start."
constexpr int kDatabasesNotMade = 3924;

// Set by ProgramDatabasesOpen: the program folder cannot be written; nor can a database file (or the folder).
bool g_readOnlyFolder = false;
bool g_nothingSaved = false;

} // namespace

QString DatabasesOpenFailureText(int number, const QString &description)
{
    return texts::LoadLanguageString(3764).arg(
        QDir::toNativeSeparators(database::SystemsPath().section(QLatin1Char('/'), 0, -2)), QString::number(number),
        description);
}

namespace {

// Runs a step of the start whose failure costs nothing but the step itself. The trouble of a file or its disk
// (a full disk, a file another program holds, a damaged file) is told plainly in the step's own message
// (string-table text `text`, "%1" the trouble); only a fault of the program gets the error report. Yes when the
// step ran to its end.
bool StartStep(const texts::Tell &tell, int text, const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const errors::ToldError &) {
    } catch (const errors::AppError &e) {
        // A refused write in the words every refused write is told in, naming its file and cause.
        if (database::IsFileTrouble(e.Number()))
            tell({text,
                  texts::LoadLanguageString(text).arg(e.Refusal() ? texts::RefusalCauseText(*e.Refusal())
                                                                  : e.Description()),
                  QStringLiteral("Quarveltonix"), ui::Icon::Exclamation});
        else
            errors::ErrorReport(e.Number(), e.Description(), QStringLiteral("Main"));
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("Main"));
    }
    return false;
}

} // namespace

QString OrphanRowsText(int parts, int profiles)
{
    QStringList removed;
    if (parts > 0)
        removed << texts::CountedText(parts, 3590, 3591);
    if (profiles > 0)
        removed << texts::CountedText(profiles, 3592, 3593);
    if (removed.isEmpty())
        return QString();
    const QString what = removed.size() == 1 ? removed[0] : texts::LoadLanguageString(3594).arg(removed[0], removed[1]);
    return texts::LoadLanguageString(3546).arg(what);
}

void OrphanRowsTidy(const texts::Tell &tell)
{
    if (g_nothingSaved)
        return; // nothing can be removed, and the user was told so once
    int parts = 0;
    int profiles = 0;
    if (!StartStep(tell, 3762, [&] {
            // All or nothing: a stop leaves every row where it was, for the next start.
            dao::Transaction transaction(*Databases().dbMech);
            parts = shell::OrphanPartRowsDelete();
            profiles = database::OrphanProfilesDelete();
            transaction.Commit();
        }))
        return;
    const QString text = OrphanRowsText(parts, profiles);
    if (!text.isEmpty())
        tell({3546, text, QStringLiteral("Quarveltonix"), ui::Icon::Information});
}

bool DamagedDatabasesRepairOffer(const texts::Tell &tell, const Ask &ask)
{
    std::vector<database::DamagedFile> damaged;
    errors::Guard(QStringLiteral("Main"), [&] {
        ui::BusyPointer busy;
        damaged = database::DamagedDatabaseFiles();
    });
    for (const database::DamagedFile &file : damaged) {
        const QString path = QDir::toNativeSeparators(file.path);
        const QString kept = QDir::toNativeSeparators(dao::Database::RepairKeptName(file.path));
        if (!ask({3595, texts::LoadLanguageString(3595).arg(path, file.problem, kept), texts::LoadLanguageString(3596),
                  ui::Icon::Exclamation}))
            continue;
        QString failure;
        try {
            ui::BusyPointer busy;
            dao::Database::RepairDatabase(file.path);
        } catch (const errors::AppError &e) {
            // A write the disk or the folder refused, in the words every refused write is told in.
            failure = e.Refusal() ? texts::RefusalCauseText(*e.Refusal()) : e.Description();
        } catch (const std::exception &e) {
            failure = QString::fromLocal8Bit(e.what());
        }
        if (!failure.isEmpty()) {
            tell({3771,
                  texts::LoadLanguageString(3771).arg(
                      path, failure, QDir::toNativeSeparators(database::CompactionBackupOf(file.path))),
                  texts::LoadLanguageString(3596), ui::Icon::Critical});
            return false;
        }
        tell({3597, texts::LoadLanguageString(3597).arg(path, kept), QStringLiteral("Quarveltonix"),
              ui::Icon::Information});
    }
    return true;
}

bool ProgramFolderWritable(const QString &folder) { return files::FolderTakesFiles(folder); }

namespace {

// The steps that mend or replace the files before they are opened: in a folder where nothing can be
// written they could only fail, after the one message that says so.
class MendingStepsSkipped {
public:
    explicit MendingStepsSkipped(bool skip)
    {
        if (!skip)
            return;
        upgrade_ = std::exchange(database::Steps().DatabaseUpgradeCheck, {});
        structure_ = std::exchange(database::Steps().DatabaseStructureCheck, {});
        skipped_ = true;
    }
    ~MendingStepsSkipped()
    {
        if (!skipped_)
            return;
        database::Steps().DatabaseUpgradeCheck = std::move(upgrade_);
        database::Steps().DatabaseStructureCheck = std::move(structure_);
    }
    MendingStepsSkipped(const MendingStepsSkipped &) = delete;
    MendingStepsSkipped &operator=(const MendingStepsSkipped &) = delete;

private:
    bool skipped_ = false;
    std::function<bool()> upgrade_;
    std::function<bool()> structure_;
};

} // namespace

bool ProgramFolderReadOnly() { return g_readOnlyFolder; }

namespace {

// The databases a first start makes (DatabasesCreateMissing). A database the folder would not let be made (a
// read-only or full program folder, a folder under a database's name) is told by that cause, naming the file,
// and the start ends: ToldError.
std::vector<database::EmptyDatabaseKept> DatabasesMade(const texts::Tell &tell)
{
    try {
        return database::DatabasesCreateMissing();
    } catch (const errors::AppError &e) {
        if (!e.Refusal())
            throw;
        const QString folder = QDir::toNativeSeparators(QFileInfo(database::SystemsPath()).absolutePath());
        tell({kDatabasesNotMade, texts::RefusedWriteText(kDatabasesNotMade, {folder}, *e.Refusal()),
              QStringLiteral("Quarveltonix"), ui::Icon::Critical});
        throw errors::ToldError(e);
    }
}

} // namespace

bool ProgramDatabasesOpen(const texts::Tell &tell)
{
    int number = ErrorNumbers::InternalError;
    QString description;
    try {
        // Only the running copy comes here: no compaction of another copy is under way.
        database::CompactionLeftoversRemove();
        for (const database::EmptyDatabaseKept &kept : DatabasesMade(tell))
            tell({3770,
                  texts::LoadLanguageString(3770).arg(QDir::toNativeSeparators(kept.path),
                                                      QDir::toNativeSeparators(kept.aside)),
                  QStringLiteral("Quarveltonix"), ui::Icon::Exclamation});
        const QString folder = QFileInfo(database::SystemsPath()).absolutePath();
        g_readOnlyFolder = !ProgramFolderWritable(folder);
        QStringList readOnlyFiles;
        for (const QString &file : {database::SystemsPath(), database::MechPath()})
            if (!g_readOnlyFolder && !files::FileTakesWrites(file))
                readOnlyFiles << QDir::toNativeSeparators(file);
        g_nothingSaved = g_readOnlyFolder || !readOnlyFiles.isEmpty();
        // Told once; then each gesture whose write is refused tells it again.
        if (g_readOnlyFolder)
            tell({3773, texts::LoadLanguageString(3773).arg(QDir::toNativeSeparators(folder)),
                  QStringLiteral("Quarveltonix"), ui::Icon::Exclamation});
        else if (!readOnlyFiles.isEmpty())
            tell({3776, texts::LoadLanguageString(3776).arg(readOnlyFiles.join(QStringLiteral(", "))),
                  QStringLiteral("Quarveltonix"), ui::Icon::Exclamation});
        const MendingStepsSkipped skipped(g_nothingSaved);
        database::DatabasesOpen();
        // Only the catalog modification tool needs the template: a failure is told, start-up goes on. A folder
        // where nothing can be written cannot take it, which the user was told just now.
        if (!g_readOnlyFolder)
            StartStep(tell, 3763, [] { catalog_mods::TemplateCreateMissing(); });
        return true;
    } catch (const errors::ToldError &) {
        database::DatabasesClose();
        return false;
    } catch (const database::ProgramFolderIncomplete &e) {
        database::DatabasesClose();
        tell({3925, e.Description(), QStringLiteral("Quarveltonix"), ui::Icon::Critical});
        return false;
    } catch (const errors::AppError &e) {
        number = e.Number();
        description = e.Description();
    } catch (const std::exception &e) {
        description = QString::fromLocal8Bit(e.what());
    }
    database::DatabasesClose();
    tell({0, DatabasesOpenFailureText(number, description), QStringLiteral("Quarveltonix"), ui::Icon::Critical});
    return false;
}

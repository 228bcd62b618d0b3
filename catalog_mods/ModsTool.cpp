/*
 * Opens and indexes the tables of a database, claims and abandons the file a run builds, refuses
 * clashing file names and composes the status and summary texts. BuildingClaim takes a lock file
 * and keeps it in runLock_ while the file is made; BuildingAbandon is its counterpart for a failed
 * run and gives the lock back. OpenTables must have filled a role's recordsets before SetIndexes
 * or ModsSummary uses them.
 */
#include "catalog_mods/ModsTool.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/BestEffort.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/files/LockHolder.h"
#include "foundation/files/RefusedWrite.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "database/maintenance/FileSteps.h"
#include "catalog_mods/ModsFileNames.h"
#include "catalog_mods/ModsSteps.h"
#include "catalog_mods/ModsTables.h"
#include "catalog_mods/ModsTemplate.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace catalog_mods {

namespace {

// "'%1' cannot be made: a run ... that stopped on this computer left its lock behind (%2) ..."
constexpr int kLockLeftBehind = 3921;
// "'%1' is being made by another run of the catalog modification tool (%2). ..."
constexpr int kBeingMade = 3922;

// The claim's lock file cannot be written beside the file to be made: a write the folder refused, judged there.
errors::AppError LockFileRefused(const QString &finalName, const QString &lockFile)
{
    return files::RefusedWriteError(files::RefusalAt(lockFile, 0),
                                    QStringLiteral("'%1' cannot be made: its lock file %2 cannot be written.")
                                        .arg(QDir::toNativeSeparators(finalName), QDir::toNativeSeparators(lockFile)));
}

} // namespace

void OpenTables(ModsTool &manager, dao::Database &db, Role role)
{
    for (const Table &table : kTables) {
        // The member pointer from SlotOf picks the recordset on this manager; assigning it
        // destroys the one opened there before.
        manager.*SlotOf(table, role) = db.OpenRecordset(QString::fromLatin1(table.name));
        if (role == Role::Mods && qstrcmp(table.name, "System") == 0)
            manager.tblDeletionMods = db.OpenRecordset(QString::fromLatin1(kDeletions));
    }
}

void SetIndexes(ModsTool &manager, Role role)
{
    for (const Table &table : kTables) {
        // System has no index and is skipped; the other slots are dereferenced unchecked, so a
        // table that was not opened would crash here.
        if (table.index)
            (manager.*SlotOf(table, role))->SetIndex(QString::fromLatin1(table.index));
    }
    if (role == Role::Mods)
        manager.tblDeletionMods->SetIndex(QString::fromLatin1(kDeletionsIndex));
}

ModsTool::ModsTool(QObject *parent) : QObject(parent) {}

ModsTool::~ModsTool() = default;

void ModsTool::setStatus(const QString &value)
{
    // Stored before the signal goes out, so a directly connected slot that reads Status() sees the
    // new text.
    status_ = value;
    emit StatusUpdate();
}

void ModsTool::AppendStatus(const QString &text) { setStatus(status_ + text); }

void ModsTool::BuildingAbandon(DatabasePtr &db, QString &building)
{
    // An empty name means no file is under construction: the database is left as it is and only
    // the claim, if any, is dropped.
    if (building.isEmpty()) {
        runLock_.reset();
        return;
    }
    errors::BestEffort([&] {
        // The database may be open on another file, so it is closed only when its name is the
        // absolute path of the one being built. Closing comes before the removal because Windows
        // does not normally delete an open file.
        if (db && db->IsOpen() && db->Name() == QFileInfo(building).absoluteFilePath())
            db->Close();
    });
    database::RemoveQuietly(building);
    building.clear();
    // The lock goes last; released earlier, another run could claim the name and have its new file
    // removed by this one.
    runLock_.reset();
}

// For "a.mdb" the file is built as "a.mdb.building" and the claim is "a.mdb.building.lock". Each
// refusal throws before runLock_ is touched, and the local lock object is then simply destroyed.
QString ModsTool::BuildingClaim(const QString &finalName)
{
    const QString building = catalog_mods::BuildingName(finalName);
    const QString lockFile = building + QStringLiteral(".lock");
    auto lock = std::make_unique<QLockFile>(lockFile);
    lock->setStaleLockTime(0); // a long run is not taken for an abandoned one; a run that died is
    // Zero means no waiting: a lock in use is dealt with at once instead of holding up the run.
    if (!lock->tryLock(0)) {
        // LockFailedError says that somebody else holds the lock; other errors mean the lock file
        // itself could not be made.
        if (lock->error() != QLockFile::LockFailedError)
            throw LockFileRefused(finalName, lockFile);
        const files::LockHolder holder = files::LockHolderOf(*lock, lockFile);
        // A lock a run that stopped left where no file can be made: the folder refuses, not another run.
        if (holder.stoppedHere)
            throw LockFileRefused(finalName, lockFile);
        const bool uncheckable = files::HolderUncheckable(holder);
        // The question is put only for a holder that cannot be checked, and only when someone is
        // there to answer; otherwise takeOver stays false and the run is refused below.
        const bool takeOver = uncheckable && takeOverAnswer_ && takeOverAnswer_({finalName, holder});
        // A lock another run holds is no refused write: told as what it is.
        const auto held = [&](int text) {
            return errors::AppError(ErrorNumbers::PathFileAccess,
                                    texts::LoadLanguageString(text).arg(QDir::toNativeSeparators(finalName),
                                                                        files::LockHolderText(holder)));
        };
        // The run that left this lock stopped: no run is making the file, only the lock stays.
        if (uncheckable && !takeOver && holder.processNumberReused)
            throw held(kLockLeftBehind);
        // A yes is not enough: when the take-over itself fails, the claim is refused as one still
        // held.
        if (!takeOver || !files::LockTakeOver(*lock))
            throw held(kBeingMade);
    }
    // What a run that was stopped half way left behind: no other run is making the file now.
    database::RemoveQuietly(building);
    // A journal belongs to the file just removed and must not end up beside the new file built
    // under the same name.
    database::RemoveQuietly(building + QStringLiteral("-journal"));
    // Moved into the member so that the lock outlives this call and covers the whole making of the
    // file.
    runLock_ = std::move(lock);
    return building;
}

QString ModsTool::BuildingTakeOverText(const QString &finalName, const files::LockHolder &holder)
{
    // All the strings go into one arg call, so a "%2" inside a file name is not mistaken for a
    // place marker.
    return texts::LoadLanguageString(holder.processNumberReused ? TakeOverQuestion::kStoppedHereText
                                                                : TakeOverQuestion::kText)
        .arg(QDir::toNativeSeparators(finalName), files::LockHolderText(holder), files::LockLeftBehindText(holder));
}

QString TakeOverQuestion::Text() const { return ModsTool::BuildingTakeOverText(finalName, holder); }

QList<ModsFileRole> ModsTool::BuildFileRoles() const
{
    return {{QStringLiteral("original catalog"), originalDatabaseFilename_},
            {QStringLiteral("new catalog"), newDatabaseFilename_},
            {QStringLiteral("mods database"), modsDatabaseFilename_}};
}

QList<ModsFileRole> ModsTool::ApplyFileRoles() const
{
    return {{QStringLiteral("original catalog"), originalDatabaseFilename_},
            {QStringLiteral("mods database"), modsDatabaseFilename_},
            {QStringLiteral("transformed database"), transformedDatabaseFilename_}};
}

// Covers the names for building only; the transformed name is left out, as ModsApply has a role
// list of its own.
bool ModsTool::DatabaseFilenamesValid() { return ModsFileNamesProblem(BuildFileRoles()).isEmpty(); }

bool ModsTool::FileNamesRefused(const QList<ModsFileRole> &roles, const QString &procedure)
{
    const QString problem = ModsFileNamesProblem(roles);
    if (problem.isEmpty())
        return false;
    // The progress text gets the reason before the error is reported, so it already stands there
    // when the report is made.
    AppendStatus(QStringLiteral("FAILED: ") + problem + kCrLf);
    errors::ErrorReport(ErrorNumbers::InvalidProcedureCall, problem, procedure);
    return true;
}

QString ModsTool::TemplateFilename()
{
    templateFilename_ = Program().AppFolder + catalog_mods::TemplateFileName();
    return templateFilename_;
}

// Looks up each compared table in kTables to reach its mods recordset, and adds one line for its
// records and one for its Deletions rows. After an error the partial text stays in modsSummary_,
// but the caller gets only the error line.
QString ModsTool::ModsSummary()
{
    static const char *const kCompared[] = {"Amps",   "AmpTypes", "Densities",  "Frictions",
                                            "Motors", "Systems",  "SystemTypes"};
    modsSummary_ = QStringLiteral("Mods Summary") + kCrLf + QString(22, QLatin1Char('-')) + kCrLf;
    try {
        for (const char *name : kCompared) {
            const QString table = QString::fromLatin1(name);
            for (const catalog_mods::Table &entry : catalog_mods::kTables) {
                if (qstrcmp(entry.name, name) != 0)
                    continue;
                const TablePtr &mods = this->*entry.mods;
                // The recordset is null until a mods database has been opened; throwing here leads
                // to the catch below instead of a null dereference.
                if (!mods)
                    throw errors::AppError(ErrorNumbers::ObjectNotSet,
                                           QStringLiteral("Object variable or With block variable not set"));
                modsSummary_ += QStringLiteral("Added/Edited %1 records to %2.").arg(mods->RecordCount()).arg(table) +
                                kCrLf;
                modsSummary_ += QStringLiteral("Deleted %1 records from %2.").arg(DeletionsCount(table)).arg(table) +
                                kCrLf;
            }
        }
        // The curve figures come from the change counters, not from a record count, so they are
        // only as current as the last values set there.
        modsSummary_ += QStringLiteral("Added/Edited %1 continuous performance curves.").arg(contCurveChangesCount_) +
                        kCrLf;
        modsSummary_ += QStringLiteral("Added/Edited %1 peak performance curves.").arg(peakCurveChangesCount_) + kCrLf;
        return modsSummary_;
    } catch (...) {
        errors::ReportCurrentException(QStringLiteral("ModsSummary"));
        return QStringLiteral("Error retrieving Mods Summary.") + kCrLf;
    }
}

} // namespace catalog_mods

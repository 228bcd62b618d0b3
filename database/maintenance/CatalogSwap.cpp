#include "database/maintenance/CatalogSwap.h"

#include "foundation/errors/BestEffort.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Types.h"
#include "database/Databases.h"
#include "database/maintenance/FileSteps.h"
#include "database/maintenance/ProgramFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace database {
namespace {

QString DeliveredCatalog() { return ProgramFile(QStringLiteral("newsystems.mdb")); }

const QString kStampTable = QStringLiteral("CatalogUpdate");

// What the record holds: the delivered file it takes over, by its digest, the stamp of the work file that
// becomes the catalog (none in a record of an earlier version: the work file's presence tells then), and the
// systems moved.
struct SwapRecord {
    QByteArray newCatalog;
    QByteArray stamp;
    std::vector<SystemMove> moves;
};

[[noreturn]] void Unreadable(const QString &path, const QString &why)
{
    throw errors::AppError(ErrorNumbers::PathFileAccess,
                           QStringLiteral("Could not read '%1': %2").arg(QDir::toNativeSeparators(path), why));
}

QByteArray Digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Unreadable(path, file.errorString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        Unreadable(path, file.errorString());
    return hash.result().toHex();
}

QByteArray RecordText(const SwapRecord &record)
{
    QByteArray text = "newsystems.mdb " + record.newCatalog + '\n' + "stamp " + record.stamp + '\n';
    for (const SystemMove &move : record.moves)
        text += "Systems " + QByteArray::number(move.from) + ' ' + QByteArray::number(move.to) + '\n';
    return text;
}

SwapRecord RecordRead(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Unreadable(path, file.errorString());
    SwapRecord record;
    const auto notARecord = [&] { Unreadable(path, QStringLiteral("it is not the record of a catalog update.")); };
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words[0] == "newsystems.mdb") {
            record.newCatalog = words[1];
        } else if (words.size() == 2 && words[0] == "stamp") {
            record.stamp = words[1];
        } else if (words.size() == 3 && words[0] == "Systems") {
            bool fromRead = false;
            bool toRead = false;
            record.moves.push_back({words[1].toInt(&fromRead), words[2].toInt(&toRead)});
            if (!fromRead || !toRead)
                notARecord();
        } else if (!line.isEmpty()) {
            notARecord();
        }
    }
    if (record.newCatalog.isEmpty())
        notARecord();
    return record;
}

bool HasField(dao::Database &db, const QString &table, const QString &column)
{
    return db.HasTable(table) && db.TableDefinition(table).Field(column);
}

// Whether the catalog in place is the work file of the update that carries `stamp`.
bool CatalogCarries(const QByteArray &stamp)
{
    if (!QFileInfo(SystemsPath()).isFile())
        return false;
    auto catalog = dao::Database::Open(SystemsPath(), dao::OpenMode::Shared, true);
    if (!catalog->HasTable(kStampTable))
        return false;
    auto rows = catalog->OpenRecordset(QStringLiteral("SELECT Stamp FROM CatalogUpdate WHERE Stamp = ?"),
                                       dao::RecordsetType::Snapshot, {QString::fromLatin1(stamp)});
    return !rows->Eof();
}

// Points the mechanisms that selected a moved system at its new id (`back`: at its old one), in one transaction.
// A mechanism selects a catalog system unless its flag says it selected a stepper system. The count changed.
int MechanismsRenumber(const std::vector<SystemMove> &moves, bool back)
{
    if (moves.empty() || !QFileInfo(MechPath()).isFile())
        return 0;
    auto mech = dao::Database::Open(MechPath());
    const QString table = QStringLiteral("LeadScrews");
    if (!HasField(*mech, table, QStringLiteral("SelectedSystem")))
        return 0;
    QString sql = QStringLiteral("UPDATE LeadScrews SET SelectedSystem = ? WHERE SelectedSystem = ?");
    if (HasField(*mech, table, QStringLiteral("SavedSystemIsStepper")))
        sql += QStringLiteral(" AND (SavedSystemIsStepper IS NULL OR SavedSystemIsStepper = 0)");
    int changed = 0;
    dao::Transaction transaction(*mech);
    for (const SystemMove &move : moves) {
        mech->Execute(sql, back ? QVariantList{move.from, move.to} : QVariantList{move.to, move.from});
        changed += static_cast<int>(mech->RecordsAffected());
    }
    transaction.Commit();
    mech->Close();
    return changed;
}

// A database file the update made for itself, with its journal.
void WorkDatabaseRemove(const QString &path)
{
    for (const QString &file : {path + QStringLiteral("-journal"), path})
        if (QFileInfo::exists(file))
            Files().Remove(file);
}

// The rename did not happen: the mechanisms go back first, then the record, and the work file last, so that
// a stop on the way leaves the record with the work file, and the next opening undoes the rest.
void SwapUndo(const std::vector<SystemMove> &moves)
{
    MechanismsRenumber(moves, true);
    Files().Remove(CatalogSwapRecordFile());
    WorkDatabaseRemove(CatalogWorkFile());
}

// The rename happened: the delivered file it took over goes (a newer one put in its place since stays and
// waits to be taken over in turn), then the record.
std::optional<LeftOver> SwapFinish(const SwapRecord &record, QString &file)
{
    try {
        file = DeliveredCatalog();
        if (QFileInfo(DeliveredCatalog()).isFile() && Digest(DeliveredCatalog()) == record.newCatalog)
            Files().Remove(DeliveredCatalog());
        file = CatalogSwapRecordFile();
        Files().Remove(CatalogSwapRecordFile());
    } catch (const errors::AppError &e) {
        return LeftOver{e, file};
    }
    return std::nullopt;
}

// A lock file a stopped program left beside a database file, which no program holds any longer.
void LeftLockRemove(const QString &path) noexcept
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(native.constData());
    ::close(fd);
}

} // namespace

QString CatalogWorkFile() { return ProgramFile(QStringLiteral("newsystems.work")); }
QString CatalogSwapRecordFile() { return ProgramFile(QStringLiteral("newsystems.update")); }
QString CatalogBackupWorkFile() { return ProgramFile(QStringLiteral("newsystems.old")); }

QByteArray CatalogStampMake(dao::Database &work)
{
    if (!work.HasTable(kStampTable))
        work.Execute(QStringLiteral("CREATE TABLE CatalogUpdate (Stamp TEXT(40) COLLATE NOCASE)"));
    work.Execute(QStringLiteral("DELETE FROM CatalogUpdate"));
    const QString stamp = QUuid::createUuid().toString(QUuid::WithoutBraces);
    work.Execute(QStringLiteral("INSERT INTO CatalogUpdate (Stamp) VALUES (?)"), {stamp});
    return stamp.toLatin1();
}

SwapDone CatalogSwap(const QByteArray &stamp, const std::vector<SystemMove> &moves, QString &stage, QString &file)
{
    stage = QStringLiteral("Recording the catalog update");
    file = CatalogSwapRecordFile();
    const SwapRecord record{Digest(DeliveredCatalog()), stamp, moves};
    Files().Write(CatalogSwapRecordFile(), RecordText(record));
    SwapDone done;
    try {
        stage = QStringLiteral("Pointing mechanisms at the moved systems");
        file = MechPath();
        done.mechanisms = MechanismsRenumber(moves, false);
        stage = QStringLiteral("Moving the new catalog to systems.mdb");
        file = SystemsPath();
        Files().Rename(CatalogWorkFile(), SystemsPath());
    } catch (...) {
        errors::BestEffort([&] { SwapUndo(moves); });
        throw;
    }
    stage = QStringLiteral("Removing newsystems.mdb");
    done.leftOver = SwapFinish(record, file);
    return done;
}

void CatalogUpdateLeftoversRemove() noexcept
{
    errors::BestEffort([] {
        if (!QFileInfo(CatalogSwapRecordFile()).isFile())
            WorkDatabaseRemove(CatalogWorkFile());
        WorkDatabaseRemove(CatalogBackupWorkFile());
        static const QRegularExpression halfWritten(
            QStringLiteral("^(newsystems\\.work|newsystems\\.old|newsystems\\.update)\\.[A-Za-z0-9]{6}$"));
        const QDir folder(QFileInfo(CatalogWorkFile()).absolutePath());
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            if (halfWritten.match(name).hasMatch())
                RemoveQuietly(folder.filePath(name));
        for (const QString &work : {CatalogWorkFile(), CatalogBackupWorkFile()})
            if (!QFileInfo::exists(work))
                LeftLockRemove(work + QStringLiteral("-lock"));
    });
}

std::optional<LeftOver> InterruptedSwapResolve(QString &file)
{
    std::optional<LeftOver> leftOver;
    if (QFileInfo(CatalogSwapRecordFile()).isFile()) {
        file = CatalogSwapRecordFile();
        const SwapRecord record = RecordRead(CatalogSwapRecordFile());
        file = SystemsPath();
        const bool renamed = record.stamp.isEmpty() ? !QFileInfo(CatalogWorkFile()).isFile()
                                                    : CatalogCarries(record.stamp);
        if (renamed) {
            leftOver = SwapFinish(record, file);
        } else {
            file = MechPath();
            SwapUndo(record.moves);
        }
    }
    CatalogUpdateLeftoversRemove();
    return leftOver;
}

} // namespace database

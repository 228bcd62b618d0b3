#include "database/maintenance/CatalogSwap.h"

#include "foundation/errors/BestEffort.h"
#include "database/Databases.h"
#include "database/maintenance/CatalogUpdateMark.h"
#include "database/maintenance/FileSteps.h"
#include "database/maintenance/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace database {
namespace {

QString DeliveredCatalog() { return ProgramFile(QStringLiteral("newsystems.mdb")); }

// What the record holds: the delivered file it takes over, by its digest, and the stamp of the work file that
// becomes the catalog (none in a record of an earlier version: the work file's presence tells then). An earlier
// version also listed the systems moved, by number; the projects file records the moves of each mechanism now, in
// the transaction that makes them (SelectionMoves.h), so that only what was done is undone.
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

// The digest that names a delivered file (the file at `path`). Raises when it cannot be read.
QByteArray DeliveredDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Unreadable(path, file.errorString());
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Unreadable(path, file.errorString());
    return ContentDigest(content);
}

QByteArray RecordText(const SwapRecord &record)
{
    return "newsystems.mdb " + record.newCatalog + '\n' + "stamp " + record.stamp + '\n';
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
    SelectionMovesSettle(moves);
    Files().Remove(CatalogSwapRecordFile());
    WorkDatabaseRemove(CatalogWorkFile());
}

// Whether the file at the delivered file's name is the one the update took over: the very file the copy read,
// unchanged since, or one of the same content.
bool TakenOver(const CopiedFrom &delivered)
{
    if (!QFileInfo(DeliveredCatalog()).isFile())
        return false;
    if (delivered.version && FileVersionAt(DeliveredCatalog()) == delivered.version)
        return true;
    return DeliveredDigest(DeliveredCatalog()) == delivered.digest;
}

// The rename happened: the moves the projects file records belong to the catalog in place and are forgotten (a
// stop leaves them to the next opening), the delivered file it took over goes (a newer one put in its place since
// stays and waits to be taken over in turn), then the record.
std::optional<LeftOver> SwapFinish(const CopiedFrom &delivered, QString &file)
{
    errors::BestEffort([] { SelectionMovesSettle(); });
    try {
        file = DeliveredCatalog();
        if (TakenOver(delivered))
            Files().Remove(DeliveredCatalog());
        file = CatalogSwapRecordFile();
        if (QFileInfo::exists(CatalogSwapRecordFile()))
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

SwapDone CatalogSwap(const QByteArray &stamp, const CopiedFrom &delivered, const std::vector<SystemMove> &moves,
                     QString &stage, QString &file)
{
    stage = QStringLiteral("Recording the catalog update");
    file = CatalogSwapRecordFile();
    const SwapRecord record{delivered.digest, stamp, {}};
    Files().Write(CatalogSwapRecordFile(), RecordText(record));
    SwapDone done;
    try {
        stage = QStringLiteral("Pointing mechanisms at the moved systems");
        file = MechPath();
        done.mechanisms = SelectionsMove(moves, stamp);
        stage = QStringLiteral("Moving the new catalog to systems.mdb");
        file = SystemsPath();
        Files().Rename(CatalogWorkFile(), SystemsPath());
    } catch (...) {
        errors::BestEffort([] { SwapUndo({}); });
        throw;
    }
    stage = QStringLiteral("Removing newsystems.mdb");
    done.leftOver = SwapFinish(delivered, file);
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
            leftOver = SwapFinish({record.newCatalog, std::nullopt}, file);
        } else {
            file = MechPath();
            SwapUndo(record.moves);
        }
    } else {
        // Without its record (deleted by hand) the projects file and the catalog in place tell how far it got: a
        // catalog whose update has not yet told the user is not finished, and the delivered file it was made from
        // goes (the same file put in again once it has told is taken over again).
        file = MechPath();
        SelectionMovesSettle();
        file = DeliveredCatalog();
        if (QFileInfo(DeliveredCatalog()).isFile()) {
            const std::optional<CatalogMark> mark = CatalogMarkRead();
            if (mark && mark->untold && !mark->delivered.isEmpty() &&
                DeliveredDigest(DeliveredCatalog()) == mark->delivered)
                leftOver = SwapFinish({mark->delivered, std::nullopt}, file);
        }
    }
    CatalogUpdateLeftoversRemove();
    return leftOver;
}

} // namespace database

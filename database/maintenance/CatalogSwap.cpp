#include "database/maintenance/CatalogSwap.h"

#include "foundation/errors/BestEffort.h"
#include "platform/dao/Database.h"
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

namespace database {
namespace {

QString DeliveredCatalog() { return ProgramFile(QStringLiteral("newsystems.mdb")); }

// What the record holds: the delivered file it takes over, by its digest, and the systems moved.
struct SwapRecord {
    QByteArray newCatalog;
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
    QByteArray text = "newsystems.mdb " + record.newCatalog + '\n';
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
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        bool fromRead = false;
        bool toRead = false;
        if (words.size() == 2 && words[0] == "newsystems.mdb")
            record.newCatalog = words[1];
        else if (words.size() == 3 && words[0] == "Systems")
            record.moves.push_back({words[1].toInt(&fromRead), words[2].toInt(&toRead)});
        else if (!line.isEmpty())
            Unreadable(path, QStringLiteral("it is not the record of a catalog update."));
        if (words[0] == "Systems" && !(fromRead && toRead))
            Unreadable(path, QStringLiteral("it is not the record of a catalog update."));
    }
    if (record.newCatalog.isEmpty())
        Unreadable(path, QStringLiteral("it is not the record of a catalog update."));
    return record;
}

bool HasField(dao::Database &db, const QString &table, const QString &column)
{
    return db.HasTable(table) && db.TableDefinition(table).Field(column);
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

void WorkFileRemove()
{
    Files().Remove(CatalogWorkFile() + QStringLiteral("-journal"));
    Files().Remove(CatalogWorkFile());
}

// The rename did not happen: the mechanisms go back first, then the record, and the work file last, so that
// a stop on the way leaves the record with the work file, and the next opening undoes the rest.
void SwapUndo(const std::vector<SystemMove> &moves)
{
    MechanismsRenumber(moves, true);
    Files().Remove(CatalogSwapRecordFile());
    WorkFileRemove();
}

// The rename happened: the delivered file it took over goes, then the record.
std::optional<errors::AppError> SwapFinish(const SwapRecord &record)
{
    try {
        if (QFileInfo(DeliveredCatalog()).isFile() && Digest(DeliveredCatalog()) == record.newCatalog)
            Files().Remove(DeliveredCatalog());
        Files().Remove(CatalogSwapRecordFile());
    } catch (const errors::AppError &e) {
        return e;
    }
    return std::nullopt;
}

} // namespace

QString CatalogWorkFile() { return ProgramFile(QStringLiteral("newsystems.work")); }
QString CatalogSwapRecordFile() { return ProgramFile(QStringLiteral("newsystems.update")); }

SwapDone CatalogSwap(const std::vector<SystemMove> &moves, QString &stage)
{
    stage = QStringLiteral("Recording the catalog update");
    const SwapRecord record{Digest(DeliveredCatalog()), moves};
    Files().Write(CatalogSwapRecordFile(), RecordText(record));
    SwapDone done;
    try {
        stage = QStringLiteral("Pointing mechanisms at the moved systems");
        done.mechanisms = MechanismsRenumber(moves, false);
        stage = QStringLiteral("Moving the new catalog to systems.mdb");
        Files().Rename(CatalogWorkFile(), SystemsPath());
    } catch (...) {
        errors::BestEffort([&] { SwapUndo(moves); });
        throw;
    }
    stage = QStringLiteral("Removing newsystems.mdb");
    done.leftOver = SwapFinish(record);
    return done;
}

std::optional<errors::AppError> InterruptedSwapResolve()
{
    if (!QFileInfo(CatalogSwapRecordFile()).isFile())
        return std::nullopt;
    const SwapRecord record = RecordRead(CatalogSwapRecordFile());
    if (QFileInfo(CatalogWorkFile()).isFile()) {
        SwapUndo(record.moves);
        return std::nullopt;
    }
    return SwapFinish(record);
}

} // namespace database

#include "database/maintenance/Repair.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/errors/ToldError.h"
#include "foundation/files/RefusedWrite.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "common/texts/RefusedWriteText.h"
#include "database/Databases.h"
#include "database/maintenance/FileSteps.h"
#include "database/maintenance/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <map>

namespace database {
namespace {

// Opens the file alone and runs the engine's full check: empty when the file is sound, else the first
// problem found. Opening a damaged file raises 3049 already, and nothing is written. Opened for writing,
// the opening first undoes a change a stop cut off (as every opening of the program does).
QString IntegrityProblem(const QString &path, bool readOnly = true)
{
    auto db = dao::Database::Open(path, dao::OpenMode::Exclusive, readOnly, database::CatalogConnect());
    auto check = db->OpenRecordset(QStringLiteral("PRAGMA integrity_check"), dao::RecordsetType::Snapshot);
    const QString verdict = check->RecordCount() > 0 ? check->Get(0).toString() : QStringLiteral("no answer");
    db->Close();
    return verdict == QLatin1String("ok") ? QString() : verdict;
}

// Raises 3049 with the first problem the full check finds.
void CheckWhole(const QString &path)
{
    const QString verdict = IntegrityProblem(path);
    if (!verdict.isEmpty())
        dao::Raise(dao::Err::DatabaseDamaged,
                   QStringLiteral("The database '%1' is damaged (%2). It has not been changed.")
                       .arg(QDir::toNativeSeparators(path), verdict));
}

// The rows of every table, counted on the table's own pages.
std::map<QString, qint64> RowCounts(const QString &path)
{
    auto db = dao::Database::Open(path, dao::OpenMode::Exclusive, true, database::CatalogConnect());
    std::map<QString, qint64> rows;
    for (const QString &table : db->TableNames()) {
        if (table.startsWith(QLatin1String("sqlite_")))
            continue;
        auto count = db->OpenRecordset(QStringLiteral("SELECT count(*) FROM %1 NOT INDEXED").arg(dao::QuoteName(table)),
                                       dao::RecordsetType::Snapshot);
        rows[table] = count->Get(0).toLongLong();
    }
    return rows;
}

// The rebuilt copy holds every row of the catalog, table by table, or it does not replace it.
void SameRowsCheck(const QString &catalog, const QString &rebuilt)
{
    const std::map<QString, qint64> in = RowCounts(catalog);
    const std::map<QString, qint64> out = RowCounts(rebuilt);
    for (const auto &[table, rows] : in) {
        const auto copied = out.find(table);
        const qint64 got = copied == out.end() ? 0 : copied->second;
        if (got != rows)
            dao::Raise(dao::Err::DatabaseDamaged,
                       QStringLiteral("The rebuilt copy of '%1' holds %2 rows of table '%3' instead of %4. The "
                                      "catalog has not been changed.")
                           .arg(QDir::toNativeSeparators(catalog))
                           .arg(got)
                           .arg(table)
                           .arg(rows));
    }
}

} // namespace

std::vector<DamagedFile> DamagedDatabaseFiles()
{
    std::vector<DamagedFile> damaged;
    for (const QString &path : {database::SystemsPath(), database::MechPath()}) {
        if (!QFileInfo(path).isFile())
            continue;
        try {
            const QString problem = IntegrityProblem(path, false);
            if (!problem.isEmpty())
                damaged.push_back({path, problem});
        } catch (const dao::DaoError &e) {
            if (e.Number() == dao::Err::DatabaseDamaged)
                damaged.push_back({path, e.Description()});
        }
    }
    return damaged;
}

bool CatalogRepair(const texts::Tell &tell)
{
    const QString catalog = database::SystemsPath();
    const QString rebuilt = database::ProgramFile(QStringLiteral("systems.mdb.rebuilt"));
    // A folder that takes no file takes no rebuilt copy: told before anything is done.
    if (!files::FolderTakesFiles(QFileInfo(catalog).absolutePath())) {
        tell(texts::RefusedWriteNotice(3775, {QDir::toNativeSeparators(catalog)}, files::RefusalAt(rebuilt, 0)));
        return false;
    }
    database::DatabasesClose();
    const bool repaired = errors::RunStaged(QStringLiteral("CatalogRepair"), [&](QString &stage) {
        // A failed step leaves no rebuilt copy behind; it is gone before the failure is reported.
        auto rebuiltRemove = qScopeGuard([&] { database::RemoveQuietly(rebuilt); });
        try {
            stage = QStringLiteral("Checking systems.mdb");
            CheckWhole(catalog);
            stage = QStringLiteral("Rebuilding systems.mdb");
            database::RemoveQuietly(rebuilt);
            database::Files().Compact(catalog, rebuilt);
            CheckWhole(rebuilt);
            SameRowsCheck(catalog, rebuilt);
            stage = QStringLiteral("Replacing systems.mdb by its rebuilt copy");
            database::Files().Rename(rebuilt, catalog);
            rebuiltRemove.dismiss();
        } catch (const errors::AppError &e) {
            // A write the disk or the folder refused: the catalog is as it was, and the user is told why.
            if (!e.Refusal())
                throw;
            rebuiltRemove.dismiss();
            database::RemoveQuietly(rebuilt);
            tell(texts::RefusedWriteNotice(3775, {QDir::toNativeSeparators(catalog)}, *e.Refusal()));
            throw errors::ToldError(e);
        }
    });
    if (!repaired)
        return false;
    tell({0, QStringLiteral("The catalog database systems.mdb was checked and rebuilt."),
          QStringLiteral("Repair complete")});
    return true;
}

} // namespace database

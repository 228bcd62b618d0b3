// Creating, compacting and repairing database files.
#include "foundation/files/RefusedWrite.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Sql.h"
#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>

namespace dao {
namespace {

QString Native(const QString &path) { return QDir::toNativeSeparators(path); }

// Whether the engine's answer is a write the disk or the file system refused (a full disk, a read-only file or
// folder, a file or journal that cannot be made) rather than trouble of the database or of the program.
bool IsRefusedWrite(int extended)
{
    switch (extended & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN: return true;
    default:
        return extended == SQLITE_IOERR_WRITE || extended == SQLITE_IOERR_FSYNC || extended == SQLITE_IOERR_TRUNCATE;
    }
}

// Raises the refused write of `file` as every write of the layer raises it: the cause judged by
// files::RefusalAt from the system's error (the engine's full disk is a full disk, whatever error it saw).
[[noreturn]] void RaiseRefusedWrite(sqlite3 *db, int extended, const QString &file, const QString &description)
{
    const int systemError = (extended & 0xff) == SQLITE_FULL ? ENOSPC : db ? sqlite3_system_errno(db) : 0;
    const errors::WriteRefusal refusal = files::RefusalAt(file, systemError);
    RaiseRefused(errors::RefusalNumber(refusal.cause), description, refusal);
}

// The same for a file the layer renames or writes itself, from errno.
[[noreturn]] void RaiseRefusedFileWrite(const QString &file, const QString &description)
{
    const errors::WriteRefusal refusal = files::RefusalAt(file, errno);
    RaiseRefused(errors::RefusalNumber(refusal.cause), description, refusal);
}

// A raw connection used while a file is being built or rebuilt.
class RawDb {
public:
    RawDb(const QString &path, int flags)
    {
        const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_))
                                        : QString::fromUtf8(sqlite3_errstr(rc));
            const int systemError = db_ ? sqlite3_system_errno(db_) : 0;
            sqlite3_close_v2(db_);
            db_ = nullptr;
            if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
                Raise(Err::DatabaseDamaged,
                      QStringLiteral("The file '%1' is not a database or is damaged.").arg(Native(path)));
            const QString description = QStringLiteral("Could not open '%1': %2").arg(Native(path), message);
            // A file to be made (or written) that the folder refuses.
            if ((flags & (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) != 0 && IsRefusedWrite(rc)) {
                const errors::WriteRefusal refusal = files::RefusalAt(path, systemError);
                RaiseRefused(errors::RefusalNumber(refusal.cause), description, refusal);
            }
            Raise(Err::EngineError, description);
        }
        sqlite3_extended_result_codes(db_, 1);
    }
    ~RawDb() { sqlite3_close_v2(db_); }
    RawDb(const RawDb &) = delete;
    RawDb &operator=(const RawDb &) = delete;
    sqlite3 *get() const { return db_; }

    // Runs SQL text (one or more statements); raises DaoError with the engine's message. A write the disk
    // refused is told as such (61, 57), as every other write of the layer tells it.
    void Exec(const QString &sql, const QString &what) const
    {
        char *error = nullptr;
        const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK) {
            const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errstr(rc));
            sqlite3_free(error);
            const int extended = sqlite3_extended_errcode(db_);
            if (IsRefusedWrite(extended)) {
                const QString file = QString::fromUtf8(sqlite3_db_filename(db_, "main"));
                // A journal that cannot be made beside the file is refused by the file's folder.
                RaiseRefusedWrite(db_, extended,
                                  (extended & 0xff) == SQLITE_CANTOPEN ? file + QStringLiteral("-journal") : file,
                                  QStringLiteral("%1: the file could not be written (%2).").arg(what, message));
            }
            Raise(Err::EngineError, QStringLiteral("%1: %2").arg(what, message));
        }
    }

    // The rows of `table` as its own pages hold them (not through an index, which may be the damaged
    // part); -1 when they cannot be counted.
    qint64 Count(const QString &table) const
    {
        const QByteArray sql = QStringLiteral("SELECT count(*) FROM %1 NOT INDEXED").arg(QuoteName(table)).toUtf8();
        const detail::OwnedStatement stmt = detail::PrepareStatement(db_, sql);
        if (stmt && sqlite3_step(stmt.get()) == SQLITE_ROW)
            return sqlite3_column_int64(stmt.get(), 0);
        return -1;
    }

    // The first column of every row the statement gives (as far as a damaged file lets it be read). A file
    // another program holds raises 3260: that answer is never "no rows".
    QStringList Column(const QString &sql) const
    {
        QStringList out;
        int rc = SQLITE_OK;
        if (const detail::OwnedStatement stmt = detail::PrepareStatement(db_, sql.toUtf8(), &rc))
            while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
                out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), 0)));
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
            Raise(Err::Busy, QStringLiteral("The database '%1' is locked by another program; nothing was changed.")
                                 .arg(Native(QString::fromUtf8(sqlite3_db_filename(db_, "main")))));
        return out;
    }

private:
    sqlite3 *db_ = nullptr;
};

void SingleFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        sqlite3_result_double(ctx, static_cast<double>(static_cast<float>(sqlite3_value_double(argv[0]))));
    else
        sqlite3_result_value(ctx, argv[0]);
}

// After raw scripts: texts cut to their declared widths, singles rounded to 32-bit floats.
void EnforceColumnRules(const RawDb &db)
{
    sqlite3_create_function(db.get(), "qv_single", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &SingleFunction,
                            nullptr, nullptr);
    const QStringList tables = db.Column(QStringLiteral(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    for (const QString &table : tables) {
        const detail::OwnedStatement owned = detail::PrepareStatement(
            db.get(), QByteArrayLiteral("SELECT name, type FROM pragma_table_info(?1)"));
        sqlite3_stmt *const cols = owned.get();
        const QByteArray t = table.toUtf8();
        sqlite3_bind_text(cols, 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        QStringList sets;
        while (sqlite3_step(cols) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(cols, 0)));
            FieldDef f;
            if (!ParseDeclaredType(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(cols, 1))), &f))
                continue;
            if (f.Type == FieldType::Single)
                sets << QStringLiteral("%1 = qv_single(%1)").arg(QuoteName(name));
            else if (f.Type == FieldType::Text)
                sets << QStringLiteral("%1 = substr(%1, 1, %2)").arg(QuoteName(name)).arg(f.Size);
        }
        if (!sets.isEmpty())
            db.Exec(QStringLiteral("UPDATE %1 SET %2").arg(QuoteName(table), sets.join(QLatin1String(", "))),
                    QStringLiteral("Preparing table '%1'").arg(table));
    }
    sqlite3_create_function(db.get(), "qv_single", 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr);
}

// Copies the rows of `table` in rowid order; the number of rows read and written before the first
// failure.
qint64 CopyRows(const RawDb &source, const RawDb &target, const QString &table)
{
    const QByteArray select = QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QuoteName(table)).toUtf8();
    qint64 copied = 0;
    if (const detail::OwnedStatement readOwned = detail::PrepareStatement(source.get(), select)) {
        sqlite3_stmt *const read = readOwned.get();
        const int n = sqlite3_column_count(read);
        QStringList marks;
        for (int i = 0; i < n; ++i)
            marks << QStringLiteral("?");
        const QByteArray insert = QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                      .arg(QuoteName(table), marks.join(QLatin1String(", ")))
                                      .toUtf8();
        if (const detail::OwnedStatement writeOwned = detail::PrepareStatement(target.get(), insert)) {
            sqlite3_stmt *const write = writeOwned.get();
            while (sqlite3_step(read) == SQLITE_ROW) {
                for (int i = 0; i < n; ++i)
                    sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i));
                const int rc = sqlite3_step(write);
                sqlite3_reset(write);
                if (rc != SQLITE_DONE)
                    break;
                ++copied;
            }
        }
    }
    return copied;
}

void RemoveFile(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

} // namespace

void Database::Create(const QString &path, const QStringList &sqlScripts)
{
    const QFileInfo target(path);
    if (target.exists())
        Raise(Err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(Native(path)));
    const QString building = target.absoluteFilePath() + QStringLiteral(".building");
    RemoveFile(building);
    try {
        {
            RawDb db(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            db.Exec(QStringLiteral("PRAGMA journal_mode=DELETE"), QStringLiteral("Creating '%1'").arg(Native(path)));
            db.Exec(QStringLiteral("BEGIN"), QStringLiteral("Creating '%1'").arg(Native(path)));
            for (const QString &script : sqlScripts) {
                QFile file(script);
                if (!file.open(QIODevice::ReadOnly))
                    Raise(Err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(Native(script)));
                db.Exec(QString::fromUtf8(file.readAll()), QStringLiteral("Running '%1'").arg(Native(script)));
            }
            EnforceColumnRules(db);
            db.Exec(QStringLiteral("COMMIT"), QStringLiteral("Creating '%1'").arg(Native(path)));
        }
        if (!QFile::rename(building, target.absoluteFilePath()))
            RaiseRefusedFileWrite(target.absoluteFilePath(),
                                  QStringLiteral("Could not create '%1'.").arg(Native(path)));
    } catch (const errors::AppError &error) {
        RemoveFile(building);
        // The file being built is the program's own business: a write refused there is told for the file the
        // user knows, whose folder refused it.
        if (!error.Refusal() || error.Refusal()->file != building)
            throw;
        RaiseRefused(error.Number(), error.Description(), {error.Refusal()->cause, target.absoluteFilePath()});
    } catch (...) {
        RemoveFile(building);
        throw;
    }
}

namespace {

// Writes the committed state of the file `db` has open into a new file `destination` (VACUUM INTO: the
// engine reads inside one read transaction, so a change another connection has not committed is never
// part of it). `done` says what the caller does ("compacted", "copied"), for the messages.
void VacuumInto(const RawDb &db, const QString &source, const QString &destination, const QString &done)
{
    int rc = SQLITE_OK;
    const QByteArray target = QFile::encodeName(QFileInfo(destination).absoluteFilePath());
    const detail::OwnedStatement stmt = detail::PrepareStatement(db.get(), QByteArrayLiteral("VACUUM INTO ?1"), &rc);
    if (stmt) {
        sqlite3_bind_text(stmt.get(), 1, target.constData(), static_cast<int>(target.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(stmt.get());
    }
    if (rc == SQLITE_DONE)
        return;
    const int code = sqlite3_extended_errcode(db.get()) & 0xff;
    const QString message = QString::fromUtf8(sqlite3_errmsg(db.get()));
    switch (code) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        Raise(Err::DatabaseDamaged, QStringLiteral("The database '%1' is damaged and could not be %2 (%3).")
                                        .arg(Native(source), done, message));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        Raise(Err::Busy, QStringLiteral("The database '%1' is locked by another program and could not be %2. "
                                        "Try again when that program has finished with it.")
                             .arg(Native(source), done));
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
        RaiseRefusedWrite(db.get(), sqlite3_extended_errcode(db.get()), destination,
                          QStringLiteral("'%1' could not be written (%2), so '%3' could not be %4.")
                              .arg(Native(destination), message, Native(source), done));
    default: Raise(Err::EngineError, QStringLiteral("'%1' could not be %2: %3").arg(Native(source), done, message));
    }
}

void CheckSourceAndTarget(const QString &source, const QString &destination)
{
    if (!QFileInfo(source).isFile())
        Raise(Err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(Native(source)));
    if (QFileInfo(destination).isDir()) {
        errno = EISDIR;
        RaiseRefusedFileWrite(destination, QStringLiteral("'%1' is a folder, so '%2' could not be written there.")
                                               .arg(Native(destination), Native(source)));
    }
    if (QFileInfo::exists(destination))
        Raise(Err::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(Native(destination)));
}

} // namespace

void Database::CompactDatabase(const QString &source, const QString &destination)
{
    CheckSourceAndTarget(source, destination);
    detail::FileLock lock;
    switch (lock.Acquire(QFileInfo(source).absoluteFilePath(), true)) {
    case detail::FileLock::Result::Acquired: break;
    case detail::FileLock::Result::Failed:
        // No lock file can be made beside the file: nor can the compacted copy be written there.
        errno = 0;
        RaiseRefusedFileWrite(destination, QStringLiteral("'%1' could not be written, so '%2' could not be compacted.")
                                               .arg(Native(destination), Native(source)));
    default: Raise(Err::FileInUse, QStringLiteral("Could not use '%1'; file already in use.").arg(Native(source)));
    }
    try {
        RawDb db(source, SQLITE_OPEN_READONLY);
        VacuumInto(db, source, destination, QStringLiteral("compacted"));
    } catch (...) {
        RemoveFile(destination);
        throw;
    }
}

void Database::CopyDatabase(const QString &source, const QString &destination)
{
    CheckSourceAndTarget(source, destination);
    detail::FileLock lock;
    const detail::FileLock::Result opened = lock.Acquire(QFileInfo(source).absoluteFilePath(), false);
    if (opened == detail::FileLock::Result::HeldExclusively)
        Raise(Err::OpenedExclusively,
              QStringLiteral("Could not copy '%1': another program has it open exclusively.").arg(Native(source)));
    if (opened == detail::FileLock::Result::Failed) {
        // No lock file can be made beside the file: nor can the copy be written there.
        errno = 0;
        RaiseRefusedFileWrite(destination, QStringLiteral("'%1' could not be written, so '%2' could not be copied.")
                                               .arg(Native(destination), Native(source)));
    }
    if (opened != detail::FileLock::Result::Acquired)
        Raise(Err::FileInUse, QStringLiteral("Could not use '%1'; file already in use.").arg(Native(source)));
    try {
        RawDb db(source, SQLITE_OPEN_READONLY);
        sqlite3_busy_timeout(db.get(), 3000); // a writer's commit in progress is waited for, as every open does
        VacuumInto(db, source, destination, QStringLiteral("copied"));
    } catch (...) {
        RemoveFile(destination);
        throw;
    }
}

QString Database::RepairKeptName(const QString &path) { return path + QStringLiteral(".damaged"); }

bool Database::RepairDatabase(const QString &path)
{
    if (!QFileInfo(path).isFile())
        Raise(Err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(Native(path)));
    const QString absolute = QFileInfo(path).absoluteFilePath();
    detail::FileLock lock;
    if (lock.Acquire(absolute, true) != detail::FileLock::Result::Acquired)
        Raise(Err::FileInUse, QStringLiteral("Could not use '%1'; file already in use.").arg(Native(path)));

    bool damaged = false;
    {
        RawDb db(absolute, SQLITE_OPEN_READWRITE);
        const QStringList check = db.Column(QStringLiteral("PRAGMA integrity_check"));
        damaged = check.isEmpty() || check.first() != QLatin1String("ok");
        if (!damaged) {
            db.Exec(QStringLiteral("VACUUM"), QStringLiteral("Repairing '%1'").arg(Native(path)));
            return false;
        }
    }

    // Salvage: a fresh file with the same schema, every row that can still be read, then the indexes.
    const QString rebuilt = absolute + QStringLiteral(".repairing");
    RemoveFile(rebuilt);
    try {
        RawDb source(absolute, SQLITE_OPEN_READONLY);
        RawDb target(rebuilt, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        const QStringList tables = source.Column(QStringLiteral(
            "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
        const QStringList tableSql = source.Column(QStringLiteral(
            "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
        const QStringList indexSql = source.Column(
            QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL ORDER BY rowid"));
        if (tables.isEmpty() || tables.size() != tableSql.size())
            Raise(Err::DatabaseDamaged,
                  QStringLiteral("The database '%1' is damaged beyond repair.").arg(Native(path)));
        target.Exec(QStringLiteral("BEGIN"), QStringLiteral("Repairing"));
        for (const QString &sql : tableSql)
            target.Exec(sql, QStringLiteral("Repairing"));
        // Every row of every table comes over, or the repair fails: a copy that silently lacks rows would
        // replace the file and lose them.
        for (const QString &table : tables) {
            const qint64 rows = source.Count(table);
            const qint64 copied = CopyRows(source, target, table);
            if (rows < 0 || copied != rows)
                Raise(Err::DatabaseDamaged,
                      QStringLiteral("The database '%1' could not be repaired: %2 of the rows of table '%3' could be "
                                     "read and copied%4. It has not been changed.")
                          .arg(Native(path))
                          .arg(copied)
                          .arg(table, rows < 0 ? QString() : QStringLiteral(" (it holds %1)").arg(rows)));
        }
        for (const QString &sql : indexSql)
            target.Exec(sql, QStringLiteral("Rebuilding an index"));
        target.Exec(QStringLiteral("COMMIT"), QStringLiteral("Repairing"));
    } catch (...) {
        RemoveFile(rebuilt);
        throw;
    }
    const QString kept = RepairKeptName(absolute);
    RemoveFile(kept);
    if (!QFile::rename(absolute, kept)) {
        const int systemError = errno;
        RemoveFile(rebuilt);
        errno = systemError;
        RaiseRefusedFileWrite(kept, QStringLiteral("Could not replace '%1' by its repaired copy.").arg(Native(path)));
    }
    if (!QFile::rename(rebuilt, absolute)) {
        const int systemError = errno;
        QFile::rename(kept, absolute); // the original keeps its name
        RemoveFile(rebuilt);
        errno = systemError;
        RaiseRefusedFileWrite(absolute,
                              QStringLiteral("Could not replace '%1' by its repaired copy.").arg(Native(path)));
    }
    QFile::remove(absolute + QStringLiteral("-journal"));
    return true;
}

} // namespace dao

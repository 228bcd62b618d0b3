#pragma once
// A database file opened through the layer. SQLite underneath; the file keeps its program name
// ("systems.mdb", "mech.mdb"). Rollback journal, no write-ahead log. On open the file is checked
// (PRAGMA quick_check): a damaged file raises 3049 with a clear message and is never written.
//
//   auto db = dao::Database::Open(path);                       // shared, read-write
//   auto rs = db->OpenRecordset("Conversions");                // table recordset
//   rs->SetIndex("UnitsFrom"); rs->Seek("=", {code});
//   auto snap = db->OpenRecordset("SELECT * FROM Systems WHERE SystemTypeID = ?",
//                                 dao::RecordsetType::Snapshot, {typeId});
//   db->Execute("UPDATE Systems SET logActive = ? WHERE SystemID = ?", {true, id});
//   qint64 n = db->RecordsAffected();
//
// A Database owns its connection; closing it (or destroying it) closes every recordset opened on it.
// Not thread-safe: one thread, like the program.
#include "platform/dao/ReplacedFile.h"
#include "platform/dao/Types.h"
#include "platform/dao/Value.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

namespace dao {

class Recordset;
namespace detail {
class Connection;
}

enum class OpenMode { Shared, Exclusive };

// Numbers as the classic open-type constants.
enum class RecordsetType { Table = 1, Dynaset = 2, Snapshot = 4 };

class Database {
public:
    // Opens an existing file. Never creates one: a missing file raises 3024 and nothing is written.
    // Exclusive fails with 3045 while another handle (this process or another) has the file open; a
    // shared open fails with 3356 while another handle holds it exclusively.
    // `connect` is accepted for the callers' sake (";pwd=..."); SQLite files carry no password, and the
    // text is never stored, printed or logged.
    static std::unique_ptr<Database> Open(const QString &path, OpenMode mode = OpenMode::Shared, bool readOnly = false,
                                          const QString &connect = QString());

    // Creates a new database file from SQL scripts (schema, then seed data), run in order in one
    // transaction. The file is built beside the target and renamed into place only when every script ran,
    // so a failure leaves no file. Raises 3204 when `path` already exists. Texts are cut to their declared
    // widths and single columns rounded to 32-bit floats after the scripts ran.
    static void Create(const QString &path, const QStringList &sqlScripts);

    // How many opens of this process checked their file whole (PRAGMA quick_check). A file is checked at
    // its first open and again whenever it changed since, except by commits of a connection of this process
    // that saw it checked and met no other connection's commit since. With a folder of records named
    // (KeepCheckRecordsIn), the stamp of a checked file is kept there (detail/FileStamp.h), so that a later
    // process does not check the file again while it is unchanged.
    static quint64 WholeFileChecks();
    // Where the stamps of checked files are kept for later processes (a per-user cache folder); an empty
    // folder, the default, keeps none.
    static void KeepCheckRecordsIn(const QString &folder);
    // Forgets which files this process checked, as a new process would start (for the tests).
    static void ForgetWholeFileChecks();
    // Renames the file at `from` to `to` through `rename` (which raises when it fails; no connection has either
    // file open). A file this process checked whole, unchanged right before the rename, stays checked under the
    // new name while it is as it was but for the change time the rename set.
    static void RenameKeepingCheck(const QString &from, const QString &to, const std::function<void()> &rename);
    // Writes `to` through `copy`, which reads the file at `from` whole and writes its bytes (no connection has
    // either file open). A file this process checked whole, unchanged from before the copy to after it, gave the
    // bytes that passed: `to` counts as checked while it stays as `copy` left it, and is not read whole again.
    static void CopyKeepingCheck(const QString &from, const QString &to, const std::function<void()> &copy);

    // A caller that brought the file's structure to what `wanted` names (a digest of the caller's making: its
    // program and the schema it reads) marks the file so; a later process asks whether the file still has the
    // structure it was marked with, for the same `wanted`, and then need not go through it again. The
    // structure is the schema (tables, columns, indexes) and the field properties; rows do not count, so
    // writing rows keeps a mark. Marks are kept in the folder of records (KeepCheckRecordsIn): without one, or
    // with an empty `wanted`, nothing is marked.
    void StructureMark(const QByteArray &wanted);
    bool StructureMarked(const QByteArray &wanted) const;

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString Name() const; // the file path
    bool IsOpen() const;
    bool IsReadOnly() const;
    OpenMode Mode() const;
    void Close(); // closes every recordset of this database; idempotent

    // --- the file replaced under the database (ReplacedFile.h) -----------------------------------
    // From now on the file at the path is watched, and a file found replaced is dealt with by `rule`.
    void WatchFile(ReplacedFileRule rule);
    // Looks now whether the file at the path is still the one open and acts by the rule: for code about to
    // read much of it at once, through statements that look no more themselves (a search). Raises
    // FileReplaced (3197) as the rule says; nothing is done while a read or transaction is under way.
    void FollowFile();
    // A number that stands for the file the database has open: another one each time it opened a file at its
    // path in place of a replaced one. No two openings share a number, of this database or of another, so that
    // code that keeps what it read from the file can tell whether the file open now is still the one it read.
    quint64 FileOpening() const;

    // --- statements ---------------------------------------------------------------------------
    // Runs one statement; `params` bind to ? in order. ALTER TABLE ... ADD COLUMN accepts the
    // type words listed in Types.h (the column gets the layer's declared type and text collation);
    // an unknown type word raises 3259. SQL errors raise 3075 (syntax) or 3000 with the engine's text.
    void Execute(const QString &sql, const QVariantList &params = {});
    qint64 RecordsAffected() const; // rows changed by the last Execute

    // A number that changes whenever rows of the table may have changed: a write through any path of this
    // database, a rollback that undid a write of the table, a schema change, a commit of another connection
    // (seen as recordsets see it).
    // Equal numbers mean the rows are as they were; numbers of another database are never equal. For code
    // that keeps what it computed from a table (3078 when the table is absent).
    quint64 TableVersion(const QString &table) const;

    // A table name opens a table recordset (index, Seek, live rows); SQL opens a dynaset (updatable
    // when its columns come from one table) or a snapshot (read-only copy). Type Table on SQL, or
    // Dynaset/Snapshot on a bare table name, are accepted the classic way: a table name with Dynaset
    // or Snapshot is "SELECT * FROM name". Default: Table for a table name, Dynaset for SQL.
    std::unique_ptr<Recordset> OpenRecordset(const QString &source);
    std::unique_ptr<Recordset> OpenRecordset(const QString &source, RecordsetType type,
                                             const QVariantList &params = {});

    // --- definitions --------------------------------------------------------------------------
    QStringList TableNames() const;                       // in the engine's order, system tables included
    bool HasTable(const QString &name) const;             // case-insensitive
    TableDef TableDefinition(const QString &table) const; // 3078 when absent
    void CreateTable(const TableDef &def);                // fields in order, then the indexes
    // From now on the file remembers the highest COUNTER number each table has given (its table
    // qv_counters), so that no number is given twice, also after its row was deleted. Nothing changes in a
    // file that remembers them already; a history without its unique index gets it back (keeping the
    // highest number of each table), one of another shape is made anew. True when the history was made
    // anew: it knows no number given before, so the caller sets its floors (CounterFloorRaise).
    bool CounterHistoryKeep();
    // Records that `table` has given the numbers up to `given` (the highest id the file still uses anywhere,
    // also in rows of other tables that name it): no later row of the table gets one of them. Writes nothing
    // when the history knows as much already. 3078 when the table is absent.
    void CounterFloorRaise(const QString &table, qint64 given);
    // The highest number the history records as given by the table, also for a table the file no longer has:
    // a table whose history records one held rows. 0 when the history records none or is not kept.
    qint64 CounterGiven(const QString &table) const;
    // Records the allow-zero-length flag of a text field (kept in the file; empty texts are accepted
    // anyway). 3265 when the table or field is absent.
    void SetAllowZeroLength(const QString &table, const QString &field, bool allow);

    // --- transactions (see Transaction.h for the guard) ---------------------------------------
    int BeginTrans(); // returns the new nesting level (1 = outermost)
    // The same for changes that are always rolled back: at the outermost level nothing of them is written
    // to the file, not even a journal (see UnkeptChanges in Transaction.h).
    int BeginUnkeptTrans();
    void CommitTrans();
    void Rollback();
    int TransactionLevel() const;

    // --- compaction and repair ----------------------------------------------------------------
    // Writes a compacted copy of `source` to `destination`. `source` must not be open elsewhere
    // (3045); `destination` must not exist (3204). The source file is not changed.
    static void CompactDatabase(const QString &source, const QString &destination);
    // Writes a copy of what `source` holds committed to `destination` through the engine, while other
    // connections and programs may have it open and write to it (a change they have not committed is
    // not part of the copy). 3356 when another program has it open exclusively, 3260 when a writer holds
    // it beyond the usual wait, 3204 when `destination` exists; a failed write names the file.
    static void CopyDatabase(const QString &source, const QString &destination);
    // Rebuilds a file in place. A file that fails its integrity check is salvaged table by table into a
    // fresh file with the same schema; the original is kept as `path` + ".damaged". Returns true when the
    // file needed salvage. The salvage must bring every row of every table over (it mends damaged
    // indexes and free space, not lost rows): when a row cannot be read or written, it raises 3049 and
    // the file stays exactly as it was.
    static bool RepairDatabase(const QString &path);
    // Where RepairDatabase keeps a file it salvaged: `path` + ".damaged".
    static QString RepairKeptName(const QString &path);

    // Internal: the connection shared with recordsets.
    const std::shared_ptr<detail::Connection> &ConnectionHandle() const { return conn_; }

private:
    explicit Database(std::shared_ptr<detail::Connection> conn);
    std::shared_ptr<detail::Connection> conn_;
    qint64 recordsAffected_ = 0;
};

} // namespace dao

#pragma once
// One open SQLite connection and what the recordsets on it share: cached statements, table definitions,
// the change notifications that keep table recordsets live, transaction nesting and COUNTER numbering.
#include "platform/dao/Database.h"
#include "platform/dao/ReplacedFile.h"
#include "platform/dao/Types.h"
#include "platform/dao/detail/FileLock.h"
#include "platform/dao/detail/FileStamp.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dao::detail {

// The layer's own table of field properties that SQLite lacks (allow-zero-length).
inline constexpr const char *kFieldPropsTable = "qv_fieldprops";
// The highest COUNTER number each table of the file has given (Database::CounterHistoryKeep).
inline constexpr const char *kCountersTable = "qv_counters";

// Told about row changes of one table (update hook), or that anything may have changed.
class ChangeListener {
public:
    virtual ~ChangeListener() = default;
    enum class Op { Insert, Update, Delete };
    virtual void RowChanged(Op op, qint64 rowid) = 0;
    virtual void ResetAll() = 0; // another connection's commit, schema change
    // A rollback (of its owner, or of the engine after a failure) undid the changes this connection made after
    // the stamp `since` (Connection::NewStamp): of these rows of the table, each now as the file holds it (still
    // there, back, or gone), or of any row when `rowids` is null. A row the listener learnt to be added or gone
    // after `since` may be gone or back.
    virtual void ChangesUndone(quint64, const std::vector<qint64> *) { ResetAll(); }
    virtual void ConnectionClosing() = 0;

    // The connection opens the file now at its path in place of a replaced one (ReplacedFile.h), in three
    // steps. First, while the old file is still open: a statement that must prepare on the new file for the
    // listener to be made again on it (empty: none). Then, just before the old file is closed: note what is
    // needed to be made again and let go of every statement of the old file. Last, on the new file: be
    // made again (lazily where a read is needed). An error raised there closes the listener.
    virtual QString ReopenSql() const { return QString(); }
    virtual void Reopening() {}
    virtual void Reopened() {}
    // An edit (AddNew, Edit) is under way: the file is not opened again under it.
    virtual bool Editing() const { return false; }
};

struct TableInfo {
    QString Name; // as stored in the schema
    TableDef Def;
    QHash<QString, int> FieldIndex;       // lower-case name -> position
    QHash<QString, QString> IndexSqlName; // lower-case code name -> "Table.Name"
    int CounterField = -1;                // first COUNTER column, -1 when none
};

// A statement this code owns: finalized when it goes out of scope, also when a raise leaves early.
struct StatementFinalizer {
    void operator()(sqlite3_stmt *s) const;
};
using OwnedStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Prepares the first statement of `sql` on `db`. Null when preparing failed (`rc` says why) or the text holds
// no statement; `tail`, when given, points behind the statement inside `sql`.
OwnedStatement PrepareStatement(sqlite3 *db, const QByteArray &sql, int *rc = nullptr, const char **tail = nullptr);

// A prepared statement borrowed from the cache; reset and unbound when it goes out of scope.
class Statement {
public:
    Statement(sqlite3_stmt *s) : s_(s) {}
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    sqlite3_stmt *get() const { return s_; }
    operator sqlite3_stmt *() const { return s_; }

private:
    sqlite3_stmt *s_;
};

class Connection {
public:
    static std::shared_ptr<Connection> Open(const QString &path, OpenMode mode, bool readOnly);
    ~Connection();

    sqlite3 *Handle() const; // raises 3420 when closed
    bool IsOpen() const { return db_ != nullptr; }
    const QString &Path() const { return path_; }
    OpenMode Mode() const { return mode_; }
    bool ReadOnly() const { return readOnly_; }
    void Close();

    // The page cache holds up to kPageCacheKiB of pages read: a search reads and writes every row of a
    // catalog's Systems table, which SQLite's default cache (2 MiB) holds only for some thousand systems,
    // so that every search read the table from the file again. While a read passes through many pages once
    // (PassingRead.h), it keeps SQLite's default size.
    static constexpr int kPageCacheKiB = 32 * 1024;
    static constexpr int kPassingReadCacheKiB = 2000;
    void BeginPassingRead();
    void EndPassingRead();

    // Cached prepared statement (reset, unbound); raises DaoError when it does not prepare.
    sqlite3_stmt *Prepare(const QString &sql);
    // The same, not cached: the caller finalizes it.
    sqlite3_stmt *PrepareOwned(const QString &sql);
    // One step of a statement: true with a row to read, false at its end. Any other answer raises, a busy
    // or locked file as "locked by another program" (3260): an answer that is not a row never reads as
    // "nothing there". Every statement of the layer is stepped here.
    bool Step(sqlite3_stmt *stmt, const QString &context = QString());
    // Steps a statement to the end; raises DaoError on failure.
    void Run(sqlite3_stmt *stmt);
    // Raises the DaoError for an SQLite result code with the connection's message.
    [[noreturn]] void RaiseFromEngine(int rc, const QString &context = QString());

    // Table definitions (cached until a schema change).
    const TableInfo *FindTable(const QString &name); // case-insensitive; null when absent
    const TableInfo &Table(const QString &name);     // 3078 when absent
    QStringList TableNames();
    void SchemaChanged();

    // Change notifications.
    void AddListener(const QString &table, ChangeListener *l);
    void RemoveListener(ChangeListener *l);
    void SetSuppressed(ChangeListener *l) { suppressed_ = l; }
    // When a watched file is looked at (ReplacedFile.h): now, once per turn of the event loop (while recordsets
    // move), or before a write, which is not made when the file had to be opened anew.
    enum class FileLook { Now, OncePerTurn, BeforeWrite };
    // The rule for a file replaced under the connection; until it is given, the file is not watched.
    void WatchFile(ReplacedFileRule rule);
    // Database::FileOpening.
    quint64 FileOpening() const { return fileOpening_; }
    // Looks whether the file at the path is still the one open and acts by the rule: the file now there
    // opened in place of the old one, or FileReplaced raised. Nothing is done while a read or transaction of
    // this connection is under way.
    void FollowFile(FileLook look);
    // Opens the file again for writing when the engine could only open it for reading (a read-only file system or
    // file at its opening) and it can be written now; not inside a transaction or under an edit. Every write
    // (and every edit as it begins) calls it, so that a write refused once is judged again at the next.
    void WritableAgainFollow();

    // Follows the file (FollowFile with `look`), then checks whether another connection committed since the
    // last look (connections of this process at once, other processes at most once a second); if so, every
    // listener resets.
    void SyncWithOtherConnections(FileLook look = FileLook::Now);
    void ResetAllListeners();
    quint64 HookEvents() const { return hookEvents_; }
    // A stamp later than every one given before, by any connection of the process: listeners note with it when
    // they learnt of a change, to compare with the start of a level a rollback undid (ChangesUndone).
    static quint64 NewStamp();
    // Database::TableVersion: the later of the table's last change and the last reset of every listener.
    quint64 TableVersion(const QString &table);

    // Transactions (savepoints). A commit that fails (another program holds the file, the disk is full)
    // rolls its whole level back before the error is raised, so the level is the one before BeginTrans
    // and the next transaction is a real one. When the engine itself rolls a transaction back after a
    // failed statement (an I/O error), the levels stay until their owners end them, but nothing more is
    // written in them: a write, a new level or a commit raises, a rollback only ends the level.
    // journalInMemory: the outermost level of changes that are always rolled back (UnkeptChanges).
    int BeginTrans(bool journalInMemory = false);
    void CommitTrans();
    void Rollback();
    int TransactionLevel() const { return txLevel_; }

    // Whole-file checks this process has run at opens (for the tests and benchmarks).
    static quint64 WholeFileChecks();
    // Forgets which files this process checked, as a new process starts (for the tests).
    static void ForgetChecks();
    static void RenameKeepingCheck(const QString &from, const QString &to, const std::function<void()> &rename);
    static void CopyKeepingCheck(const QString &from, const QString &to, const std::function<void()> &copy);

    // COUNTER numbering: the next number for the table's counter column.
    qint64 NextCounter(const TableInfo &table);
    void CounterUsed(const TableInfo &table, qint64 value);
    // Records in the counter history that `table` has given the numbers up to `value`.
    void CounterGivenKeep(const QString &table, qint64 value);
    bool KeepsCounterHistory();

private:
    // Where a level of transactions began: the stamp given then and the rows changed before it.
    struct LevelStart {
        quint64 stamp = 0;
        std::size_t rows = 0;
    };

    Connection() = default;
    static void UpdateHook(void *self, int op, const char *dbName, const char *table, qint64 rowid);
    void OnHook(int op, const char *table, qint64 rowid);
    void FinalizeStatements();
    bool HasFieldProps();
    [[noreturn]] void RaiseEngineError(int extendedCode, const QString &message, const QString &context);
    // After a failed statement: notes that the engine has rolled the transaction back on its own.
    void TransactionLostCheck();
    [[noreturn]] void RaiseLost();
    void EndLostLevel();
    // Rolls the whole transaction back (when the engine has not) and forgets every level.
    void AbandonTransaction();
    // Back to the journal on disk once the level of changes kept in memory has ended.
    void JournalOnDiskAgain();
    qint64 DataVersion();
    void PublishWrites();
    // After a commit of this connection: the file stays checked while no other connection committed since
    // this one saw it checked.
    void TrustOwnCommit();

    void SetPageCache(int kibibytes);
    // What follows the checked open of a file, the first or one opened in place of a replaced one: journal mode,
    // page cache, change hook, versions, and the file as it stands now (`opened`: as it stood before the open).
    void Prepared(const std::optional<FileIdentity> &opened);
    // After a write of this connection ended (commit, rollback, failure): the file as it stands is its own.
    void OwnWriteEnded();
    // After a level that began at `began` was rolled back, by its owner or by the engine (`rowsKnown` false: then
    // anything of the file may have changed): what it changed may differ from what was read.
    void ChangesUndoneSince(const LevelStart &began, bool rowsKnown = true);
    // The file at the path is not the one open, or was changed by another program.
    bool FileReplaced();
    // Opens the file now at the path in place of the old one; FileReplaced (NotTakenOver) when it cannot.
    void Reopen();
    // A damaged answer (`message`: damaged, no such table or field) of a watched file that another program
    // changed since this connection last looked: a read that did not look (one after the gesture's first, or one begun before the change) met the
    // change itself. It raises FileReplaced as a look would have, so that the user is told what happened to the
    // file, not that a file of the program's own is damaged.
    void RaiseIfChangedUnderRead(const QString &message);

    sqlite3 *db_ = nullptr;
    QString path_;
    OpenMode mode_ = OpenMode::Shared;
    bool readOnly_ = false;
    FileLock lock_;
    QHash<QString, sqlite3_stmt *> statements_;
    QHash<QString, std::shared_ptr<TableInfo>> tables_; // lower-case name
    QHash<QByteArray, std::vector<ChangeListener *>> listeners_;
    std::vector<ChangeListener *> allListeners_;
    ChangeListener *suppressed_ = nullptr;
    quint64 hookEvents_ = 0;
    QHash<QByteArray, quint64> tableStamps_; // table name as stored -> stamp of its last change
    // The table the update hook reported last, found again without hashing its name (a search writes
    // thousands of rows of one table in a row): its stamp and its listeners (none: nobody listens).
    // Forgotten when a listener is added, which may move the listeners' entries.
    struct HookedTable {
        QByteArray name;
        quint64 *stamp = nullptr;
        std::vector<ChangeListener *> *listeners = nullptr;
    };
    HookedTable lastHooked_;
    quint64 resetStamp_ = 0;  // stamp of the last ResetAllListeners
    quint64 fileOpening_ = 0; // stamp of the opening of the file open now (FileOpening)
    qint64 dataVersion_ = -1;
    std::optional<qint64> checkedDataVersion_; // data version while the file was the checked one
    quint64 seenGeneration_ = 0;
    bool wrote_ = false;
    QElapsedTimer sinceOtherProcessCheck_;
    int txLevel_ = 0;
    std::vector<LevelStart> levelBegan_; // level 1 first; those past txLevel_ are of levels ended
    // The rows the open transaction changed, so that a rollback tells the table recordsets which rows to read
    // again instead of every row. Past kMostUndoableRows they are no longer noted, and a rollback resets the
    // recordsets of the tables it changed.
    struct ChangedRow {
        QByteArray table;
        qint64 rowid = 0;
    };
    static constexpr std::size_t kMostUndoableRows = 4096;
    std::vector<ChangedRow> changedRows_;
    bool changedRowsOverflowed_ = false;
    int passingReads_ = 0;
    bool lost_ = false;                               // the engine rolled the open transaction back
    bool journalInMemory_ = false;                    // the open transaction's journal is in memory
    std::optional<ReplacedFileRule> fileRule_;        // none: the file is not watched
    FileIdentity knownFile_;                          // the file open, as this process last left or saw it
    bool refused_ = false;                            // found replaced under the rule Refuse
    FileChange refusedChange_ = FileChange::Replaced; // what was found then
    bool reopening_ = false;
    bool notTakenOverTold_ = false;    // the last look found a file at the path that could not be used, and said so
    quint64 lookedTurn_ = ~quint64(0); // the event loop's turn the file was last looked at in
    QHash<QByteArray, qint64> nextCounter_; // table name -> next number
};

} // namespace dao::detail

#include "platform/dao/detail/Connection.h"

#include "foundation/files/RefusedWrite.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Sql.h"
#include "platform/dao/detail/Convert.h"
#include "platform/dao/detail/FileStamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>

namespace dao::detail {

void StatementFinalizer::operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }

OwnedStatement PrepareStatement(sqlite3 *db, const QByteArray &sql, int *rc, const char **tail)
{
    sqlite3_stmt *stmt = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &stmt, tail);
    if (rc)
        *rc = prepared;
    OwnedStatement owned(stmt);
    if (prepared != SQLITE_OK)
        owned.reset();
    return owned;
}

namespace {

QString FileName(const QString &path) { return QDir::toNativeSeparators(path); }

// The registries of this file are made once and never destroyed: a connection closed at the end of the
// process, by the destructor of a static made before them, must still find them.

// Commits made by the connections of this process, per file: another connection of the process sees
// them at once. Other processes are noticed through the file's data version, looked at once a second.
QHash<QString, quint64> &FileGenerations()
{
    static auto &generations = *new QHash<QString, quint64>;
    return generations;
}

constexpr qint64 kOtherProcessCheckMs = 1000;

// The files this process has checked whole (by path, the stamp of the content that passed), so that every
// later open of an unchanged file (the catalog by each report section, a database opened twice at start)
// costs no second pass over the file. A file written within the last seconds by someone else is not taken
// as checked: file times are too coarse to tell a write in the same tick from none (they advance in steps
// of milliseconds), so such a file is checked at every open. A commit of this process's own connection on a
// file it saw checked, with no other connection's commit in between, leaves a file that is checked as well
// (Connection::TrustOwnCommit).
QHash<QString, FileStamp> &CheckedFiles()
{
    static auto &checked = *new QHash<QString, FileStamp>;
    return checked;
}

quint64 &WholeFileCheckCount()
{
    static quint64 count = 0;
    return count;
}

// The connection's data version (PRAGMA data_version), which moves with every commit of any other
// connection; empty when it cannot be read now.
std::optional<qint64> DataVersionOf(sqlite3 *db)
{
    const OwnedStatement statement = PrepareStatement(db, QByteArrayLiteral("PRAGMA data_version"));
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int64(statement.get(), 0);
}

constexpr qint64 kSettledNs = 2LL * 1000000000;

bool Settled(const FileStamp &stamp)
{
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    return now - stamp.modifiedNs > kSettledNs;
}

// The last stamp of each file this process kept beside it (or found there).
QHash<QString, FileStamp> &KeptStamps()
{
    static auto &kept = *new QHash<QString, FileStamp>;
    return kept;
}

// Open connections per file: the stamp is kept beside a file when its last connection closes.
QHash<QString, int> &OpenConnections()
{
    static auto &open = *new QHash<QString, int>;
    return open;
}

// The file passed a whole check in this process, or in an earlier one that kept its stamp beside it, and is
// unchanged since.
bool CheckedBefore(const QString &path, const FileStamp &stamp)
{
    const auto checked = CheckedFiles().constFind(path);
    if (checked != CheckedFiles().constEnd() && *checked == stamp)
        return true;
    if (KeptStampOf(path) != stamp)
        return false;
    CheckedFiles().insert(path, stamp);
    KeptStamps().insert(path, stamp);
    return true;
}

// Keeps the stamp of a file that is still the one this process last saw checked beside it, for the next start.
void KeepCheckedStamp(const QString &path)
{
    const auto checked = CheckedFiles().constFind(path);
    if (checked == CheckedFiles().constEnd())
        return;
    const auto kept = KeptStamps().constFind(path);
    if (kept != KeptStamps().constEnd() && *kept == *checked)
        return;
    if (StampOf(path) != *checked)
        return;
    KeepStamp(path, *checked);
    KeptStamps().insert(path, *checked);
}

// The stamp a file passed its check under, while the file still has it; none when it was never checked or has
// changed since.
std::optional<FileStamp> StillCheckedStamp(const QString &path)
{
    const auto checked = CheckedFiles().constFind(path);
    if (checked == CheckedFiles().constEnd() || StampOf(path) != *checked)
        return std::nullopt;
    return *checked;
}

// Stamps of table changes, from one counter for the whole process: a stamp is never given twice, not even
// by a connection opened later on the same file.
quint64 NextStamp()
{
    static quint64 stamp = 0;
    return ++stamp;
}

} // namespace

Statement::~Statement()
{
    if (s_) {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
}

namespace {

// Opens the file at `path` (absolute; `shown` is the name the caller gave) and checks it before anything can
// write to it: the whole file once per process while it stays as it was, otherwise a first read, which still
// meets a lock or a change cut off by a crash. Raises as Connection::Open does, with nothing left open.
sqlite3 *OpenChecked(const QString &path, const QString &shown, bool readOnly, std::optional<qint64> *checkedVersion)
{
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close_v2(db);
        if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
            Raise(Err::DatabaseDamaged,
                  QStringLiteral("The file '%1' is not a database or is damaged.").arg(FileName(shown)));
        Raise(Err::FileNotFound, QStringLiteral("Could not open '%1': %2").arg(FileName(shown), message));
    }
    sqlite3_busy_timeout(db, 3000);
    sqlite3_extended_result_codes(db, 1);

    const std::optional<FileStamp> stamp = StampOf(path);
    const bool checkedBefore = stamp && CheckedBefore(path, *stamp);
    if (!checkedBefore)
        ++WholeFileCheckCount();
    QStringList problems;
    {
        int prc = SQLITE_OK;
        const QByteArray check = checkedBefore ? QByteArrayLiteral("PRAGMA schema_version")
                                               : QByteArrayLiteral("PRAGMA quick_check");
        if (const OwnedStatement statement = PrepareStatement(db, check, &prc)) {
            while ((prc = sqlite3_step(statement.get())) == SQLITE_ROW) {
                if (checkedBefore)
                    continue;
                const QString line = QString::fromUtf8(
                    reinterpret_cast<const char *>(sqlite3_column_text(statement.get(), 0)));
                if (line != QLatin1String("ok") && problems.size() < 3)
                    problems << line;
            }
        }
        if (prc != SQLITE_DONE && problems.isEmpty()) {
            const int code = sqlite3_errcode(db) & 0xff;
            if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
                sqlite3_close_v2(db);
                Raise(Err::Busy,
                      QStringLiteral("The database '%1' is locked by another program.").arg(FileName(shown)));
            }
            if (code == SQLITE_READONLY && readOnly) {
                sqlite3_close_v2(db);
                Raise(Err::ReadOnly, QStringLiteral("The database '%1' holds a change that was cut off (a full disk or "
                                                    "a crash) and must be undone before it can be read: open it once "
                                                    "for writing.")
                                         .arg(FileName(shown)));
            }
            problems << QString::fromUtf8(sqlite3_errmsg(db));
        }
    }
    if (!problems.isEmpty()) {
        sqlite3_close_v2(db);
        Raise(Err::DatabaseDamaged,
              QStringLiteral("The database '%1' is damaged and was not opened; it has not been changed. "
                             "Restore it from a backup or repair it. (%2)")
                  .arg(FileName(shown), problems.join(QStringLiteral("; "))));
    }
    // The data version is taken while the file is still the one checked (its stamp read again after it):
    // later commits of this connection alone keep the file checked.
    checkedVersion->reset();
    const std::optional<qint64> versionChecked = DataVersionOf(db);
    if (stamp && versionChecked && StampOf(path) == stamp) {
        *checkedVersion = *versionChecked;
        if (!checkedBefore && Settled(*stamp))
            CheckedFiles().insert(path, *stamp);
    }
    return db;
}

// Where each file stood when a connection of this process last ended a write to it: a watched connection
// takes a change that leaves the file so as one of this process, not of another program.
QHash<QString, FileIdentity> &OwnWrites()
{
    static auto &own = *new QHash<QString, FileIdentity>;
    return own;
}

// The files beside which a connection of this process left a journal when a write of it failed half way (a
// full disk at commit): the next read of any connection plays it back into the file, a change of this
// process's own.
QSet<QString> &OwnJournals()
{
    static auto &journals = *new QSet<QString>;
    return journals;
}

QString JournalOf(const QString &path) { return path + QStringLiteral("-journal"); }

// The turns of the program's event loop: moves of recordsets look at a watched file once per turn, that is once
// per gesture of the user (a click, a key), not at every row of a walk through thousands. Counted by a timer
// posted at the first look of a turn, which runs when the events run again.
struct EventTurns {
    quint64 count = 0;
    bool endPosted = false;
};

EventTurns &Turns()
{
    static auto &turns = *new EventTurns;
    return turns;
}

// Notes that a connection looked in this turn (`looked`), and posts the turn's end.
void TurnLooked(quint64 &looked)
{
    EventTurns &turns = Turns();
    looked = turns.count;
    if (turns.endPosted || !QCoreApplication::instance())
        return;
    turns.endPosted = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        ++Turns().count;
        Turns().endPosted = false;
    });
}

// A file being written while it is opened in place of a replaced one (a copy under way) is opened again once
// it held still; it is given this many tries, this long apart.
constexpr int kReopenTries = 20;
constexpr unsigned long kReopenPauseMs = 100;

// The kind of an engine's refusal of a new file (an SQLite result code).
NewFileTrouble EngineTrouble(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return NewFileTrouble::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return NewFileTrouble::Held;
    default: return NewFileTrouble::Other;
    }
}

// The kind of the error with which the opening of a new file failed.
NewFileTrouble OpenTrouble(std::int32_t error, bool fileThere)
{
    switch (error) {
    case Err::DatabaseDamaged: return NewFileTrouble::Damaged;
    case Err::Busy:
    case Err::FileInUse:
    case Err::OpenedExclusively: return NewFileTrouble::Held;
    default: return fileThere ? NewFileTrouble::Other : NewFileTrouble::Missing;
    }
}

// The table, field or index the engine found missing ("no such table: Parts"); empty for any other message.
QString LackedName(const QString &engineMessage)
{
    static const QRegularExpression lacked(QStringLiteral("^no such (?:table|column|index): *(.+)$"));
    const QRegularExpressionMatch match = lacked.match(engineMessage);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

} // namespace

std::shared_ptr<Connection> Connection::Open(const QString &path, OpenMode mode, bool readOnly)
{
    const QFileInfo info(path);
    if (info.isDir())
        Raise(Err::FileNotFound, QStringLiteral("'%1' is a folder, not a database file.").arg(FileName(path)));
    if (!info.exists() || !info.isFile())
        Raise(Err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(FileName(path)));

    std::shared_ptr<Connection> c(new Connection());
    c->path_ = info.absoluteFilePath();
    c->mode_ = mode;
    c->readOnly_ = readOnly;

    const bool exclusive = mode == OpenMode::Exclusive;
    switch (c->lock_.Acquire(c->path_, exclusive)) {
    case FileLock::Result::Acquired: break;
    case FileLock::Result::InUse:
        Raise(Err::FileInUse, QStringLiteral("Could not use '%1'; file already in use.").arg(FileName(path)));
    case FileLock::Result::HeldExclusively:
        Raise(
            Err::OpenedExclusively,
            QStringLiteral("The database '%1' is opened exclusively by another user or program.").arg(FileName(path)));
    case FileLock::Result::Failed:
        // No lock file can be made (read-only folder): an exclusive open cannot be guaranteed.
        if (exclusive)
            Raise(Err::FileInUse, QStringLiteral("Could not use '%1'; the folder is read-only.").arg(FileName(path)));
        break;
    }

    const std::optional<FileIdentity> opened = IdentityAt(c->path_);
    c->db_ = OpenChecked(c->path_, path, readOnly, &c->checkedDataVersion_);
    ++OpenConnections()[c->path_];
    c->Prepared(opened);
    return c;
}

void Connection::Prepared(const std::optional<FileIdentity> &opened)
{
    if (!readOnly_)
        sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    SetPageCache(passingReads_ > 0 ? kPassingReadCacheKiB : kPageCacheKiB);
    sqlite3_update_hook(db_, &Connection::UpdateHook, this);
    resetStamp_ = NextStamp();
    fileOpening_ = resetStamp_;
    dataVersion_ = DataVersion();
    seenGeneration_ = FileGenerations().value(path_);
    sinceOtherProcessCheck_.start();
    // The file as it stands after the open; one the journal mode changed is still the file opened.
    const std::optional<FileIdentity> now = IdentityAt(path_);
    knownFile_ = now && opened && now->SameFile(*opened) ? *now : opened.value_or(FileIdentity{});
}

Connection::~Connection() { Close(); }

void Connection::SetPageCache(int kibibytes)
{
    const QByteArray pragma = "PRAGMA cache_size=-" + QByteArray::number(kibibytes);
    sqlite3_exec(db_, pragma.constData(), nullptr, nullptr, nullptr);
}

void Connection::BeginPassingRead()
{
    if (db_ && passingReads_++ == 0)
        SetPageCache(kPassingReadCacheKiB);
}

void Connection::EndPassingRead()
{
    if (db_ && passingReads_ > 0 && --passingReads_ == 0)
        SetPageCache(kPageCacheKiB);
}

sqlite3 *Connection::Handle() const
{
    if (!db_)
        Raise(Err::ObjectClosed, QStringLiteral("The database is closed."));
    return db_;
}

void Connection::Close()
{
    if (!db_)
        return;
    const std::vector<ChangeListener *> listeners = allListeners_;
    for (ChangeListener *l : listeners)
        l->ConnectionClosing();
    listeners_.clear();
    allListeners_.clear();
    lastHooked_ = {};
    FinalizeStatements();
    sqlite3_update_hook(db_, nullptr, nullptr);
    sqlite3_close_v2(db_); // an open transaction is rolled back
    db_ = nullptr;
    fileOpening_ = 0;
    if (--OpenConnections()[path_] == 0) {
        OpenConnections().remove(path_);
        KeepCheckedStamp(path_);
    }
    txLevel_ = 0;
    lost_ = false;
    tables_.clear();
    nextCounter_.clear();
    lock_.Release();
}

void Connection::FinalizeStatements()
{
    for (sqlite3_stmt *s : std::as_const(statements_))
        sqlite3_finalize(s);
    statements_.clear();
}

sqlite3_stmt *Connection::Prepare(const QString &sql)
{
    auto it = statements_.constFind(sql);
    if (it != statements_.constEnd())
        return it.value();
    sqlite3_stmt *stmt = PrepareOwned(sql);
    statements_.insert(sql, stmt);
    return stmt;
}

sqlite3_stmt *Connection::PrepareOwned(const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *prepared = nullptr;
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v3(Handle(), utf8.constData(), static_cast<int>(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &prepared, &tail);
    OwnedStatement stmt(prepared);
    if (rc != SQLITE_OK) {
        stmt.reset();
        RaiseFromEngine(rc, sql);
    }
    if (!stmt)
        Raise(Err::SyntaxError, QStringLiteral("The SQL statement is empty."));
    // One statement only: text after it could change what the call does.
    if (tail) {
        const QByteArray rest = QByteArray(tail).trimmed();
        if (!rest.isEmpty() && rest != ";")
            Raise(Err::CharactersAfterEnd, QStringLiteral("Characters found after the end of the SQL statement."));
    }
    return stmt.release();
}

bool Connection::Step(sqlite3_stmt *stmt, const QString &context)
{
    if (lost_ && !sqlite3_stmt_readonly(stmt))
        RaiseLost();
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    if (txLevel_ == 0 && !sqlite3_stmt_readonly(stmt))
        OwnWriteEnded(); // a failed write may still have touched the file (a journal played back)
    RaiseFromEngine(rc, context);
}

void Connection::Run(sqlite3_stmt *stmt)
{
    while (Step(stmt)) {
    }
    if (!sqlite3_stmt_readonly(stmt)) {
        wrote_ = true;
        PublishWrites();
    }
}

void Connection::PublishWrites()
{
    if (!wrote_ || txLevel_ > 0)
        return;
    wrote_ = false;
    seenGeneration_ = ++FileGenerations()[path_];
    TrustOwnCommit();
    OwnWriteEnded();
}

void Connection::OwnWriteEnded()
{
    // Only a file that is still the one open: a write into a file no longer at the path vouches for nothing.
    const std::optional<FileIdentity> now = IdentityAt(path_);
    if (!now || !now->SameFile(knownFile_))
        return;
    knownFile_ = *now;
    OwnWrites().insert(path_, *now);
    if (QFileInfo::exists(JournalOf(path_)))
        OwnJournals().insert(path_);
}

// --- a file replaced under the connection ----------------------------------------------------------

void Connection::WatchFile(ReplacedFileRule rule) { fileRule_ = rule; }

namespace {

// What stands at the path in place of the file that was open.
FileChange ChangeAt(const QString &path, const FileIdentity &known)
{
    const std::optional<FileIdentity> now = IdentityAt(path);
    if (!now)
        return FileChange::Deleted;
    return now->SameFile(known) ? FileChange::ChangedInPlace : FileChange::Replaced;
}

} // namespace

bool Connection::FileReplaced()
{
    const std::optional<FileIdentity> now = IdentityAt(path_);
    if (now && *now == knownFile_)
        return false;
    if (now && now->SameFile(knownFile_)) {
        // Changed by a connection of this process: its own commit, which the engine follows, or the playback
        // of a journal one of them left.
        const auto own = OwnWrites().constFind(path_);
        const bool ownJournal = OwnJournals().contains(path_);
        if (ownJournal && !QFileInfo::exists(JournalOf(path_)))
            OwnJournals().remove(path_);
        if (ownJournal || (own != OwnWrites().constEnd() && *own == *now)) {
            knownFile_ = *now;
            OwnWrites().insert(path_, *now);
            return false;
        }
    }
    return true;
}

void Connection::FollowFile(FileLook look)
{
    if (look == FileLook::BeforeWrite)
        WritableAgainFollow();
    if (!fileRule_ || !db_ || reopening_)
        return;
    if (refused_)
        RaiseReplaced({.path = path_, .outcome = ReplacedFileOutcome::Refused, .change = refusedChange_});
    if (look == FileLook::OncePerTurn && lookedTurn_ == Turns().count)
        return;
    // A read or transaction under way goes on with the file it began on; the look comes after it.
    if (txLevel_ > 0 || sqlite3_txn_state(db_, nullptr) != SQLITE_TXN_NONE)
        return;
    TurnLooked(lookedTurn_);
    if (!FileReplaced()) {
        notTakenOverTold_ = false;
        return;
    }
    if (*fileRule_ == ReplacedFileRule::Refuse) {
        refused_ = true;
        refusedChange_ = ChangeAt(path_, knownFile_);
        RaiseReplaced({.path = path_, .outcome = ReplacedFileOutcome::Refused, .change = refusedChange_});
    }
    // Once the user has been told that the file at the path cannot be used, a write is meant for the file put
    // there in its place: it is made on it. Otherwise it was meant for the file before.
    const bool fileAwaited = notTakenOverTold_;
    Reopen();
    if (look == FileLook::BeforeWrite && !fileAwaited)
        RaiseReplaced({.path = path_, .outcome = ReplacedFileOutcome::ChangeNotSaved});
}

// A file the engine could open only for reading (its file system or the file read-only when it was opened) stays
// read-only in the engine for as long as it is open: a write refused once would be refused for the rest of the run,
// even once the share is reconnected or the rights given. Before each write the file is judged again, and opened
// anew for writing when it can be written now; the recordsets are made again on it, and it counts as the same
// file opened (FileOpening), which it is.
void Connection::WritableAgainFollow()
{
    if (readOnly_ || !db_ || reopening_ || txLevel_ > 0 || sqlite3_txn_state(db_, nullptr) != SQLITE_TXN_NONE)
        return;
    if (sqlite3_db_readonly(db_, "main") != 1 || ::access(QFile::encodeName(path_).constData(), W_OK) != 0)
        return;
    for (const ChangeListener *l : allListeners_)
        if (l->Editing())
            return;
    const quint64 opening = fileOpening_;
    try {
        Reopen();
    } catch (const DaoError &) {
        // Not opened again: the write meets the file as it was open, and is refused as before.
        notTakenOverTold_ = false;
        return;
    }
    fileOpening_ = opening;
}

void Connection::RaiseIfChangedUnderRead(const QString &message)
{
    if (!fileRule_ || reopening_ || !FileReplaced())
        return;
    const FileChange change = ChangeAt(path_, knownFile_);
    if (*fileRule_ == ReplacedFileRule::Refuse) {
        refused_ = true;
        refusedChange_ = change;
        RaiseReplaced({.path = path_, .outcome = ReplacedFileOutcome::Refused, .change = change});
    }
    notTakenOverTold_ = true;
    RaiseReplaced({.path = path_,
                   .outcome = ReplacedFileOutcome::NotTakenOver,
                   .change = change,
                   .reason = message,
                   .trouble = NewFileTrouble::Damaged});
}

void Connection::Reopen()
{
    const auto notTakenOver = [this](NewFileTrouble trouble, const QString &reason, const QString &lacking = {}) {
        notTakenOverTold_ = true;
        RaiseReplaced({.path = path_,
                       .outcome = ReplacedFileOutcome::NotTakenOver,
                       .change = ChangeAt(path_, knownFile_),
                       .reason = reason,
                       .trouble = trouble,
                       .lacking = lacking});
    };
    sqlite3 *fresh = nullptr;
    std::optional<qint64> checkedVersion;
    std::optional<FileIdentity> opened;
    for (int tries = 1;; ++tries) {
        opened = IdentityAt(path_);
        if (!opened)
            notTakenOver(NewFileTrouble::Missing, QStringLiteral("Could not find file '%1'.").arg(FileName(path_)));
        // The engine takes an empty file for a new database, which would lack every table: it was cut short.
        if (opened && opened->size == 0)
            notTakenOver(NewFileTrouble::Damaged, QStringLiteral("The file '%1' is empty.").arg(FileName(path_)));
        try {
            fresh = OpenChecked(path_, path_, readOnly_, &checkedVersion);
        } catch (const DaoError &error) {
            // A copy under way reads as damaged: it is tried again once it holds still.
            if (tries < kReopenTries && IdentityAt(path_) != opened) {
                QThread::msleep(kReopenPauseMs);
                continue;
            }
            notTakenOver(OpenTrouble(error.Number(), QFileInfo::exists(path_)), error.Description());
        }
        if (opened && IdentityAt(path_) == opened)
            break;
        sqlite3_close_v2(fresh);
        fresh = nullptr;
        if (tries >= kReopenTries)
            notTakenOver(NewFileTrouble::KeepsChanging, QStringLiteral("it keeps changing"));
        QThread::msleep(kReopenPauseMs);
    }
    // Every recordset and statement must be made again on the new file before the old one is let go.
    for (const ChangeListener *l : allListeners_) {
        const QString sql = l->ReopenSql();
        if (sql.isEmpty())
            continue;
        int rc = SQLITE_OK;
        if (!PrepareStatement(fresh, sql.toUtf8(), &rc)) {
            const QString reason = QString::fromUtf8(sqlite3_errmsg(fresh));
            sqlite3_close_v2(fresh);
            const QString lacking = LackedName(reason);
            notTakenOver(!lacking.isEmpty() ? NewFileTrouble::Lacking : EngineTrouble(rc), reason, lacking);
        }
    }

    reopening_ = true;
    notTakenOverTold_ = false;
    const std::vector<ChangeListener *> listeners = allListeners_;
    for (ChangeListener *l : listeners)
        l->Reopening();
    FinalizeStatements();
    sqlite3_update_hook(db_, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = fresh;
    checkedDataVersion_ = checkedVersion;
    tables_.clear();
    nextCounter_.clear();
    lastHooked_ = {};
    wrote_ = false;
    lost_ = false;
    Prepared(opened);
    for (ChangeListener *l : listeners) {
        try {
            l->Reopened();
        } catch (...) {
            // Not made again (the new file failed a read): it is closed, as on a closed database.
            RemoveListener(l);
            l->ConnectionClosing();
        }
    }
    reopening_ = false;
}

void Connection::TrustOwnCommit()
{
    if (!checkedDataVersion_)
        return;
    // The stamp first: a commit of anyone else after it moves the data version read next.
    const std::optional<FileStamp> stamp = StampOf(path_);
    const std::optional<qint64> version = DataVersionOf(db_);
    if (stamp && version == checkedDataVersion_)
        CheckedFiles().insert(path_, *stamp);
    else
        checkedDataVersion_.reset();
}

quint64 Connection::WholeFileChecks() { return WholeFileCheckCount(); }

void Connection::RenameKeepingCheck(const QString &from, const QString &to, const std::function<void()> &rename)
{
    const QString fromPath = QFileInfo(from).absoluteFilePath();
    const QString toPath = QFileInfo(to).absoluteFilePath();
    const std::optional<FileStamp> was = StillCheckedStamp(fromPath);
    rename();
    CheckedFiles().remove(fromPath);
    const std::optional<FileStamp> now = StampOf(toPath);
    if (was && now && now->device == was->device && now->inode == was->inode && now->size == was->size &&
        now->modifiedNs == was->modifiedNs && now->changeCounter == was->changeCounter)
        CheckedFiles().insert(toPath, *now);
}

void Connection::CopyKeepingCheck(const QString &from, const QString &to, const std::function<void()> &copy)
{
    const QString fromPath = QFileInfo(from).absoluteFilePath();
    const QString toPath = QFileInfo(to).absoluteFilePath();
    const std::optional<FileStamp> was = StillCheckedStamp(fromPath);
    copy();
    // The source unchanged throughout (a checked stamp is a settled one: a change within the file clock's tick
    // before the check would have kept it out) gave the bytes that passed; the copy's own stamp guards it now.
    if (!was || StampOf(fromPath) != was)
        return;
    if (const std::optional<FileStamp> now = StampOf(toPath);
        now && now->size == was->size && now->changeCounter == was->changeCounter)
        CheckedFiles().insert(toPath, *now);
}

void Connection::ForgetChecks()
{
    CheckedFiles().clear();
    KeptStamps().clear();
}

void Connection::RaiseFromEngine(int rc, const QString &context)
{
    const int extended = db_ ? sqlite3_extended_errcode(db_) : rc;
    const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
    TransactionLostCheck();
    RaiseEngineError(extended, message, context);
}

void Connection::RaiseEngineError(int extended, const QString &message, const QString &context)
{
    switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        Raise(Err::DuplicateKey,
              QStringLiteral("The changes were not saved because they would create duplicate values in a unique "
                             "index (%1).")
                  .arg(message));
    case SQLITE_CONSTRAINT_NOTNULL:
        Raise(Err::FieldRequired, QStringLiteral("A required field has no value (%1).").arg(message));
    default: break;
    }
    // The file itself, or one the write needs beside it (the journal): what the user is told names it and why.
    const auto refusalAt = [&](const QString &file) {
        return files::RefusalAt(file, db_ ? sqlite3_system_errno(db_) : 0);
    };
    // A folder under the journal's name fails every look at the file, a read as much as a write: the user is told
    // the folder, not a fault of the disk.
    if (const int primary = extended & 0xff;
        (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) && QFileInfo(JournalOf(path_)).isDir())
        RaiseRefused(ErrorNumbers::PathFileAccess,
                     QStringLiteral("The database '%1' could not be used: a folder has the name of its journal (%2).")
                         .arg(FileName(path_), message),
                     {errors::RefusalCause::FolderInPlace, JournalOf(path_)});
    switch (extended & 0xff) {
    case SQLITE_READONLY:
        if (!readOnly_) // the program opened it to write: the file or its folder refuses
            RaiseRefused(Err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."),
                         {errors::RefusalCause::ReadOnly, path_});
        Raise(Err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        Raise(Err::Busy, QStringLiteral("The database '%1' is locked by another program; nothing was changed. "
                                        "Try again when that program has finished with it.")
                             .arg(FileName(path_)));
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        // A file refused as replaced or changed by another program (the user has been told it is no longer read)
        // and met damaged by a read that looked no more: the same refusal, not a trouble of its own.
        if (refused_)
            RaiseReplaced({.path = path_, .outcome = ReplacedFileOutcome::Refused});
        RaiseIfChangedUnderRead(message);
        Raise(Err::DatabaseDamaged, QStringLiteral("The database '%1' is damaged (%2).").arg(FileName(path_), message));
    case SQLITE_FULL:
        RaiseRefused(Err::DiskFull,
                     QStringLiteral("The disk is full: the database '%1' could not be written, and the "
                                    "change was not saved. Make room on the disk, then try again.")
                         .arg(FileName(path_)),
                     {errors::RefusalCause::DiskFull, path_});
    case SQLITE_IOERR:
        // A write the system refused (a file grown past what the disk or the user may have, a failing
        // disk): the engine's own text names no file.
        if (extended == SQLITE_IOERR_WRITE || extended == SQLITE_IOERR_FSYNC || extended == SQLITE_IOERR_TRUNCATE)
            RaiseRefused(Err::WriteFailed,
                         QStringLiteral("The database '%1' could not be written (%2), and the change was "
                                        "not saved. Make room on the disk, then try again.")
                             .arg(FileName(path_), message),
                         refusalAt(path_));
        break;
    case SQLITE_CANTOPEN:
        // A write that cannot make its journal beside the file: a read-only folder, or one that is gone.
        if (const errors::WriteRefusal refusal = refusalAt(JournalOf(path_));
            !readOnly_ && refusal.cause != errors::RefusalCause::DeviceFailed)
            RaiseRefused(errors::RefusalNumber(refusal.cause),
                         QStringLiteral("The database '%1' could not be written (%2), and the change was not saved.")
                             .arg(FileName(path_), message),
                         {refusal.cause, path_});
        break;
    case SQLITE_ERROR:
        if (message.startsWith(QLatin1String("no such")))
            RaiseIfChangedUnderRead(message); // the schema of a file changed under the read
        if (message.startsWith(QLatin1String("no such table")))
            Raise(Err::TableNotFound,
                  QStringLiteral("The table '%1' does not exist.").arg(message.section(QLatin1Char(':'), 1).trimmed()));
        if (message.startsWith(QLatin1String("no such column")))
            Raise(Err::TooFewParameters,
                  QStringLiteral("Unknown field name: '%1'.").arg(message.section(QLatin1Char(':'), 1).trimmed()));
        if (message.contains(QLatin1String("syntax error")) || message.contains(QLatin1String("incomplete input")) ||
            message.contains(QLatin1String("unrecognized token")))
            Raise(Err::SyntaxError, QStringLiteral("Syntax error (%1) in: %2").arg(message, context));
        break;
    default: break;
    }
    Raise(Err::EngineError, context.isEmpty() ? message : QStringLiteral("%1 (in: %2)").arg(message, context));
}

// --- definitions ------------------------------------------------------------------------------

const TableInfo *Connection::FindTable(const QString &name)
{
    const QString key = name.toLower();
    if (auto it = tables_.constFind(key); it != tables_.constEnd())
        return it.value().get();

    auto info = std::make_shared<TableInfo>();
    {
        Statement find(Prepare(
            QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE")));
        Bind(find, 1, name);
        if (!Step(find))
            return nullptr;
        info->Name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(find, 0)));
    }
    info->Def.Name = info->Name;

    {
        Statement cols(Prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?1) ORDER BY cid")));
        Bind(cols, 1, info->Name);
        int position = 0;
        while (Step(cols)) {
            FieldDef f;
            f.Name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(cols, 0)));
            const QString declared = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(cols, 1)));
            if (!ParseDeclaredType(declared, &f)) {
                f.Type = FieldType::Memo;
                f.Size = 0;
            }
            f.OrdinalPosition = position++;
            if ((f.Attributes & FieldAttribute::AutoIncrement) && info->CounterField < 0)
                info->CounterField = f.OrdinalPosition;
            info->FieldIndex.insert(f.Name.toLower(), f.OrdinalPosition);
            info->Def.Fields.append(f);
        }
    }
    {
        const QString prefix = info->Name + QLatin1Char('.');
        Statement list(Prepare(QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?1) ORDER BY seq DESC")));
        Bind(list, 1, info->Name);
        QList<QPair<QString, bool>> indexes;
        while (Step(list))
            indexes.append({QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(list, 0))),
                            sqlite3_column_int(list, 1) != 0});
        for (const auto &[sqlName, unique] : indexes) {
            if (sqlName.startsWith(QLatin1String("sqlite_autoindex_")))
                continue;
            IndexDef idx;
            idx.Name = sqlName.startsWith(prefix, Qt::CaseInsensitive) ? sqlName.mid(prefix.size()) : sqlName;
            idx.Unique = unique;
            idx.Primary = unique && (idx.Name.compare(QLatin1String("Primary"), Qt::CaseInsensitive) == 0 ||
                                     idx.Name.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0);
            Statement cols(Prepare(QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno")));
            Bind(cols, 1, sqlName);
            while (Step(cols))
                idx.Fields << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(cols, 0)));
            info->IndexSqlName.insert(idx.Name.toLower(), sqlName);
            info->Def.Indexes.append(idx);
        }
        // "Primary" and "PrimaryKey" name the same primary-key index.
        for (const IndexDef &idx : std::as_const(info->Def.Indexes)) {
            if (!idx.Primary)
                continue;
            const QString sqlName = info->IndexSqlName.value(idx.Name.toLower());
            if (!info->IndexSqlName.contains(QStringLiteral("primary")))
                info->IndexSqlName.insert(QStringLiteral("primary"), sqlName);
            if (!info->IndexSqlName.contains(QStringLiteral("primarykey")))
                info->IndexSqlName.insert(QStringLiteral("primarykey"), sqlName);
        }
    }
    if (info->Name.compare(QLatin1String(kFieldPropsTable), Qt::CaseInsensitive) != 0 && HasFieldProps()) {
        Statement props(Prepare(QStringLiteral("SELECT fld, allowzerolength FROM %1 WHERE tbl = ?1 COLLATE NOCASE")
                                    .arg(QLatin1String(kFieldPropsTable))));
        Bind(props, 1, info->Name);
        while (Step(props)) {
            const QString field = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(props, 0)));
            const int pos = info->FieldIndex.value(field.toLower(), -1);
            if (pos >= 0)
                info->Def.Fields[pos].AllowZeroLength = sqlite3_column_int(props, 1) != 0;
        }
    }
    tables_.insert(key, info);
    return info.get();
}

bool Connection::HasFieldProps()
{
    Statement find(Prepare(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = '%1'")
                               .arg(QLatin1String(kFieldPropsTable))));
    return Step(find);
}

const TableInfo &Connection::Table(const QString &name)
{
    const TableInfo *t = FindTable(name);
    if (!t) {
        const QString missing = QStringLiteral("The table '%1' does not exist.").arg(name);
        RaiseIfChangedUnderRead(missing); // a file emptied under the read has no tables
        Raise(Err::TableNotFound, missing);
    }
    return *t;
}

QStringList Connection::TableNames()
{
    QStringList names;
    Statement list(Prepare(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid")));
    while (Step(list))
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(list, 0)));
    return names;
}

void Connection::SchemaChanged()
{
    tables_.clear();
    nextCounter_.clear();
    ResetAllListeners();
}

// --- change notifications -----------------------------------------------------------------------

void Connection::AddListener(const QString &table, ChangeListener *l)
{
    listeners_[table.toUtf8()].push_back(l);
    allListeners_.push_back(l);
    lastHooked_ = {};
}

void Connection::RemoveListener(ChangeListener *l)
{
    for (auto &v : listeners_)
        v.erase(std::remove(v.begin(), v.end(), l), v.end());
    allListeners_.erase(std::remove(allListeners_.begin(), allListeners_.end(), l), allListeners_.end());
    if (suppressed_ == l)
        suppressed_ = nullptr;
}

void Connection::UpdateHook(void *self, int op, const char *, const char *table, qint64 rowid)
{
    static_cast<Connection *>(self)->OnHook(op, table, rowid);
}

void Connection::OnHook(int op, const char *table, qint64 rowid)
{
    ++hookEvents_;
    const QByteArray key = QByteArray::fromRawData(table, static_cast<qsizetype>(std::strlen(table)));
    if (!lastHooked_.stamp || lastHooked_.name != key) {
        auto stamp = tableStamps_.find(key);
        if (stamp == tableStamps_.end())
            stamp = tableStamps_.insert(QByteArray(table), 0); // a copy: the engine's text does not outlive the call
        const auto listening = listeners_.find(key);
        lastHooked_ = {stamp.key(), &stamp.value(), listening == listeners_.end() ? nullptr : &listening.value()};
    }
    *lastHooked_.stamp = NextStamp();
    if (txLevel_ > 0 && !changedRowsOverflowed_) {
        if (changedRows_.size() < kMostUndoableRows)
            changedRows_.push_back({lastHooked_.name, rowid});
        else
            changedRowsOverflowed_ = true;
    }
    if (!suppressed_ && op != SQLITE_DELETE && !nextCounter_.isEmpty())
        nextCounter_.remove(key);
    if (!lastHooked_.listeners)
        return;
    const ChangeListener::Op kind = op == SQLITE_INSERT   ? ChangeListener::Op::Insert
                                    : op == SQLITE_DELETE ? ChangeListener::Op::Delete
                                                          : ChangeListener::Op::Update;
    for (ChangeListener *l : *lastHooked_.listeners)
        if (l != suppressed_)
            l->RowChanged(kind, rowid);
}

qint64 Connection::DataVersion()
{
    Statement v(Prepare(QStringLiteral("PRAGMA data_version")));
    if (!Step(v))
        return -1;
    return sqlite3_column_int64(v, 0);
}

void Connection::SyncWithOtherConnections(FileLook look)
{
    if (!db_)
        return;
    FollowFile(look);
    // While this connection holds a write transaction on the file, no other connection, of this process or
    // another, can commit to it. (A search asks before every row it writes.)
    if (sqlite3_txn_state(db_, "main") == SQLITE_TXN_WRITE)
        return;
    const quint64 generation = FileGenerations().value(path_);
    const bool changedHere = generation != seenGeneration_;
    seenGeneration_ = generation;
    if (!changedHere && sinceOtherProcessCheck_.isValid() && sinceOtherProcessCheck_.elapsed() < kOtherProcessCheckMs)
        return;
    sinceOtherProcessCheck_.start();
    const qint64 v = DataVersion();
    if (v == dataVersion_ && !changedHere)
        return;
    dataVersion_ = v;
    tables_.clear();
    nextCounter_.clear();
    ResetAllListeners();
}

void Connection::ResetAllListeners()
{
    resetStamp_ = NextStamp();
    const std::vector<ChangeListener *> listeners = allListeners_;
    for (ChangeListener *l : listeners)
        l->ResetAll();
}

quint64 Connection::NewStamp() { return NextStamp(); }

quint64 Connection::TableVersion(const QString &table)
{
    SyncWithOtherConnections();
    const TableInfo &info = Table(table);
    return std::max(resetStamp_, tableStamps_.value(info.Name.toUtf8(), 0));
}

// --- transactions ---------------------------------------------------------------------------------

int Connection::BeginTrans(bool journalInMemory)
{
    if (lost_)
        RaiseLost();
    // Changes that are always undone write nothing: a replaced file is only opened anew for them.
    if (txLevel_ == 0)
        FollowFile(journalInMemory ? FileLook::Now : FileLook::BeforeWrite);
    // Changes that are always undone keep their journal in memory and every changed page in the cache (no
    // spill): the file is never written, so a full disk cannot fail them, and a crash leaves it as it was.
    if (journalInMemory && txLevel_ == 0 && !readOnly_) {
        const int rc = sqlite3_exec(Handle(), "PRAGMA journal_mode=MEMORY; PRAGMA cache_spill=OFF", nullptr, nullptr,
                                    nullptr);
        if (rc != SQLITE_OK)
            RaiseFromEngine(rc);
        journalInMemory_ = true;
    }
    const QByteArray sql = "SAVEPOINT qv_tx" + QByteArray::number(txLevel_ + 1);
    const int rc = sqlite3_exec(Handle(), sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        JournalOnDiskAgain();
        RaiseFromEngine(rc);
    }
    if (txLevel_ == 0) {
        changedRows_.clear();
        changedRowsOverflowed_ = false;
    }
    levelBegan_.resize(std::max(levelBegan_.size(), std::size_t(txLevel_ + 1)));
    levelBegan_[txLevel_] = {NextStamp(), changedRows_.size()};
    return ++txLevel_;
}

void Connection::JournalOnDiskAgain()
{
    if (!journalInMemory_ || txLevel_ != 0 || !db_)
        return;
    journalInMemory_ = false;
    sqlite3_exec(db_, "PRAGMA journal_mode=DELETE; PRAGMA cache_spill=ON", nullptr, nullptr, nullptr);
}

void Connection::CommitTrans()
{
    if (txLevel_ == 0)
        Raise(Err::NoTransaction, QStringLiteral("Commit without a transaction."));
    if (lost_) {
        EndLostLevel();
        RaiseLost();
    }
    if (txLevel_ == 1 && fileRule_) {
        // Moved or removed while the transaction ran: its changes would go into a file no longer at the path.
        const std::optional<FileIdentity> now = IdentityAt(path_);
        if (!now || !now->SameFile(knownFile_)) {
            AbandonTransaction();
            if (*fileRule_ == ReplacedFileRule::Refuse) {
                refused_ = true;
                refusedChange_ = now ? FileChange::Replaced : FileChange::Deleted;
            }
            RaiseReplaced({.path = path_,
                           .outcome = refused_ ? ReplacedFileOutcome::Refused : ReplacedFileOutcome::ChangeNotSaved,
                           .change = now ? FileChange::Replaced : FileChange::Deleted});
        }
    }
    const QByteArray name = "qv_tx" + QByteArray::number(txLevel_);
    const QByteArray sql = "RELEASE " + name;
    const int rc = sqlite3_exec(Handle(), sql.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Nothing of the level reached the file. Left open, it would swallow every later save as a
        // savepoint of its own and keep other programs locked out: it goes back now, whole.
        const int extended = sqlite3_extended_errcode(db_);
        const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
        if (txLevel_ == 1) {
            AbandonTransaction();
        } else if (sqlite3_get_autocommit(db_)) {
            lost_ = true;
            wrote_ = false;
            ChangesUndoneSince(levelBegan_.front(), false);
            EndLostLevel();
        } else {
            const QByteArray back = "ROLLBACK TO " + name + "; RELEASE " + name;
            sqlite3_exec(db_, back.constData(), nullptr, nullptr, nullptr);
            --txLevel_;
            ChangesUndoneSince(levelBegan_.at(txLevel_), false);
        }
        RaiseEngineError(extended, message, QString());
    }
    --txLevel_;
    JournalOnDiskAgain();
    PublishWrites();
}

void Connection::Rollback()
{
    if (txLevel_ == 0)
        Raise(Err::NoTransaction, QStringLiteral("Rollback without a transaction."));
    if (lost_) {
        EndLostLevel(); // the engine has rolled it back already
        return;
    }
    // The outermost level ends the transaction itself: a RELEASE after ROLLBACK TO would commit it, and the
    // file would be written (its change counter moved) although nothing of it changed.
    const QByteArray name = "qv_tx" + QByteArray::number(txLevel_);
    const QByteArray sql = txLevel_ == 1 ? QByteArray("ROLLBACK") : "ROLLBACK TO " + name + "; RELEASE " + name;
    const int rc = sqlite3_exec(Handle(), sql.constData(), nullptr, nullptr, nullptr);
    const LevelStart began = levelBegan_.at(txLevel_ - 1);
    --txLevel_;
    if (txLevel_ == 0)
        wrote_ = false; // nothing of it reached the file
    JournalOnDiskAgain();
    if (txLevel_ == 0)
        OwnWriteEnded();
    if (rc != SQLITE_OK) {
        SchemaChanged();
        RaiseFromEngine(rc);
    }
    ChangesUndoneSince(began);
}

void Connection::ChangesUndoneSince(const LevelStart &began, bool rowsKnown)
{
    // Every change of this connection is reported by the update hook, which stamps its table, or resets
    // everything as it is made (a schema change, a change the hook did not report: SchemaChanged). So the
    // tables stamped since the level began are all the level may have changed; a reset since then, or an undo
    // of the engine's own, leaves nothing to trust. Tables the level did not change keep their version and their
    // recordsets' rows: a print undoes its writes of a system's row without dropping the curves read from the
    // catalog. The recordsets of those tables are told the rows the level changed, or to read every row when
    // there were too many to note. The rows noted before the level began stay for the levels around it.
    const std::size_t kept = std::min(began.rows, changedRows_.size());
    std::vector<ChangedRow> rows(changedRows_.begin() + static_cast<std::ptrdiff_t>(kept), changedRows_.end());
    changedRows_.resize(kept);
    if (!rowsKnown || resetStamp_ > began.stamp) {
        SchemaChanged();
        const std::vector<ChangeListener *> listeners = allListeners_;
        for (ChangeListener *l : listeners)
            l->ChangesUndone(began.stamp, nullptr);
        return;
    }
    nextCounter_.clear();
    QHash<QByteArray, std::vector<qint64>> undone; // rowids by table
    for (auto stamp = tableStamps_.begin(); stamp != tableStamps_.end(); ++stamp)
        if (stamp.value() > began.stamp) {
            stamp.value() = NextStamp();
            undone.insert(stamp.key(), {});
        }
    if (!changedRowsOverflowed_)
        for (const ChangedRow &row : rows)
            undone[row.table].push_back(row.rowid);
    std::vector<std::pair<ChangeListener *, std::vector<qint64>>> told;
    for (auto table = undone.constBegin(); table != undone.constEnd(); ++table)
        if (const auto listening = listeners_.constFind(table.key()); listening != listeners_.constEnd())
            for (ChangeListener *l : *listening)
                told.emplace_back(l, table.value());
    for (const auto &[l, rowids] : told)
        l->ChangesUndone(began.stamp, changedRowsOverflowed_ ? nullptr : &rowids);
}

void Connection::TransactionLostCheck()
{
    // After an I/O error the engine may have rolled the whole transaction back on its own.
    if (db_ && txLevel_ > 0 && !lost_ && sqlite3_get_autocommit(db_)) {
        lost_ = true;
        wrote_ = false;
        ChangesUndoneSince(levelBegan_.front(), false);
    }
}

void Connection::RaiseLost()
{
    Raise(Err::EngineError, QStringLiteral("The changes were not saved: an earlier error ended the transaction "
                                           "they belonged to."));
}

void Connection::EndLostLevel()
{
    if (--txLevel_ == 0) {
        lost_ = false;
        JournalOnDiskAgain();
        OwnWriteEnded();
    }
}

void Connection::AbandonTransaction()
{
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    txLevel_ = 0;
    lost_ = false;
    wrote_ = false;
    JournalOnDiskAgain();
    OwnWriteEnded();
    ChangesUndoneSince(levelBegan_.front(), false);
    // A transaction that cannot be ended must not take the next saves into it: the connection closes,
    // and every later use says so.
    if (!sqlite3_get_autocommit(db_))
        Close();
}

// --- COUNTER numbering ------------------------------------------------------------------------------

// A file with the table qv_counters (Database::CounterHistoryKeep) keeps there the highest number each
// table has given, so that no number is given twice: not after its row was deleted either, when the
// largest number in the table is smaller.

qint64 Connection::NextCounter(const TableInfo &table)
{
    const QByteArray key = table.Name.toUtf8();
    if (auto it = nextCounter_.constFind(key); it != nextCounter_.constEnd())
        return it.value();
    const QString column = table.Def.Fields.at(table.CounterField).Name;
    Statement max(Prepare(QStringLiteral("SELECT max(%1) FROM %2").arg(QuoteName(column), QuoteName(table.Name))));
    qint64 next = 1;
    if (Step(max) && sqlite3_column_type(max, 0) != SQLITE_NULL)
        next = sqlite3_column_int64(max, 0) + 1;
    if (KeepsCounterHistory()) {
        Statement given(
            Prepare(QStringLiteral("SELECT max(last) FROM %1 WHERE tbl = ?1").arg(QLatin1String(kCountersTable))));
        Bind(given, 1, table.Name);
        if (Step(given) && sqlite3_column_type(given, 0) != SQLITE_NULL)
            next = std::max(next, sqlite3_column_int64(given, 0) + 1);
    }
    nextCounter_.insert(key, next);
    return next;
}

void Connection::CounterUsed(const TableInfo &table, qint64 value)
{
    const QByteArray key = table.Name.toUtf8();
    const qint64 next = std::max(nextCounter_.value(key, 1), value + 1);
    if (KeepsCounterHistory())
        CounterGivenKeep(table.Name, value);
    nextCounter_.insert(key, next);
}

void Connection::CounterGivenKeep(const QString &table, qint64 value)
{
    // An update first and an insert only for a table not yet listed: no reliance on the table's unique index,
    // which a damaged file may lack.
    Statement raise(Prepare(
        QStringLiteral("UPDATE %1 SET last = max(coalesce(last, 0), ?2) WHERE tbl = ?1 AND coalesce(last, 0) < ?2")
            .arg(QLatin1String(kCountersTable))));
    Bind(raise, 1, table);
    Bind(raise, 2, value);
    Run(raise);
    nextCounter_.remove(table.toUtf8());
    Statement listed(Prepare(QStringLiteral("SELECT 1 FROM %1 WHERE tbl = ?1").arg(QLatin1String(kCountersTable))));
    Bind(listed, 1, table);
    if (Step(listed))
        return;
    Statement add(
        Prepare(QStringLiteral("INSERT INTO %1 (tbl, last) VALUES (?1, ?2)").arg(QLatin1String(kCountersTable))));
    Bind(add, 1, table);
    Bind(add, 2, value);
    Run(add);
    nextCounter_.remove(table.toUtf8());
}

bool Connection::KeepsCounterHistory()
{
    Statement find(Prepare(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = '%1'")
                               .arg(QLatin1String(kCountersTable))));
    return Step(find);
}

} // namespace dao::detail

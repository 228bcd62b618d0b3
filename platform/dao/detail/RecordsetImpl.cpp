/*
 * Runs recordsets over SQLite. A table recordset holds a list of rowids and keys and reads its
 * rows when asked; a query recordset holds all its rows in memory. Writes made elsewhere arrive
 * through RowChanged, ResetAll and ChangesUndone, which only note them; ApplyChanges settles them
 * at the next use, before a position is trusted. A table can also do without its list: just
 * opened, or standing on a sought row found by a statement, until BuildKeys or ApplyTableChanges
 * makes the list. Edit or AddNew starts an edit, Set collects values and Update writes them.
 */
#include "platform/dao/detail/RecordsetImpl.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/ReplacedFile.h"
#include "platform/dao/Sql.h"
#include "platform/dao/detail/Convert.h"
#include "platform/dao/detail/IndexSeek.h"

#include <QDateTime>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace dao::detail {
namespace {

[[noreturn]] void RaiseNoCurrent() { Raise(Err::NoCurrentRecord, QStringLiteral("No current record.")); }

int CompareParts(const KeyPart &a, const KeyPart &b)
{
    // Parts of different kinds are ordered by kind alone, which is how Null comes below every
    // number.
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    switch (a.kind) {
    case KeyPart::Null: return 0;
    case KeyPart::Number: return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    case KeyPart::Text: return a.text.compare(b.text, Qt::CaseInsensitive);
    }
    return 0;
}

// Compares the first `count` parts (all when count < 0).
int CompareKeys(const Key &a, const Key &b, int count = -1)
{
    // A count must not exceed the length of either key. With count 1 the keys (5, 1) and (5, 2)
    // are equal, which is how Seek matches on the first parts of an index.
    const size_t n = count < 0 ? std::min(a.size(), b.size()) : static_cast<size_t>(count);
    for (size_t i = 0; i < n; ++i)
        if (const int c = CompareParts(a[i], b[i]))
            return c;
    return 0;
}

// Queries whose rows cannot be traced back to single table rows.
bool IsAggregateQuery(const QString &sql)
{
    // Looks at the text alone, so such a word inside a quoted string counts too; the query then
    // gets no rowids and cannot be updated.
    static const QRegularExpression re(QStringLiteral("\\b(DISTINCT|GROUP\\s+BY|UNION|INTERSECT|EXCEPT|HAVING)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

// Held around a write of this recordset, so that the write does not come back to it as a change;
// Update and Delete put their own lists right afterwards. The destructor lifts it also when the
// statement raises.
class Suppress {
public:
    Suppress(Connection &c, ChangeListener *self) : c_(c) { c_.SetSuppressed(self); }
    ~Suppress() { c_.SetSuppressed(nullptr); }

private:
    Connection &c_;
};

} // namespace

// --- opening --------------------------------------------------------------------------------------

std::unique_ptr<RecordsetImpl> RecordsetImpl::OpenTable(const std::shared_ptr<Connection> &conn, const QString &table)
{
    // Comes before the table's description is fetched, since a change by another connection makes
    // the connection drop its descriptions.
    conn->SyncWithOtherConnections();
    const TableInfo &info = conn->Table(table);
    std::unique_ptr<RecordsetImpl> rs(new RecordsetImpl());
    rs->conn_ = conn;
    rs->type = RecordsetType::Table;
    rs->TakeDefinition(info);
    conn->AddListener(info.Name, rs.get());
    // A table recordset opens on its first row. Its key list is built at the first use (a move, seek, read
    // or count), so an index set right after the open (as most code does) builds it once, in the index's
    // order, and a table opened at start and never read costs nothing.
    {
        Statement first(
            conn->Prepare(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid LIMIT 1").arg(QuoteName(info.Name))));
        rs->curRowid_ = conn->Step(first) ? sqlite3_column_int64(first, 0) : -1;
    }
    // The key list is still empty, so Count() is 0 here. Position 0 gets its meaning when
    // ApplyTableChanges builds the list and looks for curRowid_ in it.
    rs->pos_ = rs->curRowid_ >= 0 ? 0 : -1;
    // While this is set RowChanged notes no single changes: the list will be read whole anyway.
    rs->reloadNeeded_ = true;
    rs->deferred_ = Deferred::Opened;
    return rs;
}

// Used at the opening and again when the file was replaced, so every list is emptied before it is
// filled. The ordinal position serves as the index into columns, which needs the fields in ordinal
// order from 0.
void RecordsetImpl::TakeDefinition(const TableInfo &info)
{
    name = info.Name;
    table_ = info.Name;
    updatable = !conn_->ReadOnly();
    counterField_ = info.CounterField;
    tableFields_.clear();
    columns.clear();
    columnIndex.clear();
    columnIndexExact.clear();
    QStringList names;
    for (const FieldDef &f : info.Def.Fields) {
        tableFields_.push_back(f);
        columns.push_back(Column{f, f.OrdinalPosition});
        columnIndex.insert(f.Name.toLower(), f.OrdinalPosition);
        // Names as written are tried first by FieldIndexOrThrow, which spares the lower-casing
        // when the caller spells the name exactly.
        columnIndexExact.insert(f.Name, f.OrdinalPosition);
        names << QuoteName(f.Name);
    }
    // The order of these names is the order of tableFields_; FetchTableRow and FirstInFile read
    // the result by position and depend on it.
    columnNamesSql_ = names.join(QLatin1String(", "));
    selectRowSql_ = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(columnNamesSql_, QuoteName(info.Name));
}

std::unique_ptr<RecordsetImpl> RecordsetImpl::OpenQuery(const std::shared_ptr<Connection> &conn, const QString &sql,
                                                        const QVariantList &params, RecordsetType type)
{
    conn->SyncWithOtherConnections();
    std::unique_ptr<RecordsetImpl> rs(new RecordsetImpl());
    rs->conn_ = conn;
    rs->type = type;
    rs->name = sql;
    rs->sql_ = sql;
    rs->params_ = params;
    rs->RunQuery();
    // RunQuery has found the base table by now. Only a dynaset hears of later changes; another
    // type keeps its rows as they were read.
    if (type == RecordsetType::Dynaset && !rs->baseTable_.isEmpty())
        conn->AddListener(rs->baseTable_, rs.get());
    return rs;
}

RecordsetImpl::~RecordsetImpl() { Close(); }

void RecordsetImpl::Close()
{
    // A second call, or the destructor after a Close, finds no connection and does nothing.
    if (!conn_)
        return;
    conn_->RemoveListener(this);
    conn_.reset();
    entries_.clear();
    rows_.clear();
    editMode = EditMode::None;
}

void RecordsetImpl::ConnectionClosing()
{
    // The statement belongs to the connection that is going away. With conn_ empty, a later use
    // that goes through Conn() raises ObjectClosed, and Close has nothing left to deregister from.
    selectRow_ = nullptr;
    conn_.reset();
    editMode = EditMode::None;
}

Connection &RecordsetImpl::Conn() const
{
    if (!conn_ || !conn_->IsOpen())
        Raise(Err::ObjectClosed, QStringLiteral("The recordset is closed."));
    return *conn_;
}

Connection &RecordsetImpl::Looked()
{
    // FollowFile may close the connection, so Conn() is asked again after it and not kept from
    // before.
    Conn().FollowFile(Connection::FileLook::OncePerTurn);
    return Conn(); // closed when it could not be made again on a file opened anew
}

// --- change notifications -------------------------------------------------------------------------

void RecordsetImpl::RowChanged(Op op, qint64 rowid)
{
    if (IsTable()) {
        rowCache_.erase(rowid);
        // A row added with the id of the sought row, which was deleted, is another row: it stays deleted.
        if (deferred_ == Deferred::Sought && rowid == curRowid_) {
            // An update may have moved the row to another key, and ChangesUndone also reports rows
            // as updated that may be gone. SettleSought reads the file to tell which.
            if (op == Op::Delete)
                soughtGone_ = true;
            else if (op == Op::Update)
                soughtUnsure_ = true;
        }
        // The coming reload reads the file as it is then, with this change in it.
        if (reloadNeeded_)
            return;
        pending_.emplace_back(op, rowid);
        // Each noted change costs a search through the list, so beyond some number a reload is
        // cheaper. With 8000 entries the 1001st change sets it off, with 100 entries the 257th.
        if (pending_.size() > 256 && pending_.size() > entries_.size() / 8) {
            pending_.clear();
            reloadNeeded_ = true;
        }
        return;
    }
    // A row that is not held is passed over, so rows added elsewhere join a dynaset only when its
    // query runs again.
    const auto it = rowPos_.constFind(rowid);
    if (it == rowPos_.constEnd())
        return;
    QueryRow &row = rows_[it.value()];
    if (op == Op::Delete) {
        // RecordCount subtracts deletedCount_, so a row reported deleted twice must be counted
        // once.
        if (!row.deleted)
            ++deletedCount_;
        row.deleted = true;
        MembershipChanged(rowid);
    } else if (op == Op::Update) {
        row.stale = true;
    }
}

void RecordsetImpl::ResetAll()
{
    if (IsTable()) {
        reloadNeeded_ = true;
        pending_.clear();
        rowCache_.clear();
        cacheOrder_.clear();
        // Has an effect only while the recordset stands on a sought row: SettleSought then reads
        // that row again.
        soughtUnsure_ = true;
        return;
    }
    // Rows without a rowid cannot be read again one by one and keep the values of the query.
    for (QueryRow &row : rows_)
        if (row.rowid >= 0)
            row.stale = true;
}

// Two undos before the next use keep the earlier stamp: 40 and then 25 leave 25, which covers
// both.
void RecordsetImpl::ChangesUndone(quint64 since, const std::vector<qint64> *rowids)
{
    // Each row read again as it is now: still there, back, or gone. What that makes of the rows a dynaset holds
    // and of a current row deleted is settled at the next use, which may read the file (ApplyChanges).
    undoneSince_ = undoneSince_ ? std::min(undoneSince_, since) : since;
    // Null means that the rows concerned are not known, so everything held counts as changed.
    if (!rowids) {
        ResetAll();
        return;
    }
    // Reporting an update fits every case, because ApplyTableChanges looks in the file: a row that
    // is gone loses its entry, and one that is back without an entry gets one.
    if (IsTable()) {
        for (const qint64 rowid : *rowids)
            RowChanged(Op::Update, rowid);
        return;
    }
    for (const qint64 rowid : *rowids)
        if (const auto at = rowPos_.constFind(rowid); at != rowPos_.constEnd())
            rows_[at.value()].stale = true;
}

void RecordsetImpl::MembershipChanged(qint64 rowid)
{
    // Only a transaction still open can be undone.
    if (conn_->TransactionLevel() == 0) {
        membershipChanges_.clear();
        return;
    }
    // The stamp is compared with that of an undo: a change stamped 12 is checked again after an
    // undo since 10 and left alone after one since 15.
    membershipChanges_.push_back({rowid, Connection::NewStamp()});
}

void RecordsetImpl::UndoneSettle()
{
    // Taken and cleared first, so that one undo is settled once.
    const quint64 since = std::exchange(undoneSince_, 0);
    // The key list is already right, as ApplyChanges brings it up to date before calling this;
    // only the current row is left to settle.
    if (IsTable()) {
        // Deleted in what was undone and back: it is the current row again.
        if (currentDeleted_ && currentDeletedAt_ > since) {
            // A sought row has no place in a list, so it is read from the file by its rowid.
            // Otherwise its entry is looked up.
            if (deferred_ == Deferred::Sought)
                currentDeleted_ = !TakeSoughtRow(curRowid_);
            else if (const int at = Locate(curRowid_); at >= 0)
                PositionOn(at);
        }
        return;
    }
    // The query itself ran inside what was undone and may hold rows that no longer exist, so it
    // runs again. The former row is made current if it is still selected; otherwise the first row
    // stays current.
    if (queriedAt_ > since) {
        const qint64 current = curRowid_;
        RunQueryAgain();
        if (const int at = rowPos_.value(current, -1); at >= 0)
            PositionOn(at);
        return;
    }
    // The rows added or gone since then are in the dynaset as the file holds them (gone or back).
    for (const Membership &change : membershipChanges_) {
        // Made before the undone part, for instance ahead of an inner transaction, so it still
        // stands.
        if (change.at <= since)
            continue;
        const int at = rowPos_.value(change.rowid, -1);
        if (at < 0)
            continue;
        QueryRow &row = rows_[at];
        const bool gone = !InFile(baseTable_, change.rowid);
        // The count moves only when the mark does, or RecordCount would drift. A row that is back
        // is marked stale, as its held values may differ from the file's.
        if (gone != row.deleted) {
            row.deleted = gone;
            deletedCount_ += gone ? 1 : -1;
            row.stale = !gone;
        }
        if (!gone && currentDeleted_ && curRowid_ == change.rowid)
            PositionOn(at);
    }
    // With no transaction open nothing more can be undone. While an outer one is open the notes
    // stay for its own undo.
    if (Conn().TransactionLevel() == 0)
        membershipChanges_.clear();
}

// --- a replaced file opened anew ------------------------------------------------------------------

QString RecordsetImpl::ReopenSql() const
{
    if (!IsTable())
        return sql_;
    // Every column the recordset shows, and the index it is set to (its key list is sorted here, but code
    // sets the index again by name). Names in brackets: one in double quotes that names no column would be
    // taken as a text. Nothing is read from the file left, which may no longer be what the connection took it
    // for (a file cut to nothing and put back).
    const auto bracketed = [](const QString &name) {
        return QLatin1Char('[') + QString(name).replace(QLatin1Char(']'), QLatin1String("]]")) + QLatin1Char(']');
    };
    QStringList names;
    for (const FieldDef &f : tableFields_)
        names << bracketed(f.Name);
    // INDEXED BY makes the engine refuse the statement when there is no such index, so preparing
    // it tells whether the index is there.
    const QString indexed = indexSqlName_.isEmpty() ? QString()
                                                    : QStringLiteral(" INDEXED BY %1").arg(bracketed(indexSqlName_));
    // LIMIT 0 returns no row: preparing the statement is what checks the names.
    return QStringLiteral("SELECT rowid, %1 FROM %2%3 LIMIT 0")
        .arg(names.join(QLatin1String(", ")), bracketed(table_), indexed);
}

void RecordsetImpl::Reopening()
{
    // The statements belong to the old file.
    selectRow_ = nullptr;
    // These maps and lastUpdate_ hold bare pointers to statements of the old connection state; one
    // left behind would be used again by the next Update.
    updateStatements_.clear();
    insertStatements_.clear();
    lastUpdate_ = nullptr;
    lastUpdateFields_.clear();
    // The values were entered for the old file. EditLostCheck makes Update raise instead of
    // writing them to the new one.
    if (editMode != EditMode::None)
        editLost_ = true;
    relocation_.reset();
    // Fields may be numbered otherwise in the new file, so the index's fields are kept by name for
    // Reopened.
    reopenKeyNames_.clear();
    for (int f : keyFields_)
        reopenKeyNames_ << tableFields_[f].Name;
    if (IsTable() && deferred_ == Deferred::Opened)
        return; // nothing read: it opens on the first row of the new file
    using At = Relocation::At;
    Relocation r;
    if (IsTable() && deferred_ == Deferred::Sought) {
        // Found again by its key when the new file's key list is read, at the next use; a deleted row's place
        // is past every row of its key.
        deferred_ = Deferred::None;
        // Neither a row nor a deleted one: the last seek found nothing, which is EOF.
        if (curRowid_ < 0 && !currentDeleted_) {
            r.at = At::Eof;
        } else {
            r.at = currentDeleted_ ? At::AfterDeleted : At::Row;
            r.key = curKey_;
            // The highest int is above any number of rows with that key, so Relocate finds no row
            // of that rank and takes the place behind them.
            r.rank = currentDeleted_ ? std::numeric_limits<int>::max() : curRank_;
        }
        relocation_ = std::move(r);
        return;
    }
    r.position = pos_;
    const bool onRow = pos_ >= 0 && pos_ < Count();
    if (currentDeleted_) {
        r.at = At::AfterDeleted;
        // Rank -1 makes Relocate skip the search by key.
        if (!onRow) { // the last row was deleted: after the end
            r.rank = -1;
            r.position = Count();
        }
    } else {
        r.at = pos_ < 0 ? At::Bof : onRow ? At::Row : At::Eof;
    }
    if (onRow && IsTable()) {
        // The row is remembered by its key and its place among equal keys: with keys 5, 7, 7, 7
        // and position 2 the rank is 1. Without an index all keys are empty and equal, so the rank
        // is the row's number in the table.
        const Key &key = entries_[pos_].key;
        int first = pos_;
        while (first > 0 && CompareKeys(entries_[first - 1].key, key) == 0)
            --first;
        r.key = key;
        r.rank = pos_ - first;
    } else if (onRow && r.at == At::Row && !rows_[pos_].deleted) {
        // A query row is remembered by its values, to be compared with the rows the query gives on
        // the new file.
        r.values = rows_[pos_].values.ToList();
    }
    relocation_ = std::move(r);
}

bool RecordsetImpl::Editing() const { return editMode != EditMode::None; }

void RecordsetImpl::Reopened()
{
    // What was undone in the file left says nothing of the new one.
    undoneSince_ = 0;
    membershipChanges_.clear();
    // A query does not run here but at the next use, when ApplyChanges calls RequeryReopened.
    if (!IsTable()) {
        requeryNeeded_ = true;
        return;
    }
    // TakeDefinition overwrites table_, so the former name is kept to see whether the listener
    // must be registered anew.
    const QString before = table_;
    const TableInfo &info = conn_->Table(table_);
    TakeDefinition(info);
    keyFields_.clear();
    for (const QString &field : std::as_const(reopenKeyNames_))
        keyFields_.push_back(info.FieldIndex.value(field.toLower()));
    if (!indexName_.isEmpty())
        indexSqlName_ = info.IndexSqlName.value(indexName_.toLower());
    // -1 means not worked out yet; SharesBaseFields does so when it is asked.
    sharedBaseFields_ = -1;
    rowCache_.clear();
    cacheOrder_.clear();
    pending_.clear();
    reloadNeeded_ = true;
    if (table_ != before) { // the same table, its name written otherwise in the new file
        conn_->RemoveListener(this);
        conn_->AddListener(table_, this);
    }
    // The list was not built before the file changed either, so the recordset opens on the first
    // row again, as in OpenTable.
    if (deferred_ == Deferred::Opened) {
        Statement first(
            conn_->Prepare(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid LIMIT 1").arg(QuoteName(table_))));
        curRowid_ = conn_->Step(first) ? sqlite3_column_int64(first, 0) : -1;
        pos_ = curRowid_ >= 0 ? 0 : -1;
    }
}

void RecordsetImpl::Relocate()
{
    using At = Relocation::At;
    // Taken out and cleared first, so that the place is looked for once.
    const Relocation r = std::move(*relocation_);
    relocation_.reset();
    if (r.at == At::Bof) {
        PositionOn(-1);
        return;
    }
    if (r.at == At::Eof) {
        PositionOn(Count());
        return;
    }
    int found = -1;
    // Where to stand if the row is not found: the end of a table, or the old position in a query,
    // cut to the new number of rows.
    int place = IsTable() ? Count() : std::min(r.position, Count());
    if (IsTable() && r.rank >= 0) {
        const auto lower = std::lower_bound(entries_.begin(), entries_.end(), r.key,
                                            [](const Entry &e, const Key &k) { return CompareKeys(e.key, k) < 0; });
        const auto upper = std::upper_bound(entries_.begin(), entries_.end(), r.key,
                                            [](const Key &k, const Entry &e) { return CompareKeys(k, e.key) < 0; });
        // The place behind every row of the key. If the key now has rows 4 to 6, rank 1 finds row
        // 5, while rank 3 finds none and the place is 7.
        place = static_cast<int>(upper - entries_.begin());
        if (r.rank < upper - lower)
            found = static_cast<int>(lower - entries_.begin()) + r.rank;
    } else if (!IsTable() && r.at == At::Row) {
        // The first row with equal values is taken; with identical rows that may be an earlier one
        // than before.
        for (int i = 0; i < Count() && found < 0; ++i)
            if (!rows_[i].deleted && rows_[i].values.ToList() == r.values)
                found = i;
    }
    if (found >= 0 && r.at == At::Row) {
        PositionOn(found);
        return;
    }
    // The row is not in the new file (or it had been deleted): as after a deletion, the row that follows it.
    PositionOn(found >= 0 ? found : place);
    // pos_ now names the row a MoveNext will land on, since a move forward from a deleted row does
    // not step over pos_.
    currentDeleted_ = true;
    // A stamp of 0 is not later than any undo, so UndoneSettle does not take this row for one that
    // came back.
    currentDeletedAt_ = 0;
    curRowid_ = -1;
}

void RecordsetImpl::RequeryReopened()
{
    requeryNeeded_ = false;
    RunQueryAgain();
    // RunQuery has left the recordset on its first row; the place noted by Reopening replaces
    // that.
    if (relocation_)
        Relocate();
}

// Called by Update before anything is written. The flag is set when the file was replaced between
// Edit or AddNew and Update.
void RecordsetImpl::EditLostCheck()
{
    // It stays lost until it is cancelled or another is begun.
    if (editLost_)
        RaiseReplaced({.path = Conn().Path(), .outcome = ReplacedFileOutcome::ChangeNotSaved});
}

// The rows are brought up to date first and an undo is settled after, because UndoneSettle looks
// up rows in the lists made here. The sought case comes first, as it has no key list to change.
void RecordsetImpl::ApplyChanges()
{
    if (IsTable() && deferred_ == Deferred::Sought)
        SettleSought();
    else if (IsTable())
        ApplyTableChanges();
    else if (requeryNeeded_)
        RequeryReopened();
    if (undoneSince_)
        UndoneSettle();
}

void RecordsetImpl::ApplyTableChanges()
{
    const bool deferred = deferred_ == Deferred::Opened;
    // Asked before the reload and before deferred_ is cleared. For a table just opened
    // HasCurrent() would say no, since its list is empty, so the rowid read at the opening
    // decides.
    const bool hadCurrent = deferred ? curRowid_ >= 0 : HasCurrent();
    deferred_ = Deferred::None;
    if (reloadNeeded_) {
        ReloadTable();
        // After a replaced file the old rowid says nothing, so the place is found by key and rank
        // instead.
        if (relocation_) {
            Relocate();
            return;
        }
        if (pos_ < 0)
            return;
        // The row may stand elsewhere in the new list, so it is found by its rowid and not by its
        // old position.
        const int found = Locate(curRowid_);
        if (found >= 0) {
            pos_ = found;
        } else if (deferred && indexSetWhileDeferred_) {
            PositionOn(-1); // as setting the index finds the row it opened on gone
        } else {
            // The row is gone: the old position now names some row that remains, or the end when
            // the list became shorter.
            pos_ = std::min<int>(pos_, Count());
            if (hadCurrent) {
                currentDeleted_ = true;
                currentDeletedAt_ = Connection::NewStamp();
            }
        }
        return;
    }
    if (pending_.empty())
        return;
    // Moved to a local list, so pending_ is empty and ready for new changes while these are
    // applied.
    const auto changes = std::move(pending_);
    pending_.clear();
    for (const auto &[op, rowid] : changes) {
        const int at = Locate(rowid);
        if (op == Op::Delete || op == Op::Update) {
            // An update of a row without an entry goes on: it may be a row whose deletion was
            // undone, and it then gets an entry below.
            if (at < 0 && op == Op::Delete)
                continue;
            Key key;
            const bool exists = op == Op::Update && FetchKey(rowid, &key);
            if (at >= 0 && exists && CompareKeys(entries_[at].key, key) == 0)
                continue; // key unchanged: row stays where it is
            // Noted before EraseEntry, which marks the current row as deleted.
            const bool wasCurrent = at >= 0 && at == pos_ && !currentDeleted_;
            if (at >= 0)
                EraseEntry(at);
            if (exists) {
                InsertEntry(rowid, std::move(key));
                if (wasCurrent) {
                    // The row only moved, so the mark is taken back and the position follows it.
                    // With keys 3, 5, 8 and the first row current, changing 3 to 6 gives 5, 6, 8
                    // and position 1.
                    currentDeleted_ = false;
                    pos_ = Locate(rowid);
                }
            }
        } else {
            Key key;
            // An entry already there is not added twice, and a row that was added and is gone
            // again fails in FetchKey.
            if (at < 0 && FetchKey(rowid, &key))
                InsertEntry(rowid, std::move(key));
        }
    }
}

// --- table rows --------------------------------------------------------------------------------------

void RecordsetImpl::ReloadTable()
{
    // Leaves pos_ and curRowid_ as they were, so each caller must set the position afterwards.
    deferred_ = Deferred::None;
    reloadNeeded_ = false;
    pending_.clear();
    rowCache_.clear();
    cacheOrder_.clear();
    entries_.clear();
    QStringList keyNames;
    for (int f : keyFields_)
        keyNames << QuoteName(tableFields_[f].Name);
    // With an index the rows are sorted below by key and rowid, so they are read in any order: SQLite then
    // reads the key and rowid from the index instead of every page of the table.
    const QString sql =
        keyNames.isEmpty()
            ? QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(QuoteName(table_))
            : QStringLiteral("SELECT rowid, %1 FROM %2").arg(keyNames.join(QLatin1String(", ")), QuoteName(table_));
    Statement stmt(Conn().Prepare(sql));
    while (Conn().Step(stmt, sql)) {
        Entry e{sqlite3_column_int64(stmt, 0), {}};
        e.key.reserve(keyFields_.size());
        // Result column 0 is the rowid, so the parts of the key start at 1.
        for (size_t i = 0; i < keyFields_.size(); ++i)
            e.key.push_back(ToKeyPart(ReadColumn(stmt, static_cast<int>(i) + 1, &tableFields_[keyFields_[i]])));
        entries_.push_back(std::move(e));
    }
    if (!keyFields_.empty())
        std::stable_sort(entries_.begin(), entries_.end(), [](const Entry &a, const Entry &b) {
            // The same order as in UpperBound, key first and then rowid. If the two differed,
            // InsertEntry would search a list that is not sorted its way.
            const int c = CompareKeys(a.key, b.key);
            return c != 0 ? c < 0 : a.rowid < b.rowid;
        });
}

bool RecordsetImpl::InFile(const QString &table, qint64 rowid)
{
    Statement stmt(Conn().Prepare(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?1").arg(QuoteName(table))));
    sqlite3_bind_int64(stmt, 1, rowid);
    return Conn().Step(stmt);
}

// False means that the row is not in the file, which the callers treat as a deletion. Without an
// index the key is empty and only the row's existence is asked.
bool RecordsetImpl::FetchKey(qint64 rowid, Key *into)
{
    if (keyFields_.empty()) {
        into->clear();
        return InFile(table_, rowid);
    }
    QStringList keyNames;
    for (int f : keyFields_)
        keyNames << QuoteName(tableFields_[f].Name);
    Statement stmt(Conn().Prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                                      .arg(keyNames.join(QLatin1String(", ")), QuoteName(table_))));
    sqlite3_bind_int64(stmt, 1, rowid);
    if (!Conn().Step(stmt))
        return false;
    into->clear();
    for (size_t i = 0; i < keyFields_.size(); ++i)
        into->push_back(ToKeyPart(ReadColumn(stmt, static_cast<int>(i), &tableFields_[keyFields_[i]])));
    return true;
}

bool RecordsetImpl::FetchTableRow(qint64 rowid, QVariantList *into)
{
    // The connection's cached statement, looked up once: its text names every column of the table.
    if (!selectRow_)
        selectRow_ = Conn().Prepare(selectRowSql_);
    // selectRow_ is the connection's own statement, so ConnectionClosing and Reopening must set it
    // to null before it goes out of use.
    Statement stmt(selectRow_);
    sqlite3_bind_int64(stmt, 1, rowid);
    if (!Conn().Step(stmt, selectRowSql_))
        return false;
    into->clear();
    into->reserve(static_cast<qsizetype>(tableFields_.size()));
    for (size_t i = 0; i < tableFields_.size(); ++i)
        into->append(ReadColumn(stmt, static_cast<int>(i), &tableFields_[i]));
    return true;
}

// Reduces any value to Null, a number or a text, the three things CompareParts can order. Both the
// list's keys and the sought keys pass through here, so they compare alike.
KeyPart RecordsetImpl::ToKeyPart(const Value &v) const
{
    KeyPart p;
    if (IsNull(v))
        return p;
    switch (v.typeId()) {
    case QMetaType::QString:
        p.kind = KeyPart::Text;
        p.text = v.toString();
        break;
    case QMetaType::Bool:
        p.kind = KeyPart::Number;
        p.number = v.toBool() ? -1.0 : 0.0; // True is -1: it sorts before False
        break;
    case QMetaType::QDateTime:
        p.kind = KeyPart::Number;
        // Milliseconds since 1970 are exact in a double up to 2 to the power of 53, far beyond
        // ordinary dates.
        p.number = static_cast<double>(v.toDateTime().toMSecsSinceEpoch());
        break;
    case QMetaType::QByteArray:
        p.kind = KeyPart::Text;
        // Two hex digits a byte sort as the bytes do: 0A becomes 0a and comes before ff.
        p.text = QString::fromLatin1(v.toByteArray().toHex());
        break;
    default:
        p.kind = KeyPart::Number;
        p.number = v.toDouble();
        break;
    }
    return p;
}

// Expects a value for every field of the table, in field order, because keyFields_ holds field
// numbers.
Key RecordsetImpl::KeyFromValues(const QVariantList &rowValues) const
{
    Key key;
    key.reserve(keyFields_.size());
    for (int f : keyFields_)
        key.push_back(ToKeyPart(rowValues.at(f)));
    return key;
}

// The place behind every entry that is smaller or equal by key and then rowid. With entries of key
// 5 and rowids 1 and 9, key 5 with rowid 4 gives place 1.
int RecordsetImpl::UpperBound(const Key &key, qint64 rowid) const
{
    const auto it = std::upper_bound(entries_.begin(), entries_.end(), std::make_pair(&key, rowid),
                                     [](const std::pair<const Key *, qint64> &k, const Entry &e) {
                                         const int c = CompareKeys(*k.first, e.key);
                                         return c != 0 ? c < 0 : k.second < e.rowid;
                                     });
    return static_cast<int>(it - entries_.begin());
}

void RecordsetImpl::InsertEntry(qint64 rowid, Key key)
{
    const int at = UpperBound(key, rowid);
    entries_.insert(entries_.begin() + at, Entry{rowid, std::move(key)});
    // An entry put at or before the current one pushes it down by one. At EOF pos_ equals the old
    // count and so becomes the new one; before the first row it stays -1.
    if (at <= pos_)
        ++pos_;
}

void RecordsetImpl::EraseEntry(int index)
{
    entries_.erase(entries_.begin() + index);
    // If the current row was already deleted, pos_ names the row that followed. When that one goes
    // too, pos_ stays and names the next, with nothing more to mark.
    if (index < pos_) {
        --pos_;
    } else if (index == pos_ && !currentDeleted_) {
        currentDeleted_ = true; // pos_ now names the row that followed
        currentDeletedAt_ = Connection::NewStamp();
    }
}

// --- query rows --------------------------------------------------------------------------------------

void RecordsetImpl::RunQuery()
{
    // Prepares the query, tries to add the rowid of a single base table, describes the columns and
    // then reads every row. It ends on the first row, or at -1 when there is none.
    Connection &c = Conn();
    sqlite3 *db = c.Handle();
    const QByteArray utf8 = sql_.toUtf8();
    // With `raise` false a failure gives an empty result. That is for the attempts with an added
    // rowid, which may fail without harm to the query.
    auto prepare = [&](const QByteArray &text, bool raise) -> OwnedStatement {
        const char *tail = nullptr;
        int rc = SQLITE_OK;
        OwnedStatement out = PrepareStatement(db, text, &rc, &tail);
        if (rc != SQLITE_OK) {
            if (raise)
                c.RaiseFromEngine(rc, sql_);
            return {};
        }
        // A lone semicolon may follow the statement, anything more may not: SELECT 1; SELECT 2
        // raises.
        if (tail && !QByteArray(tail).trimmed().isEmpty() && QByteArray(tail).trimmed() != ";") {
            if (raise)
                Raise(Err::CharactersAfterEnd, QStringLiteral("Characters found after the end of the SQL statement."));
            return {};
        }
        return out;
    };
    OwnedStatement owned = prepare(utf8, true);
    // Empty text or a mere comment prepares without error but gives no statement.
    if (!owned)
        Raise(Err::SyntaxError, QStringLiteral("The SQL statement is empty."));
    sqlite3_stmt *probe = owned.get();
    if (!sqlite3_stmt_readonly(probe))
        Raise(Err::OperationNotSupported,
              QStringLiteral("A recordset needs a SELECT statement; use Execute for: %1").arg(sql_));
    // Which table do the columns come from?
    QString base;
    bool single = true;
    const int n = sqlite3_column_count(probe);
    for (int i = 0; i < n; ++i) {
        // Null for an expression, which therefore does not count against a single table: SELECT a,
        // a + 1 FROM t still has the base t.
        const char *t = sqlite3_column_table_name(probe, i);
        if (!t)
            continue;
        const QString tn = QString::fromUtf8(t);
        if (base.isEmpty())
            base = tn;
        else if (base.compare(tn, Qt::CaseInsensitive) != 0)
            single = false;
    }
    hasRowid_ = false;
    baseTable_.clear();
    if (single && !base.isEmpty() && !IsAggregateQuery(sql_)) {
        static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\s+"),
                                               QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = select.match(sql_);
        if (m.hasMatch()) {
            const QString rest = sql_.mid(m.capturedEnd());
            // The name with its table comes first, as it stays clear when other tables are joined.
            // If the table has an alias that form does not prepare, and the bare rowid is tried.
            for (const QString &rowid : {QuoteName(base) + QStringLiteral(".rowid"), QStringLiteral("rowid")}) {
                OwnedStatement withRowid = prepare(
                    (QStringLiteral("SELECT ") + rowid + QStringLiteral(", ") + rest).toUtf8(), false);
                // One column more than before shows that just the rowid was added. Otherwise the
                // query stays as written and without rowids.
                if (withRowid && sqlite3_column_count(withRowid.get()) == n + 1) {
                    owned = std::move(withRowid);
                    hasRowid_ = true;
                    break;
                }
            }
        }
    }
    sqlite3_stmt *const stmt = owned.get();
    // With a rowid in front, every column of the query stands one place further in the result.
    const int offset = hasRowid_ ? 1 : 0;
    const TableInfo *baseInfo = hasRowid_ ? c.FindTable(base) : nullptr;
    if (baseInfo)
        baseTable_ = baseInfo->Name;
    // Writing needs a rowid and a known base table, so a dynaset over a join of shown tables or
    // over grouped rows is read-only.
    updatable = type == RecordsetType::Dynaset && baseInfo && !c.ReadOnly();

    columns.clear();
    sharedBaseFields_ = -1;
    columnIndex.clear();
    columnIndexExact.clear();
    for (int i = 0; i < n; ++i) {
        Column col;
        col.def.Name = QString::fromUtf8(sqlite3_column_name(stmt, i + offset));
        col.def.OrdinalPosition = i;
        // 0 stands for an unknown type. The base table's field is asked first, then the declared
        // type, and if both fail FieldType judges by the value.
        col.def.Type = 0;
        const char *origin = sqlite3_column_origin_name(stmt, i + offset);
        if (baseInfo && origin) {
            const int f = baseInfo->FieldIndex.value(QString::fromUtf8(origin).toLower(), -1);
            if (f >= 0) {
                // Set accepts only columns with a base field. The origin name is the table's own,
                // so a column renamed with AS is still found.
                col.baseField = f;
                const FieldDef &bf = baseInfo->Def.Fields.at(f);
                col.def.Type = bf.Type;
                col.def.Size = bf.Size;
                col.def.Attributes = bf.Attributes;
                col.def.AllowZeroLength = bf.AllowZeroLength;
            }
        }
        if (col.def.Type == 0) {
            if (const char *decl = sqlite3_column_decltype(stmt, i + offset)) {
                FieldDef parsed;
                if (ParseDeclaredType(QString::fromUtf8(decl), &parsed)) {
                    col.def.Type = parsed.Type;
                    col.def.Size = parsed.Size;
                    col.def.Attributes = parsed.Attributes;
                }
            }
        }
        // Two columns may have the same name; the first one keeps it, and the others are reached
        // by number.
        if (!columnIndex.contains(col.def.Name.toLower()))
            columnIndex.insert(col.def.Name.toLower(), i);
        if (!columnIndexExact.contains(col.def.Name))
            columnIndexExact.insert(col.def.Name, i);
        columns.push_back(col);
    }

    rows_.clear();
    rowPos_.clear();
    deletedCount_ = 0;
    membershipChanges_.clear();
    // Rows selected inside a transaction are selected again when it is undone.
    queriedAt_ = c.TransactionLevel() > 0 ? Connection::NewStamp() : 0;
    BindAll(stmt, params_);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QueryRow row;
        // -1 marks a row without a rowid, which ResetAll leaves alone.
        row.rowid = hasRowid_ ? sqlite3_column_int64(stmt, 0) : -1;
        row.values = PackedRow(n);
        for (int i = 0; i < n; ++i)
            row.values.SetFromColumn(i, stmt, i + offset, columns[i].def.Type ? &columns[i].def : nullptr);
        if (hasRowid_)
            rowPos_.insert(row.rowid, static_cast<int>(rows_.size()));
        rows_.push_back(std::move(row));
    }
    owned.reset();
    if (rc != SQLITE_DONE)
        c.RaiseFromEngine(rc, sql_);
    pos_ = rows_.empty() ? -1 : 0;
    currentDeleted_ = false;
    curRowid_ = RowIdAt(pos_);
}

// --- position ------------------------------------------------------------------------------------------

int RecordsetImpl::Count() const
{
    // Counts a query's deleted rows too, as they keep their places; RecordCount leaves them out.
    return IsTable() ? static_cast<int>(entries_.size()) : static_cast<int>(rows_.size());
}

qint64 RecordsetImpl::RowIdAt(int pos) const
{
    if (pos < 0 || pos >= Count())
        return -1;
    if (IsTable())
        return entries_[pos].rowid;
    // Without rowids the position serves as the row's id. It stays good as a bookmark until the
    // query runs again.
    return hasRowid_ ? rows_[pos].rowid : pos;
}

int RecordsetImpl::Locate(qint64 rowid) const
{
    if (IsTable()) {
        // The entries are sorted by key, and their places shift with each insertion, so a rowid
        // can only be searched for from the front.
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].rowid == rowid)
                return static_cast<int>(i);
        return -1;
    }
    if (!hasRowid_)
        return rowid >= 0 && rowid < Count() ? static_cast<int>(rowid) : -1;
    return rowPos_.value(rowid, -1);
}

bool RecordsetImpl::HasCurrent() const
{
    // pos_ has no meaning while the recordset stands on a sought row, so the rowid is asked
    // instead.
    if (deferred_ == Deferred::Sought)
        return !currentDeleted_ && curRowid_ >= 0;
    return !currentDeleted_ && pos_ >= 0 && pos_ < Count();
}

void RecordsetImpl::RequireCurrent() const
{
    // Tested first, because HasCurrent is also false for a deleted row and the caller would get
    // the wrong error.
    if (currentDeleted_)
        Raise(Err::RecordDeleted, QStringLiteral("Record is deleted."));
    if (!HasCurrent())
        RaiseNoCurrent();
}

// The start of every move: other connections' changes first, then the noted ones, then the key
// list if positions are needed. With `positions` false a sought row can stay without its list.
void RecordsetImpl::Navigate(bool positions)
{
    Connection &c = Conn();
    c.SyncWithOtherConnections(Connection::FileLook::OncePerTurn);
    ApplyChanges();
    if (positions)
        BuildKeys();
    // Moving gives up an unfinished edit without saving or raising.
    editMode = EditMode::None;
    editLost_ = false;
}

// Sets position, mark and rowid together, since later code expects them to agree. Places outside
// the rows are allowed and get rowid -1.
void RecordsetImpl::PositionOn(int pos)
{
    pos_ = pos;
    currentDeleted_ = false;
    curRowid_ = RowIdAt(pos_);
}

void RecordsetImpl::SkipDeleted(bool forward)
{
    if (IsTable())
        return;
    // Only query rows are marked and passed over; a table's deleted rows have left its list. Going
    // back it can stop at -1, going forward at Count().
    while (pos_ >= 0 && pos_ < Count() && rows_[pos_].deleted)
        pos_ += forward ? 1 : -1;
    if (pos_ < 0)
        pos_ = -1;
    if (pos_ > Count())
        pos_ = Count();
    curRowid_ = RowIdAt(pos_);
}

// Brings the position up to date as Navigate does, but keeps an edit that is under way.
void RecordsetImpl::Refresh(bool positions)
{
    Looked();
    ApplyChanges();
    if (positions)
        BuildKeys();
}

bool RecordsetImpl::Bof() const
{
    if (deferred_ == Deferred::Sought) // a seek never stands before the first row
        return !HasCurrent() && TableEmpty();
    // With no rows left both Bof and Eof are true. A deleted current row is neither before the
    // first row nor after the last while others remain.
    return RecordCount() == 0 || (pos_ < 0 && !currentDeleted_);
}

bool RecordsetImpl::Eof() const
{
    // A sought recordset is at EOF when its seek found nothing. With a deleted row it is so only
    // if the table is empty, which the file must be asked.
    if (deferred_ == Deferred::Sought)
        return (curRowid_ < 0 && !currentDeleted_) || (!HasCurrent() && TableEmpty());
    return RecordCount() == 0 || (pos_ >= Count() && !currentDeleted_);
}

int RecordsetImpl::RecordCount() const { return Count() - deletedCount_; }

// A sought row has pos_ -1 until BuildKeys has run, so the number is a place in the list only
// after that.
int RecordsetImpl::AbsolutePosition() const { return HasCurrent() ? pos_ : -1; }

void RecordsetImpl::MoveFirst()
{
    Navigate();
    if (RecordCount() == 0)
        RaiseNoCurrent();
    PositionOn(0);
    // The first place may hold a deleted query row; as RecordCount() is not 0, a row that remains
    // lies further on.
    SkipDeleted(true);
}

void RecordsetImpl::MoveLast()
{
    Navigate();
    if (RecordCount() == 0)
        RaiseNoCurrent();
    PositionOn(Count() - 1);
    SkipDeleted(false);
}

void RecordsetImpl::MoveNext()
{
    Navigate();
    if (Eof() && !currentDeleted_) // after deleting the only row left, MoveNext reaches EOF
        RaiseNoCurrent();
    // After a deletion pos_ already names the row that followed: with A, B, C and B deleted it
    // names C, and a step more would miss it.
    if (currentDeleted_)
        PositionOn(pos_);
    else
        PositionOn(pos_ + 1);
    SkipDeleted(true);
    if (pos_ > Count())
        PositionOn(Count());
}

void RecordsetImpl::MovePrevious()
{
    Navigate();
    if (Bof())
        RaiseNoCurrent();
    // Right after a deletion this works as well: one less than the following row is the row before
    // the deleted one, or in a query the deleted one, which SkipDeleted passes.
    PositionOn(std::max(pos_ - 1, -1));
    SkipDeleted(false);
}

void RecordsetImpl::Move(int rows)
{
    // Move(0) checks that there is a current row and, unlike a real move, keeps an edit.
    if (rows == 0) {
        Looked();
        // Settles only what decides which row is current: a first use, a replaced file or an undo.
        // Other noted changes wait for a move or a read.
        if (deferred_ == Deferred::Opened || relocation_ || requeryNeeded_ || undoneSince_)
            ApplyChanges();
        RequireCurrent();
        return;
    }
    // Taken step by step, so passing the end raises: Move(2) from the last row reaches EOF with
    // its first step and raises at the second.
    for (int i = 0; i < std::abs(rows); ++i) {
        if (rows > 0)
            MoveNext();
        else
            MovePrevious();
    }
}

qint64 RecordsetImpl::CurrentBookmark()
{
    Looked();
    if (deferred_ == Deferred::Opened || relocation_ || requeryNeeded_ || undoneSince_)
        ApplyChanges();
    RequireCurrent();
    // The rowid, or the position in a query without rowids; SetBookmark and Locate read it the
    // same way.
    return curRowid_;
}

void RecordsetImpl::SetBookmark(qint64 bookmark)
{
    // No key list is built for this: a recordset on a sought row can go to another row by rowid
    // alone.
    Navigate(false);
    if (deferred_ == Deferred::Sought) {
        // Reads the row's key and rank from the file too, so the recordset stands on it as if it
        // had been sought.
        if (!TakeSoughtRow(bookmark))
            Raise(Err::InvalidBookmark, QStringLiteral("Not a valid bookmark."));
        currentDeleted_ = false;
        return;
    }
    const int at = Locate(bookmark);
    if (at < 0)
        Raise(Err::InvalidBookmark, QStringLiteral("Not a valid bookmark."));
    // A query still holds its deleted rows and can tell them from an unknown bookmark; in a table
    // both count as invalid.
    if (!IsTable() && rows_[at].deleted)
        Raise(Err::RecordDeleted, QStringLiteral("Record is deleted."));
    PositionOn(at);
}

// --- index and seek ------------------------------------------------------------------------------------

void RecordsetImpl::SetIndex(const QString &indexName)
{
    if (!IsTable())
        Raise(Err::OperationNotSupported,
              QStringLiteral("Operation is not supported for this type of object (Index)."));
    Connection &c = Looked(); // before the table's description is read
    const TableInfo &info = c.Table(table_);
    const QString sqlName = info.IndexSqlName.value(indexName.toLower());
    if (sqlName.isEmpty())
        Raise(Err::ItemNotFound,
              QStringLiteral("Item not found in this collection: index '%1' of table '%2'.").arg(indexName, table_));
    const IndexDef *def = nullptr;
    for (const IndexDef &d : info.Def.Indexes)
        if (info.IndexSqlName.value(d.Name.toLower()) == sqlName)
            def = &d;
    // Collected in a local list, so that a field that is not found raises before the current index
    // is touched.
    std::vector<int> keys;
    for (const QString &f : def->Fields) {
        int at = -1;
        for (size_t i = 0; i < tableFields_.size(); ++i)
            if (tableFields_[i].Name.compare(f, Qt::CaseInsensitive) == 0)
                at = static_cast<int>(i);
        if (at < 0)
            Raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection: field '%1'.").arg(f));
        keys.push_back(at);
    }
    // Navigate below drops the connection's table descriptions when another connection changed the file: the
    // index's name is taken out of them first.
    const QString name = def->Name;
    indexUnique_ = def->Unique;
    if (deferred_ == Deferred::Opened) {
        // Nothing read yet: the key list is built at the first use, once, in this index's order.
        indexName_ = name;
        indexSqlName_ = sqlName;
        keyFields_ = std::move(keys);
        indexSetWhileDeferred_ = true;
        return;
    }
    if (deferred_ == Deferred::Sought && name == indexName_ && keys == keyFields_) {
        // Brings the sought row up to date without building the list. This may end the sought
        // state, when the file was opened anew, so that is asked again after it.
        Navigate(false);
        if (deferred_ == Deferred::Sought && !currentDeleted_)
            return; // on the row it sought, or at EOF after a seek that found none: where it stays
    }
    Navigate();
    // Asked before ReloadTable, which replaces the list that pos_ refers to.
    const bool hadCurrent = HasCurrent();
    const bool atEof = !hadCurrent && pos_ >= Count();
    // The index already current keeps its key list, which Navigate brought up to date: code that sets the
    // index it means before every seek pays nothing for it.
    const bool sameIndex = name == indexName_ && keys == keyFields_;
    if (!sameIndex) {
        indexName_ = name;
        indexSqlName_ = sqlName;
        keyFields_ = std::move(keys);
        ReloadTable();
    }
    if (hadCurrent) {
        // The same row stays current across a change of order, found by its rowid in the new list.
        PositionOn(sameIndex ? pos_ : Locate(curRowid_));
    } else {
        // Without a current row EOF stays EOF; any other place, such as that of a deleted row,
        // becomes the place before the first row.
        PositionOn(atEof ? Count() : -1);
    }
}

void RecordsetImpl::Seek(const QString &comparison, const QVariantList &keys)
{
    if (!IsTable())
        Raise(Err::OperationNotSupported, QStringLiteral("Operation is not supported for this type of object (Seek)."));
    if (keyFields_.empty())
        Raise(Err::NoIndexSet, QStringLiteral("Operation invalid without a current index."));
    // Fewer values than the index has fields are allowed; only those first parts are compared
    // then.
    if (keys.isEmpty() || keys.size() > static_cast<qsizetype>(keyFields_.size()))
        Raise(Err::InvalidArgument, QStringLiteral("Seek on index '%1' takes 1 to %2 key value(s), not %3.")
                                        .arg(indexName_)
                                        .arg(keyFields_.size())
                                        .arg(keys.size()));
    const QString cmp = comparison.trimmed();
    if (cmp != QLatin1String("=") && cmp != QLatin1String(">=") && cmp != QLatin1String(">") &&
        cmp != QLatin1String("<=") && cmp != QLatin1String("<"))
        Raise(Err::InvalidArgument, QStringLiteral("Invalid comparison '%1' for Seek.").arg(comparison));
    Key key;
    // The sought value is brought to the form the column stores, such as a text cut to the
    // column's width; otherwise it could miss the row it was stored in.
    for (qsizetype i = 0; i < keys.size(); ++i)
        key.push_back(ToKeyPart(NormalizeForColumn(tableFields_[keyFields_[i]], keys.at(i))));
    // A statement on the file's index is tried first, so a table that is only sought in needs no
    // key list.
    if (SeekInFile(cmp, key))
        return;
    Navigate();
    const int count = static_cast<int>(key.size());
    const auto lower = std::lower_bound(entries_.begin(), entries_.end(), key, [count](const Entry &e, const Key &k) {
        return CompareKeys(e.key, k, count) < 0;
    });
    const auto upper = std::upper_bound(entries_.begin(), entries_.end(), key, [count](const Key &k, const Entry &e) {
        return CompareKeys(k, e.key, count) < 0;
    });
    const int lo = static_cast<int>(lower - entries_.begin());
    const int hi = static_cast<int>(upper - entries_.begin());
    // With keys 3, 5, 5, 8 and 5 sought, lo is 1 and hi is 3: "=" and ">=" take row 1, ">" row 3,
    // "<=" row 2 and "<" row 0. For the last two a result of -1 means no such row.
    int found = -1;
    if (cmp == QLatin1String("="))
        found = lo < hi ? lo : -1;
    else if (cmp == QLatin1String(">="))
        found = lo < Count() ? lo : -1;
    else if (cmp == QLatin1String(">"))
        found = hi < Count() ? hi : -1;
    else if (cmp == QLatin1String("<="))
        found = hi - 1;
    else
        found = lo - 1;
    noMatch = found < 0;
    // A seek without a match leaves the recordset at EOF, not on the row it came from.
    PositionOn(noMatch ? Count() : found);
}

// --- a sought row without the key list --------------------------------------------------------------------

bool RecordsetImpl::KeysOrderInFile() const
{
    // Numbers sort in the file's index as in the key list (Null first, then by value; a rowid after equal keys).
    // Texts do not: the index folds the case of ASCII letters alone, the key list that of every letter.
    return std::all_of(keyFields_.begin(), keyFields_.end(),
                       [this](int f) { return FieldType::IsNumberType(tableFields_[f].Type); });
}

// True means the seek is done, whether a row was found or not; false sends Seek on to the key
// list.
bool RecordsetImpl::SeekInFile(const QString &cmp, const Key &key)
{
    // A recordset sought again and again builds its key list, whose seeks cost less than a statement's.
    constexpr int kSeeksBeforeKeys = 64;
    // A list that is already built is used. A text field in the index rules the file out, as its
    // order there differs.
    if (deferred_ == Deferred::None || !KeysOrderInFile() || seeksInFile_ >= kSeeksBeforeKeys)
        return false;
    Conn().SyncWithOtherConnections(Connection::FileLook::OncePerTurn);
    if (deferred_ == Deferred::Sought)
        ApplyChanges(); // what became of the row it stands on, what was undone
    else if (deferred_ == Deferred::Opened)
        undoneSince_ = 0; // nothing read yet: nothing to settle
    else
        return false; // the file was opened anew: the row is found again in its key list
    // A seek gives up an unfinished edit, as Navigate does for the other moves.
    editMode = EditMode::None;
    editLost_ = false;
    // A unique index lets several rows have Null in their key, so only a full key without Null
    // names a single row.
    const bool wholeKey = key.size() == keyFields_.size() && std::none_of(key.begin(), key.end(), [](const KeyPart &p) {
                              return p.kind == KeyPart::Null;
                          });
    if (HasCurrent() && indexUnique_ && wholeKey && cmp == QLatin1String("=") && CompareKeys(key, curKey_) == 0) {
        // The row it stands on, sought again: the one row of its key, as far as this connection knows, which is
        // what the key list would say. (A change another program made is seen at the next look at the file.)
        noMatch = false;
        return true;
    }

    std::vector<std::optional<double>> values;
    for (const KeyPart &part : key)
        values.push_back(part.kind == KeyPart::Null ? std::nullopt : std::optional<double>(part.number));
    QStringList columns;
    for (int f : keyFields_)
        columns << QuoteName(tableFields_[f].Name);
    const SeekPlan plan = PlanSeek(cmp, values, columns);
    std::optional<std::pair<qint64, Key>> found;
    // The conditions cover the rows in the order the seek meets them, so the first hit is the
    // answer. For ">=" with (5, 2) they are a = 5 AND b >= 2, then a > 5.
    for (const SeekCondition &condition : plan.conditions)
        if ((found = FirstInFile(condition, plan.order)))
            break;

    // The position changes only from here on, after the statements have run, so an engine error
    // leaves it where it was.
    ++seeksInFile_;
    deferred_ = Deferred::Sought;
    soughtGone_ = false;
    soughtUnsure_ = false;
    currentDeleted_ = false;
    pos_ = -1; // unused while the key list is not built
    noMatch = !found;
    if (!found) {
        curRowid_ = -1; // EOF
        curKey_.clear();
        curRank_ = 0;
        return true;
    }
    // The key kept is the found row's whole key, not the sought one, which may be shorter or
    // differ from it.
    curRowid_ = found->first;
    curKey_ = std::move(found->second);
    // "=", ">=" and ">" find the first row of its key, "<=" and "<" the last.
    curRank_ = plan.descending ? RankInFile(curKey_, curRowid_) : 0;
    return true;
}

std::optional<std::pair<qint64, Key>> RecordsetImpl::FirstInFile(const SeekCondition &condition, const QString &order)
{
    // The whole row is read and kept: the read that follows a seek needs no statement of its own.
    const QString where = condition.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition.where;
    // INDEXED BY holds the engine to this index. Ordered by the index's columns and the rowid, the
    // first row returned is the one the seek wants.
    const QString sql = QStringLiteral("SELECT rowid, %1 FROM %2 INDEXED BY %3%4 ORDER BY %5 LIMIT 1")
                            .arg(columnNamesSql_, QuoteName(table_), QuoteName(indexSqlName_), where, order);
    Statement stmt(Conn().Prepare(sql));
    for (size_t i = 0; i < condition.params.size(); ++i)
        sqlite3_bind_double(stmt, static_cast<int>(i) + 1, condition.params[i]);
    if (!Conn().Step(stmt, sql))
        return std::nullopt;
    const qint64 rowid = sqlite3_column_int64(stmt, 0);
    QVariantList values;
    values.reserve(static_cast<qsizetype>(tableFields_.size()));
    for (size_t i = 0; i < tableFields_.size(); ++i)
        values.append(ReadColumn(stmt, static_cast<int>(i) + 1, &tableFields_[i]));
    // KeepRow puts the row into the cache, where CurrentValues finds it at the next read.
    return std::make_pair(rowid, KeyFromValues(KeepRow(rowid, std::move(values))));
}

int RecordsetImpl::RankInFile(const Key &key, qint64 rowid)
{
    // A unique index holds one row of each key, but for keys with a Null part.
    if (indexUnique_ && std::none_of(key.begin(), key.end(), [](const KeyPart &p) { return p.kind == KeyPart::Null; }))
        return 0;
    QStringList terms;
    // IS also matches Null with Null, where = would match nothing.
    for (int f : keyFields_)
        terms << QuoteName(tableFields_[f].Name) + QStringLiteral(" IS ?");
    // Counts the rows of the same key with a lower rowid: among rowids 3, 8 and 12 the rank of 12
    // is 2.
    const QString sql = QStringLiteral("SELECT count(*) FROM %1 INDEXED BY %2 WHERE %3 AND rowid < ?")
                            .arg(QuoteName(table_), QuoteName(indexSqlName_), terms.join(QLatin1String(" AND ")));
    Statement stmt(Conn().Prepare(sql));
    int param = 1;
    for (const KeyPart &part : key) {
        if (part.kind == KeyPart::Null)
            sqlite3_bind_null(stmt, param++);
        else
            sqlite3_bind_double(stmt, param++, part.number);
    }
    sqlite3_bind_int64(stmt, param, rowid);
    Conn().Step(stmt, sql);
    return sqlite3_column_int(stmt, 0);
}

// Changes nothing when the row is not in the file. It leaves currentDeleted_ alone, so a caller
// whose row was marked deleted clears the mark itself.
bool RecordsetImpl::TakeSoughtRow(qint64 rowid)
{
    Key key;
    if (!FetchKey(rowid, &key))
        return false;
    curRowid_ = rowid;
    curKey_ = std::move(key);
    curRank_ = RankInFile(curKey_, rowid);
    return true;
}

void RecordsetImpl::SettleSought()
{
    // Both flags are taken at once, so that each notice is acted on once, even when no row is
    // current and nothing follows.
    const bool gone = std::exchange(soughtGone_, false);
    const bool unsure = std::exchange(soughtUnsure_, false);
    if (curRowid_ < 0 || currentDeleted_)
        return;
    // For a row still there TakeSoughtRow also renews key and rank, which the update may have
    // changed.
    if (gone || (unsure && !TakeSoughtRow(curRowid_))) {
        currentDeleted_ = true;
        currentDeletedAt_ = Connection::NewStamp();
    }
}

void RecordsetImpl::BuildKeys()
{
    if (deferred_ != Deferred::Sought)
        return;
    // Ends the sought state, after which HasCurrent goes by pos_; each path below must therefore
    // set it.
    ReloadTable();
    if (curRowid_ < 0 && !currentDeleted_) {
        pos_ = Count(); // a seek found nothing: EOF
        return;
    }
    if (!currentDeleted_) {
        // The row can be missing from the list just read if it left the file without a notice; it
        // then counts as deleted.
        if (const int at = Locate(curRowid_); at >= 0) {
            pos_ = at;
            return;
        }
        currentDeleted_ = true;
        currentDeletedAt_ = Connection::NewStamp();
    }
    pos_ = UpperBound(curKey_, curRowid_); // the row that followed the deleted one
}

bool RecordsetImpl::TableEmpty() const
{
    // While a row is sought there is no list to count, so the file is asked.
    Statement stmt(Conn().Prepare(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(QuoteName(table_))));
    return !Conn().Step(stmt);
}

// --- reading ---------------------------------------------------------------------------------------------

const QVariantList &RecordsetImpl::CurrentValues()
{
    // The list returned by reference belongs to the cache or to currentValues_. A later read may
    // replace or drop it, so a caller uses or copies it first.
    Conn();
    ApplyChanges();
    RequireCurrent();
    if (IsTable()) {
        if (const auto hit = rowCache_.find(curRowid_); hit != rowCache_.end())
            return hit->second;
        QVariantList values;
        // The key list may still name a row that has left the file; the read finds that out.
        if (!FetchTableRow(curRowid_, &values))
            Raise(Err::RecordDeleted, QStringLiteral("Record is deleted."));
        return KeepRow(curRowid_, std::move(values));
    }
    currentValues_ = CurrentQueryRow().values.ToList();
    return currentValues_;
}

const QVariantList &RecordsetImpl::KeepRow(qint64 rowid, QVariantList values)
{
    // The row keeps its old turn in cacheOrder_, as the id is already listed there.
    if (const auto hit = rowCache_.find(rowid); hit != rowCache_.end())
        return hit->second = std::move(values);
    // Full: the rows read longest ago make room (their ids may already be gone from the cache).
    while (rowCache_.size() >= kRowCacheSize && !cacheOrder_.empty()) {
        rowCache_.erase(cacheOrder_.front());
        cacheOrder_.pop_front();
    }
    // RowChanged and Delete take rows out of the cache but not out of this list, which could
    // therefore outgrow it. At twice the cache's size the ids without a row are swept out.
    if (cacheOrder_.size() >= 2 * kRowCacheSize) {
        std::erase_if(cacheOrder_, [this](qint64 id) { return !rowCache_.count(id); });
    }
    cacheOrder_.push_back(rowid);
    return rowCache_.emplace(rowid, std::move(values)).first->second;
}

RecordsetImpl::QueryRow &RecordsetImpl::CurrentQueryRow()
{
    QueryRow &row = rows_[pos_];
    if (row.deleted)
        Raise(Err::RecordDeleted, QStringLiteral("Record is deleted."));
    // Only columns that come from the base table are read again; an expression keeps the value the
    // query computed.
    if (row.stale) {
        const TableInfo *info = Conn().FindTable(baseTable_);
        QVariantList fresh;
        QStringList names;
        std::vector<const FieldDef *> defs;
        for (const Column &col : columns)
            if (col.baseField >= 0 && info && col.baseField < info->Def.Fields.size()) {
                names << QuoteName(info->Def.Fields.at(col.baseField).Name);
                defs.push_back(&info->Def.Fields.at(col.baseField));
            }
        if (!names.isEmpty()) {
            Statement stmt(Conn().Prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1")
                                              .arg(names.join(QLatin1String(", ")), QuoteName(baseTable_))));
            sqlite3_bind_int64(stmt, 1, row.rowid);
            // The row left the file without a notice of deletion. It is marked and counted here as
            // RowChanged would have done.
            if (!Conn().Step(stmt)) {
                row.deleted = true;
                ++deletedCount_;
                MembershipChanged(row.rowid);
                Raise(Err::RecordDeleted, QStringLiteral("Record is deleted."));
            }
            // names and defs hold only the base columns, in column order, so k moves on only where
            // the same condition holds as above.
            int k = 0;
            for (size_t i = 0; i < columns.size(); ++i)
                if (columns[i].baseField >= 0 && info && columns[i].baseField < info->Def.Fields.size()) {
                    row.values.Set(static_cast<int>(i), ReadColumn(stmt, k, defs[k]));
                    ++k;
                }
        }
        row.stale = false;
    }
    return row;
}

int RecordsetImpl::FieldIndexOrThrow(const QString &fieldName) const
{
    if (const auto exact = columnIndexExact.constFind(fieldName); exact != columnIndexExact.constEnd())
        return exact.value();
    const int at = columnIndex.value(fieldName.toLower(), -1);
    if (at < 0)
        Raise(Err::ItemNotFound,
              QStringLiteral("Item not found in this collection: field '%1' of '%2'.").arg(fieldName, name));
    return at;
}

Value RecordsetImpl::Get(int index)
{
    if (index < 0 || index >= static_cast<int>(columns.size()))
        Raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection: field %1.").arg(index));
    // In a new row every column reads from the edit; those not set yet are Null.
    if (editMode == EditMode::Add)
        return editValues_.at(index);
    // During Edit only the changed columns read from the edit, the others from the current row.
    if (editMode == EditMode::InProgress && dirty_[index])
        return editValues_.at(index);
    Looked();
    if (!IsTable()) {
        if (requeryNeeded_ || undoneSince_)
            ApplyChanges();
        RequireCurrent();
        return CurrentQueryRow().values.Get(index);
    }
    return CurrentValues().at(index);
}

int RecordsetImpl::FieldType(int index)
{
    const Column &col = columns.at(index);
    if (col.def.Type != 0)
        return col.def.Type;
    if (HasCurrent()) {
        // A column without a declared type is judged by the current row's value, so the answer may
        // differ from row to row. With no row, or a Null, it is Text.
        const Value v = Get(index);
        if (!IsNull(v))
            return TypeOfValue(v);
    }
    return FieldType::Text;
}

Rows RecordsetImpl::GetRows(int count)
{
    Rows out;
    for (const Column &col : columns)
        out.FieldNames << col.def.Name;
    Looked();
    ApplyChanges();
    BuildKeys();
    editMode = EditMode::None;
    // After a deletion the reading starts with the row that followed.
    if (currentDeleted_)
        PositionOn(pos_);
    SkipDeleted(true);
    // Ends early at the last row, so fewer rows than asked may come back. The recordset is left on
    // the row behind the last one read, or at EOF.
    while (count-- > 0 && HasCurrent()) {
        out.Data.append(CurrentValues());
        PositionOn(pos_ + 1);
        SkipDeleted(true);
    }
    return out;
}

// --- editing ---------------------------------------------------------------------------------------------

void RecordsetImpl::AddNew()
{
    Conn().WritableAgainFollow(); // a file read-only at its opening may be writable now
    Looked();
    if (!updatable)
        Raise(Err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    ApplyChanges();
    editMode = EditMode::Add;
    editLost_ = false;
    // No row is being changed; the current row stays current while the new one is filled in.
    editRowid_ = -1;
    editValues_ = QVariantList(static_cast<qsizetype>(columns.size()));
    dirty_.assign(columns.size(), false);
}

void RecordsetImpl::Edit()
{
    Conn().WritableAgainFollow(); // a file read-only at its opening may be writable now
    Looked();
    if (!updatable)
        Raise(Err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    ApplyChanges();
    RequireCurrent();
    editMode = EditMode::InProgress;
    editLost_ = false;
    // Update writes to this rowid, not to whatever row is current by then.
    editRowid_ = curRowid_;
    // Values of an earlier edit may remain here. They do no harm, since Get and Update look only
    // at columns marked dirty.
    if (editValues_.size() != static_cast<qsizetype>(columns.size()))
        editValues_ = QVariantList(static_cast<qsizetype>(columns.size()));
    dirty_.assign(columns.size(), false);
}

void RecordsetImpl::Set(int index, const Value &v)
{
    if (index < 0 || index >= static_cast<int>(columns.size()))
        Raise(Err::ItemNotFound, QStringLiteral("Item not found in this collection: field %1.").arg(index));
    if (editMode == EditMode::None)
        Raise(Err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    const Column &col = columns[index];
    if (col.baseField < 0)
        Raise(Err::FieldNotUpdatable, QStringLiteral("Field '%1' cannot be updated.").arg(col.def.Name));
    // Converted here, so an unfit value raises at once and leaves the column as it was, and Get
    // shows the value as it will be stored.
    editValues_[index] = NormalizeForColumn(col.def, v);
    dirty_[index] = true;
}

namespace {

// The written fields of a row as a key for the statements prepared for them.
QByteArray FieldMask(const std::vector<int> &fields)
{
    QByteArray mask;
    mask.reserve(static_cast<qsizetype>(fields.size() * 2));
    // Two bytes a field, the low one first: field 300 gives 44 and 1. The order of the fields
    // counts, as values are bound in that order.
    for (int f : fields) {
        mask.append(static_cast<char>(f & 0xff));
        mask.append(static_cast<char>(f >> 8));
    }
    return mask;
}

} // namespace

sqlite3_stmt *RecordsetImpl::InsertStatement(const TableInfo &info, const std::vector<int> &fields)
{
    const QByteArray mask = FieldMask(fields);
    if (auto it = insertStatements_.constFind(mask); it != insertStatements_.constEnd())
        return it.value();
    QStringList names;
    QStringList marks;
    for (size_t i = 0; i < fields.size(); ++i) {
        names << QuoteName(info.Def.Fields.at(fields[i]).Name);
        marks << QStringLiteral("?%1").arg(i + 1);
    }
    // SQL has no empty column list, so a row with no field set needs the DEFAULT VALUES form.
    const QString sql = fields.empty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QuoteName(info.Name))
                                       : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                             .arg(QuoteName(info.Name), names.join(QLatin1String(", ")),
                                                  marks.join(QLatin1String(", ")));
    sqlite3_stmt *stmt = Conn().Prepare(sql);
    insertStatements_.insert(mask, stmt);
    return stmt;
}

sqlite3_stmt *RecordsetImpl::UpdateStatement(const std::vector<int> &fields)
{
    // A run writing the same columns of row after row asks for the same statement every time.
    if (lastUpdate_ && fields == lastUpdateFields_)
        return lastUpdate_;
    const QByteArray mask = FieldMask(fields);
    if (auto it = updateStatements_.constFind(mask); it != updateStatements_.constEnd()) {
        lastUpdateFields_ = fields;
        return lastUpdate_ = it.value();
    }
    const TableInfo &info = Conn().Table(IsTable() ? table_ : baseTable_);
    QStringList sets;
    // After the loop `param` is the number for the rowid, one past the fields: two fields give ?1,
    // ?2 and rowid = ?3. Update binds by the same count.
    int param = 1;
    for (int f : fields)
        sets << QStringLiteral("%1 = ?%2").arg(QuoteName(info.Def.Fields.at(f).Name)).arg(param++);
    sqlite3_stmt *stmt = Conn().Prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                            .arg(QuoteName(info.Name), sets.join(QLatin1String(", ")))
                                            .arg(param));
    updateStatements_.insert(mask, stmt);
    lastUpdateFields_ = fields;
    return lastUpdate_ = stmt;
}

bool RecordsetImpl::SharesBaseFields()
{
    // Worked out once for a set of columns; RunQuery and Reopened set it back to -1.
    if (sharedBaseFields_ < 0) {
        std::vector<int> bases;
        for (const Column &col : columns)
            if (col.baseField >= 0)
                bases.push_back(col.baseField);
        std::sort(bases.begin(), bases.end());
        sharedBaseFields_ = std::adjacent_find(bases.begin(), bases.end()) != bases.end() ? 1 : 0;
    }
    return sharedBaseFields_ == 1;
}

void RecordsetImpl::Update()
{
    Connection &c = Conn();
    if (editMode == EditMode::None)
        Raise(Err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    c.FollowFile(Connection::FileLook::BeforeWrite); // the edit stays for the caller to cancel
    EditLostCheck();
    ApplyChanges();

    // Base-table field -> new value, from the dirty columns (a field shown twice takes the last write).
    std::vector<int> fields;
    QVariantList values;
    // fields and values run in parallel. If columns 0 and 2 both show field 4 and both were set,
    // field 4 appears once with the value of column 2.
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!dirty_[i])
            continue;
        const int f = columns[i].baseField;
        const auto existing = std::find(fields.begin(), fields.end(), f);
        if (existing != fields.end()) {
            values[existing - fields.begin()] = editValues_[static_cast<qsizetype>(i)];
        } else {
            fields.push_back(f);
            values.append(editValues_[static_cast<qsizetype>(i)]);
        }
    }

    if (editMode == EditMode::InProgress) {
        const qint64 rowid = editRowid_;
        if (!fields.empty()) {
            sqlite3_stmt *stmt = UpdateStatement(fields);
            Statement guard(stmt);
            for (qsizetype i = 0; i < values.size(); ++i)
                Bind(stmt, static_cast<int>(i) + 1, values[i]);
            sqlite3_bind_int64(stmt, static_cast<int>(values.size()) + 1, rowid);
            {
                // If the statement raises, editMode is unchanged and the values are still there,
                // so the caller can correct them or cancel.
                Suppress s(c, this);
                c.Run(stmt);
            }
            // No row had that rowid, so it was deleted meanwhile. The edit ends, as there is
            // nothing left to write to.
            if (sqlite3_changes(c.Handle()) == 0) {
                editMode = EditMode::None;
                Raise(Err::RecordDeleted, QStringLiteral("Record is deleted."));
            }
        }
        if (IsTable()) {
            // A table's field numbers are also the places in a cached row, so the written values
            // can go straight in without another read.
            if (const auto hit = rowCache_.find(rowid); hit != rowCache_.end())
                for (size_t i = 0; i < fields.size(); ++i)
                    hit->second[fields[i]] = values[static_cast<qsizetype>(i)];
            // Only a change in a field of the current index can move the row in the list.
            const bool keyChanged = std::any_of(fields.begin(), fields.end(), [this](int f) {
                return std::find(keyFields_.begin(), keyFields_.end(), f) != keyFields_.end();
            });
            if (keyChanged && deferred_ == Deferred::Sought) {
                // Without a list only the noted key and rank must follow the change.
                if (rowid == curRowid_ && !currentDeleted_)
                    TakeSoughtRow(rowid);
            } else if (keyChanged) {
                const int at = Locate(rowid);
                Key key;
                if (at >= 0 && FetchKey(rowid, &key)) {
                    // Noted before EraseEntry, which would mark the row as deleted; PositionOn
                    // clears that mark at the new place.
                    const bool wasCurrent = at == pos_ && !currentDeleted_;
                    EraseEntry(at);
                    InsertEntry(rowid, std::move(key));
                    if (wasCurrent)
                        PositionOn(Locate(rowid));
                }
            }
        } else {
            const int at = rowPos_.value(rowid, -1);
            if (at >= 0)
                for (size_t i = 0; i < columns.size(); ++i)
                    if (dirty_[i])
                        rows_[at].values.Set(static_cast<int>(i), editValues_[static_cast<qsizetype>(i)]);
            // A field shown in two columns: the other column shows the value written too.
            for (size_t i = 0; at >= 0 && SharesBaseFields() && i < columns.size(); ++i) {
                const auto f = std::find(fields.begin(), fields.end(), columns[i].baseField);
                if (f != fields.end())
                    rows_[at].values.Set(static_cast<int>(i), values[f - fields.begin()]);
            }
        }
        lastModified = rowid;
        editMode = EditMode::None;
        return;
    }

    // AddNew: number the COUNTER column when it was left unset.
    const TableInfo &info = c.Table(IsTable() ? table_ : baseTable_);
    // -1 means that there is no number to report: no counter field, or Null given for it.
    qint64 counterValue = -1;
    if (info.CounterField >= 0) {
        const auto existing = std::find(fields.begin(), fields.end(), info.CounterField);
        if (existing == fields.end()) {
            counterValue = c.NextCounter(info);
            // Checked before the cast to int below: after 2147483647 no further number fits.
            if (counterValue > std::numeric_limits<std::int32_t>::max())
                Raise(Err::Overflow,
                      QStringLiteral("No new row can be added to the table '%1': its numbers (%2) have reached the "
                                     "highest one the file can hold, %3.")
                          .arg(info.Name, info.Def.Fields.at(info.CounterField).Name)
                          .arg(std::numeric_limits<std::int32_t>::max()));
            fields.push_back(info.CounterField);
            values.append(static_cast<int>(counterValue));
        } else if (!IsNull(values[existing - fields.begin()])) {
            counterValue = values[existing - fields.begin()].toLongLong();
        }
    }
    sqlite3_stmt *stmt = InsertStatement(info, fields);
    {
        Statement guard(stmt);
        for (qsizetype i = 0; i < values.size(); ++i)
            Bind(stmt, static_cast<int>(i) + 1, values[i]);
        Suppress s(c, this);
        c.Run(stmt);
    }
    // Read right after the insertion, because SQLite keeps only the latest rowid of the
    // connection.
    const qint64 rowid = sqlite3_last_insert_rowid(c.Handle());
    if (counterValue >= 0)
        c.CounterUsed(info, counterValue);
    if (IsTable()) {
        // Fields that were not set count as Null here; the list serves only to build the key.
        QVariantList row(static_cast<qsizetype>(tableFields_.size()));
        for (size_t i = 0; i < fields.size(); ++i)
            row[fields[i]] = values[static_cast<qsizetype>(i)];
        if (deferred_ != Deferred::Sought) // a sought row stays current without a key list
            InsertEntry(rowid, KeyFromValues(row));
    } else {
        QueryRow row;
        row.rowid = rowid;
        row.values = PackedRow(static_cast<int>(columns.size()));
        // The row is read from the file at its first use, so fields that were not set show what
        // the file holds.
        row.stale = true;
        // A recordset at EOF stays there when a row is added behind it; on any other place moving
        // on will reach the new row.
        const bool atEnd = pos_ >= Count();
        rowPos_.insert(rowid, Count());
        rows_.push_back(std::move(row));
        if (atEnd)
            pos_ = Count();
        MembershipChanged(rowid);
    }
    lastModified = rowid;
    editMode = EditMode::None;
}

void RecordsetImpl::CancelUpdate()
{
    Conn();
    if (editMode == EditMode::None)
        Raise(Err::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    editMode = EditMode::None;
    // Cancelling is the way out of an edit lost to a replaced file; until then Update keeps
    // raising.
    editLost_ = false;
}

void RecordsetImpl::Delete()
{
    Connection &c = Conn();
    if (!updatable)
        Raise(Err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
    c.FollowFile(Connection::FileLook::BeforeWrite);
    ApplyChanges();
    RequireCurrent();
    editMode = EditMode::None;
    // curRowid_ itself is not cleared by a deletion: UndoneSettle needs it to find the row again
    // if the deletion is undone.
    const qint64 rowid = curRowid_;
    const QString table = IsTable() ? table_ : baseTable_;
    sqlite3_stmt *stmt = c.Prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(QuoteName(table)));
    {
        Statement guard(stmt);
        sqlite3_bind_int64(stmt, 1, rowid);
        Suppress s(c, this);
        c.Run(stmt);
    }
    if (IsTable() && deferred_ == Deferred::Sought) {
        // The row that followed it is found by its key when the key list is built.
        rowCache_.erase(rowid);
        currentDeleted_ = true;
        currentDeletedAt_ = Connection::NewStamp();
    } else if (IsTable()) {
        rowCache_.erase(rowid);
        // The entry leaves the list, and pos_, unchanged, names the row that followed.
        EraseEntry(pos_);
        currentDeleted_ = true;
    } else {
        // A query row keeps its place and is only marked, so the positions of the other rows do
        // not shift.
        rows_[pos_].deleted = true;
        ++deletedCount_;
        currentDeleted_ = true;
        ++pos_; // the row that follows (deleted rows are skipped by moves)
        MembershipChanged(rowid);
    }
}

// --- finding -----------------------------------------------------------------------------------------------

bool RecordsetImpl::EvaluateCriteria(sqlite3_stmt *stmt, int pos, int firstColumnParam)
{
    // CurrentValues reads the current row, so the row to be tested is made current for a moment
    // and the former state put back.
    const int saved = pos_;
    const bool savedDeleted = currentDeleted_;
    const qint64 savedRowid = curRowid_;
    pos_ = pos;
    currentDeleted_ = false;
    curRowid_ = RowIdAt(pos);
    const QVariantList &values = CurrentValues();
    for (qsizetype i = 0; i < values.size(); ++i)
        Bind(stmt, firstColumnParam + static_cast<int>(i), values[i]);
    // Put back before the step, which may raise for criteria the engine cannot evaluate.
    pos_ = saved;
    currentDeleted_ = savedDeleted;
    curRowid_ = savedRowid;
    const int rc = sqlite3_step(stmt);
    bool match = false;
    // Null counts as no match, as it would in a WHERE clause.
    if (rc == SQLITE_ROW)
        match = sqlite3_column_type(stmt, 0) != SQLITE_NULL && sqlite3_column_double(stmt, 0) != 0.0;
    else
        Conn().RaiseFromEngine(rc);
    // A reset keeps the bound values, so the caller's parameters are bound once in Find and only
    // the row's columns change.
    sqlite3_reset(stmt);
    return match;
}

void RecordsetImpl::Find(const QString &criteria, const QVariantList &params, bool forward, bool fromEnd)
{
    Navigate();
    // The criteria are evaluated by the engine over one row at a time: its columns are the named
    // parameters of an inner select, text columns with the case-insensitive collation.
    QStringList inner;
    for (size_t i = 0; i < columns.size(); ++i) {
        const bool text = columns[i].def.Type == FieldType::Text || columns[i].def.Type == FieldType::Memo;
        inner << QStringLiteral(":qvc%1%2 AS %3")
                     .arg(i)
                     .arg(text ? QStringLiteral(" COLLATE NOCASE") : QString(), QuoteName(columns[i].def.Name));
    }
    // For criteria a > ? over columns a and b, b a text: SELECT (a > ?) FROM (SELECT :qvc0 AS "a",
    // :qvc1 COLLATE NOCASE AS "b").
    const QString sql = QStringLiteral("SELECT (%1) FROM (SELECT %2)").arg(criteria, inner.join(QLatin1String(", ")));
    Statement stmt(Conn().Prepare(sql));
    // The criteria stand first in the text, so their parameters get the first numbers: with one ?
    // the column :qvc0 is number 2, and one value is expected.
    const int first = sqlite3_bind_parameter_index(stmt, ":qvc0");
    if (first - 1 != params.size())
        Raise(Err::InvalidArgument, QStringLiteral("The criteria have %1 parameter(s) but %2 value(s) were given.")
                                        .arg(first - 1)
                                        .arg(params.size()));
    for (qsizetype i = 0; i < params.size(); ++i)
        Bind(stmt, static_cast<int>(i) + 1, params[i]);

    const int n = Count();
    int start;
    if (fromEnd)
        start = forward ? 0 : n - 1;
    else if (forward)
        start = currentDeleted_ ? pos_ : pos_ + 1;
    else
        start = pos_ - 1;
    for (int p = start; p >= 0 && p < n; p += forward ? 1 : -1) {
        if (!IsTable() && rows_[p].deleted)
            continue;
        if (EvaluateCriteria(stmt, p, first)) {
            noMatch = false;
            PositionOn(p);
            return;
        }
    }
    // Without a match the position stays as it was, unlike after a Seek, which goes to EOF.
    noMatch = true;
}

void RecordsetImpl::Requery()
{
    Navigate(false); // a table reads its key list anew below
    if (IsTable()) {
        ReloadTable();
        // ReloadTable sets no position, so the first row is made current here, or the place before
        // it in an empty table.
        PositionOn(entries_.empty() ? -1 : 0);
        return;
    }
    RunQueryAgain();
}

void RecordsetImpl::RunQueryAgain()
{
    const QString oldBase = baseTable_;
    RunQuery();
    // The query may now rest on another table, or on none that can be followed, so the listener
    // moves to the new one.
    if (type == RecordsetType::Dynaset && oldBase != baseTable_) {
        Conn().RemoveListener(this);
        if (!baseTable_.isEmpty())
            Conn().AddListener(baseTable_, this);
    }
}

} // namespace dao::detail

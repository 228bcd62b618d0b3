#pragma once
// The state behind a Recordset: its columns, its rows (a sorted key list for tables, the selected rows
// for queries), the position, the edit buffer. Table recordsets and dynasets listen to the connection's
// change notifications and bring their rows up to date before the next move, seek or find.
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/PackedRow.h"

#include <QHash>
#include <QVariantList>

#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace dao::detail {

struct SeekCondition;

struct KeyPart {
    enum Kind : unsigned char { Null, Number, Text } kind = Null;
    double number = 0;
    QString text;
};
using Key = std::vector<KeyPart>;

struct Column {
    FieldDef def;       // Type 0: an expression column that reports the type of its value
    int baseField = -1; // position in the base table, -1 for an expression
};

class RecordsetImpl : public ChangeListener {
public:
    static std::unique_ptr<RecordsetImpl> OpenTable(const std::shared_ptr<Connection> &conn, const QString &table);
    static std::unique_ptr<RecordsetImpl> OpenQuery(const std::shared_ptr<Connection> &conn, const QString &sql,
                                                    const QVariantList &params, RecordsetType type);
    ~RecordsetImpl() override;

    // ChangeListener
    void RowChanged(Op op, qint64 rowid) override;
    void ResetAll() override;
    void ChangesUndone(quint64 since, const std::vector<qint64> *rowids) override;
    void ConnectionClosing() override;
    QString ReopenSql() const override;
    void Reopening() override;
    void Reopened() override;
    bool Editing() const override;

    RecordsetType type = RecordsetType::Table;
    QString name;
    bool updatable = false;
    std::vector<Column> columns;
    QHash<QString, int> columnIndex;      // lower-case name -> position
    QHash<QString, int> columnIndexExact; // name as declared -> position (no case folding needed)

    bool IsOpen() const { return conn_ != nullptr && conn_->IsOpen(); }
    void Close();
    Connection &Conn() const;
    // The connection, once it looked at its watched file at the recordset's first use in a turn of the event loop
    // (each gesture of the user): a file replaced or put back since is opened anew before anything is read.
    Connection &Looked();

    void SetIndex(const QString &indexName);
    QString IndexName() const { return indexName_; }
    void Seek(const QString &comparison, const QVariantList &keys);
    bool noMatch = false;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(int rows);
    // Apply changes made through other paths of this connection; with `positions`, the key list a count or a
    // position reads is built too.
    void Refresh(bool positions = false);
    bool Bof() const;
    bool Eof() const;
    int RecordCount() const; // after Refresh(true)
    int AbsolutePosition() const;
    bool StandsOnRow() const { return HasCurrent(); }
    qint64 CurrentBookmark();
    void SetBookmark(qint64 bookmark);
    qint64 lastModified = -1;

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    int editMode = EditMode::None;

    int FieldIndexOrThrow(const QString &fieldName) const;
    Value Get(int index);
    void Set(int index, const Value &v);
    int FieldType(int index);
    Rows GetRows(int count);

    void Find(const QString &criteria, const QVariantList &params, bool forward, bool fromEnd);
    void Requery();

private:
    RecordsetImpl() = default;
    bool IsTable() const { return type == RecordsetType::Table; }
    // Sync with changes made elsewhere, cancel a pending edit; with `positions`, a table recordset that stands
    // on a row it sought builds its key list (moves, finds).
    void Navigate(bool positions = true);
    void ApplyChanges(); // table and dynaset: bring rows up to date
    void ApplyTableChanges();
    // A table recordset standing on a row it sought: what other paths did to that row since.
    void SettleSought();
    // The key list built and the position found in it, for a table recordset standing on a row it sought.
    void BuildKeys();
    // Seek by the index in the file, without the key list; false when this seek needs the key list.
    bool SeekInFile(const QString &cmp, const Key &key);
    bool KeysOrderInFile() const; // the file's index orders rows as the key list does
    // The first row in `order` of those the condition selects: its rowid and key, the row kept in the cache of
    // rows read.
    std::optional<std::pair<qint64, Key>> FirstInFile(const SeekCondition &condition, const QString &order);
    // The sought row, or the current one, takes `rowid`: its key (and rank among equal keys) read; false when
    // the row is not in the file.
    bool TakeSoughtRow(qint64 rowid);
    int RankInFile(const Key &key, qint64 rowid);
    bool TableEmpty() const;
    // A dynaset's row added through it or found gone, inside a transaction that may yet be undone.
    void MembershipChanged(qint64 rowid);
    // After changes were undone (ChangesUndone): a dynaset holds the rows the file holds again, and a current
    // row deleted in what was undone is current again.
    void UndoneSettle();
    void ReloadTable();
    void RunQuery();
    // The query run anew; a dynaset whose result now comes from another table listens to that one instead.
    void RunQueryAgain();
    int Count() const;
    qint64 RowIdAt(int pos) const;
    int Locate(qint64 rowid) const;
    bool HasCurrent() const;
    void RequireCurrent() const;
    const QVariantList &CurrentValues();
    const QVariantList &KeepRow(qint64 rowid, QVariantList values); // into the cache of rows read
    bool FetchTableRow(qint64 rowid, QVariantList *into);
    bool FetchKey(qint64 rowid, Key *into);
    bool InFile(const QString &table, qint64 rowid); // the table holds the row
    Key KeyFromValues(const QVariantList &rowValues) const;
    KeyPart ToKeyPart(const Value &v) const;
    int UpperBound(const Key &key, qint64 rowid) const;
    void InsertEntry(qint64 rowid, Key key);
    void EraseEntry(int index);
    void SkipDeleted(bool forward);
    void PositionOn(int pos);
    sqlite3_stmt *UpdateStatement(const std::vector<int> &fields);
    sqlite3_stmt *InsertStatement(const TableInfo &info, const std::vector<int> &fields);
    bool SharesBaseFields(); // two columns show the same field of the base table
    bool EvaluateCriteria(sqlite3_stmt *stmt, int pos, int firstColumnParam);
    // A table recordset's columns and key from the table's definition.
    void TakeDefinition(const TableInfo &info);
    // After the connection opened a replaced file anew: the query run again on it, the position found again.
    void RequeryReopened();
    void Relocate();
    // An edit begun on a file that was replaced since raises FileReplaced.
    void EditLostCheck();

    std::shared_ptr<Connection> conn_;

    // Table recordsets.
    QString table_; // table name as stored
    std::vector<FieldDef> tableFields_;
    int counterField_ = -1;
    QString indexName_;          // the code's name ("UnitsFrom")
    QString indexSqlName_;       // its name in the file ("Conversions.UnitsFrom")
    std::vector<int> keyFields_; // positions of the index columns
    struct Entry {
        qint64 rowid;
        Key key;
    };
    std::vector<Entry> entries_;
    bool reloadNeeded_ = false;
    bool indexUnique_ = false;
    // The key list is built at the first use that needs it; until then the position is held by the row.
    //  - Opened: nothing read yet, curRowid_ is the first row by rowid (pos_ 0, or -1 for an empty table);
    //    any use but setting the index or a seek builds the key list.
    //  - Sought: a seek found curRowid_ (with its key curKey_ and curRank_, its place among rows of an equal
    //    key) or nothing (curRowid_ -1: EOF), or the row is deleted since (currentDeleted_); seeks, reads,
    //    edits, bookmarks and EOF/BOF need no key list, moves, counts and finds build it.
    enum class Deferred { None, Opened, Sought } deferred_ = Deferred::None;
    bool indexSetWhileDeferred_ = false;
    Key curKey_;
    int curRank_ = 0;
    bool soughtGone_ = false;   // the sought row was deleted (a change notification)
    bool soughtUnsure_ = false; // the sought row was changed or the table reset: its key is read again
    int seeksInFile_ = 0;
    std::vector<std::pair<Op, qint64>> pending_;
    // Rows read lately, by rowid; dropped when the row changes (change notifications) and, when full, the
    // longest read first.
    static constexpr size_t kRowCacheSize = 2048;
    std::unordered_map<qint64, QVariantList> rowCache_;
    std::deque<qint64> cacheOrder_;
    QString columnNamesSql_; // every column, quoted, in order
    QString selectRowSql_;
    sqlite3_stmt *selectRow_ = nullptr; // the connection's, prepared at the first read

    // Query recordsets.
    QString sql_;
    QVariantList params_;
    QString baseTable_; // table written by an updatable dynaset
    struct QueryRow {
        qint64 rowid = -1;
        PackedRow values;
        bool stale = false;
        bool deleted = false;
    };
    std::vector<QueryRow> rows_;
    QueryRow &CurrentQueryRow(); // up to date (a stale row is read again); 3167 when deleted
    QVariantList currentValues_; // CurrentValues of a query row
    QHash<qint64, int> rowPos_;
    int deletedCount_ = 0;
    // Rows added through the dynaset or found gone inside a transaction, with when (Connection::NewStamp): a
    // rollback of a level begun before may have taken them out again or brought them back.
    struct Membership {
        qint64 rowid = -1;
        quint64 at = 0;
    };
    std::vector<Membership> membershipChanges_;
    quint64 queriedAt_ = 0; // its rows were selected inside a transaction then (0: outside any)
    bool hasRowid_ = false;

    // Where the recordset stood when its connection opened a replaced file anew, to be found again on the new
    // file: a table recordset's row by its key in the current index (the n-th row of that key), a query's by
    // its values. The row that followed a deleted current row is found again in its place.
    struct Relocation {
        enum class At { Bof, Eof, Row, AfterDeleted } at = At::Bof;
        Key key;
        int rank = 0;
        QVariantList values;
        int position = -1;
    };
    std::optional<Relocation> relocation_;
    quint64 undoneSince_ = 0;    // the earliest start of a level undone since the last use (0: none)
    QStringList reopenKeyNames_; // the current index's fields, by name
    bool requeryNeeded_ = false; // a query recordset whose connection opened a replaced file anew
    bool editLost_ = false;      // the edit under way was begun on the replaced file

    // Position: -1 BOF, 0..n-1 a row, n EOF. After Delete, currentDeleted_ and pos_ is the next row.
    int pos_ = -1;
    bool currentDeleted_ = false;
    quint64 currentDeletedAt_ = 0; // when it was found deleted (Connection::NewStamp); 0: in a file left
    qint64 curRowid_ = -1;

    // Edit buffer.
    qint64 editRowid_ = -1;
    QVariantList editValues_;
    std::vector<bool> dirty_;
    QHash<QByteArray, sqlite3_stmt *> updateStatements_; // the connection's, by the fields written
    QHash<QByteArray, sqlite3_stmt *> insertStatements_;
    std::vector<int> lastUpdateFields_;
    sqlite3_stmt *lastUpdate_ = nullptr;
    int sharedBaseFields_ = -1; // unknown until the first update
};

} // namespace dao::detail

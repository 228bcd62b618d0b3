#pragma once
// A recordset: rows of a table or of an SQL query, one current row at a time.
//
// Kinds (RecordsetType):
//  - Table: a whole table, live. Ordered by the current index (SetIndex) or, without one, by insertion.
//    Seek works here only. Rows added, changed or deleted through any path of the same Database (other
//    recordsets, Execute) or by another connection show up at the next move or seek.
//  - Dynaset: the rows an SQL query selected when it was opened (or last requeried), in the query's order.
//    Updatable when every column comes from one table; writes go to that table. Rows changed elsewhere
//    show their new values; rows deleted elsewhere read as deleted (3167); new rows from elsewhere appear
//    after Requery. AddNew appends the new row at the end.
//  - Snapshot: a read-only copy taken at open (and at Requery).
//
// Position: BOF (before the first row), a current row, or EOF (after the last). An empty recordset is at
// BOF and EOF at once. After Delete there is no current row until a move: MoveNext then goes to the row
// that followed the deleted one. A failed Seek or Find leaves NoMatch() true; a failed Seek leaves no
// current row (EOF), a failed Find keeps the row the search started from. Reading or writing a field with
// no current row raises 3021. The position is state: code that positions a shared recordset leaves it
// there for later readers.
//
// Text: comparisons in Seek, index order and Find ignore case ("rpm" finds "RPM"); a value read back is
// exactly as stored, so code comparing texts itself compares exactly. Equal index keys keep insertion order.
// Writes: text is cut to the column's declared width; a single column stores a 32-bit float; SHORT is
// 16-bit and LONG 32-bit (outside the range: 6 "Overflow"); text into a number column is read under the
// user's locale (see Value.h), blank text stores Null, other text raises 13 "Type mismatch". A yes/no
// column stores -1 for yes and 0 for no (read back as bool); in SQL compare it with "<> 0" or "= -1" or a
// bound bool, never with the literal TRUE (which is 1).
#include "platform/dao/Types.h"
#include "platform/dao/Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace dao {

enum class RecordsetType;
class Database;
class Recordset;
namespace detail {
class RecordsetImpl;
}

// Edit state of a recordset.
namespace EditMode {
constexpr int None = 0;
constexpr int InProgress = 1; // after Edit
constexpr int Add = 2;        // after AddNew
} // namespace EditMode

// A field of a recordset: its definition and the current row's value. Cheap to copy; valid while the
// recordset is open. Fields("name") matches names without regard to case (3265 when absent).
class Field {
public:
    QString Name() const;
    int Type() const;       // FieldType code; expression columns of a query report by their value
    int Size() const;       // declared text width; 0 for other kinds
    int Attributes() const; // FieldAttribute bits
    int OrdinalPosition() const;
    dao::Value Value() const;           // the current row's value (or the pending edit); 3021 without a row
    void SetValue(const dao::Value &v); // only between Edit/AddNew and Update
    bool IsNull() const { return !Value().isValid(); }

private:
    friend class Recordset;
    Field(Recordset *rs, int index) : rs_(rs), index_(index) {}
    Recordset *rs_;
    int index_;
};

// A block of rows read by GetRows: Data[row][field].
struct Rows {
    QStringList FieldNames;
    QList<QVariantList> Data;
    int RowCount() const { return Data.size(); }
    const dao::Value &At(int field, int row) const { return Data.at(row).at(field); }
};

class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    RecordsetType Type() const;
    QString Name() const;            // the table name or the SQL text
    dao::Database &Database() const; // the database it was opened on (3420 once closed)
    bool IsOpen() const;
    bool Updatable() const;
    void Close(); // idempotent; an edit in progress is cancelled

    // --- index and seek (table recordsets) ---------------------------------------------------
    // Index names are those of the schema without the "Table." prefix; "Primary" and "PrimaryKey"
    // name the same primary-key index. Setting an index keeps the current row. 3265 when absent.
    void SetIndex(const QString &name);
    QString Index() const;
    // comparison: "=", ">=", ">", "<=", "<". "=", ">=", ">" land on the first matching row in index
    // order, "<=", "<" on the last. Fewer keys than index columns compare the leading columns.
    void Seek(const QString &comparison, const QVariantList &keys);
    bool NoMatch() const;

    // --- moving --------------------------------------------------------------------------------
    void MoveFirst();
    void MoveLast();
    void MoveNext();     // at EOF: 3021
    void MovePrevious(); // at BOF: 3021
    void Move(int rows);
    bool Bof() const;
    bool Eof() const;
    int RecordCount() const;      // the full count (table rows, or rows of the query)
    int AbsolutePosition() const; // 0-based index of the current row; -1 without one
    // A current row: not BOF or EOF, not deleted. AbsolutePosition() >= 0 without the position, which a
    // table recordset standing on a row it sought has to read its whole index for.
    bool StandsOnRow() const;

    // Bookmarks identify rows of this recordset (for table recordsets and dynasets: the row itself).
    qint64 Bookmark() const;           // 3021 without a current row
    void SetBookmark(qint64 bookmark); // 3167 when that row is gone
    qint64 LastModified() const;       // the row last added or changed through this recordset; -1 if none

    // --- editing ---------------------------------------------------------------------------------
    void AddNew(); // COUNTER columns are numbered at Update when left unset
    void Edit();   // 3021 without a current row
    void Update(); // 3020 without Edit/AddNew; 3022 on a duplicate unique key.
                   // The current row stays where it was (after AddNew too).
    void CancelUpdate();
    void Delete(); // no current row afterwards (see above)
    int EditMode() const;

    // --- reading -----------------------------------------------------------------------------------
    int FieldCount() const;
    QStringList FieldNames() const;
    int FieldIndex(const QString &name) const; // -1 when absent (case-insensitive)
    Field Fields(const QString &name);         // 3265 when absent
    Field Fields(int index);
    dao::Value Get(const QString &name) const; // = Fields(name).Value()
    dao::Value Get(int index) const;
    void Set(const QString &name, const dao::Value &v); // = Fields(name).SetValue(v)
    void Set(int index, const dao::Value &v);
    // Up to `count` rows from the current one; the position moves past them (EOF when all were read).
    Rows GetRows(int count);

    // --- finding (dynasets and snapshots; table recordsets too) ------------------------------------
    // `criteria` is an SQL condition over the recordset's fields ("SystemID = 12",
    // "UnitsFrom = 'N-m       '"); values from outside go in `params` (?), or through QuoteText.
    // Texts compare without regard to case.
    void FindFirst(const QString &criteria, const QVariantList &params = {});
    void FindLast(const QString &criteria, const QVariantList &params = {});
    void FindNext(const QString &criteria, const QVariantList &params = {});
    void FindPrevious(const QString &criteria, const QVariantList &params = {});

    // Runs the query again (dynaset, snapshot) or re-reads the table; moves to the first row.
    void Requery();

private:
    friend class Database;
    friend class Field;
    explicit Recordset(std::unique_ptr<detail::RecordsetImpl> impl);
    std::unique_ptr<detail::RecordsetImpl> impl_;
    dao::Database *database_ = nullptr;
};

} // namespace dao

#pragma once
// Table, field and index definitions as the schema code sees them, with the classic type codes.
// Declared column types in the schema files use the words of the second column; the layer reads them back
// and reports the code of the third. ALTER TABLE ... ADD COLUMN also accepts the other words listed.
//   BIT 1 | BYTE 2 | SHORT 3 | LONG 4 | COUNTER 4 + AutoIncrement | CURRENCY 5 | SINGLE 6 | DOUBLE 7 |
//   DATETIME 8 | TEXT(n) 10 | LONGBINARY 11 | MEMO 12
//   also: INTEGER = LONG, TEXT alone = TEXT(255), YESNO/LOGICAL = BIT, FLOAT = DOUBLE, REAL = SINGLE
#include <QList>
#include <QString>
#include <QStringList>

namespace dao {

namespace FieldType {
constexpr int Boolean = 1;
constexpr int Byte = 2;
constexpr int Integer = 3; // 16-bit
constexpr int Long = 4;    // 32-bit
constexpr int Currency = 5;
constexpr int Single = 6;
constexpr int Double = 7;
constexpr int Date = 8;
constexpr int Text = 10;
constexpr int LongBinary = 11;
constexpr int Memo = 12;

// Whether a field of the type holds a number (a yes/no, date or text does not).
bool IsNumberType(int type);
} // namespace FieldType

namespace FieldAttribute {
constexpr int AutoIncrement = 16; // numbered by the table on AddNew (COUNTER)
} // namespace FieldAttribute

struct FieldDef {
    QString Name;
    int Type = FieldType::Text;
    int Size = 0;                 // declared width of text fields (1..255); 0 for other kinds
    int Attributes = 0;           // FieldAttribute bits
    bool AllowZeroLength = false; // recorded only; empty texts are always accepted
    int OrdinalPosition = 0;      // 0-based position in the table

    // Declared type text used in DDL: "TEXT(20)", "SINGLE", "COUNTER" ...
    QString DeclaredType() const;
};

struct IndexDef {
    QString Name; // the name code uses ("UnitsFrom"), without the "Table." prefix
    QStringList Fields;
    bool Unique = false;
    bool Primary = false; // the index named "Primary" or "PrimaryKey" that is unique
};

struct TableDef {
    QString Name;
    QList<FieldDef> Fields;
    QList<IndexDef> Indexes;

    // Case-insensitive lookups; nullptr when absent.
    const FieldDef *Field(const QString &name) const;
    const IndexDef *Index(const QString &name) const;
};

// Parses a declared type ("TEXT(20)", "single", "INTEGER", "Text" ...) into type, size and attributes.
// Returns false for a word the layer does not know.
bool ParseDeclaredType(const QString &declared, FieldDef *into);

} // namespace dao

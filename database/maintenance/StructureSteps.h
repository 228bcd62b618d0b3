#pragma once
// The building blocks of the structure check: field additions listed as data, text width changes
// through a temporary field, and the tables an older catalog may lack.
#include "platform/dao/DaoError.h"

#include <QString>
#include <QStringList>

#include <span>

namespace dao {
class Database;
struct TableDef;
} // namespace dao

namespace database::detail {

// What no step of the check can make again in a file: the file holds none of the program's core tables (it is
// not ours), or it lost one of them, or a table lost its key column. The check writes nothing into the file
// and tells the user plainly which it is.
class StructureDamage : public dao::DaoError {
public:
    enum class Kind { NotOurs, TableMissing, KeyColumnMissing };
    StructureDamage(Kind kind, const QString &file, const QStringList &tables = QStringList(),
                    const QString &column = QString());
    Kind What() const { return kind_; }
    const QString &File() const { return file_; }
    const QStringList &Tables() const { return tables_; } // the missing ones, or the one that lacks its column
    const QString &Column() const { return column_; }

private:
    Kind kind_;
    QString file_;
    QStringList tables_;
    QString column_;
};

struct FieldAddition {
    const char *table;
    const char *field;
    const char *typeWord;             // "SINGLE", "TEXT", "BIT", "INTEGER"
    int size = 0;                     // text width; 0 for the other kinds
    bool testedFirst = false;         // FieldExists is asked before FieldAdd
    const char *zeroLength = nullptr; // then this field of the table accepts zero-length text
};

// Makes the additions in order; no at the first FieldAdd or SetAllowZeroLength that fails (the helper
// has reported it).
bool AddFields(dao::Database &db, std::span<const FieldAddition> additions);

// Lets a text field accept zero-length text (through SetAllowZeroLength, unless it already does); no
// when the helper failed (it has reported it).
bool AllowZeroLength(dao::Database &db, const char *table, const char *field);

// A text field brought to its present width: copied into a temporary field, re-created at the end
// of the table at the new width, copied back. `copyOut` and `copyBack` are the two copy statements.
struct WidthChange {
    const char *table;
    const char *field;
    int presentWidth;
    const char *tempField;
    int tempWidth;
    const char *copyOut;
    const char *copyBack;
};

enum class WidthResult { Unchanged, Changed, Failed };

// Runs the change when the declared width differs from the present one. Each run is one transaction,
// so a failure leaves the field as it was. A change an earlier program cut off (values left in the
// temporary field) is finished. Raises 3265 when neither the field nor its temporary field exists.
WidthResult ChangeWidth(dao::Database &db, const WidthChange &change);

// The tables the catalog stage creates when they are missing.
dao::TableDef ActuatorsTable();
dao::TableDef SlidesTable();
dao::TableDef AltTempCurvesTable();

// Brings `db` to every table, column and index `schemaScript` (the program's own schema) gives it: a missing
// table is created with its indexes, a missing column added with its type and width, a missing index
// created (without uniqueness when the rows already hold a key twice: the rows stay, and lookups work).
// No when an addition failed (the helper has reported it). A missing key column cannot be added: it raises
// StructureDamage naming the table, the column and the file. A missing script (an incomplete program folder)
// raises 3024 naming it. The layer's own tables (qv_...) are left to the layer. The tables it made are added
// to `made` when given.
bool SchemaStructureAdd(dao::Database &db, const QString &schemaScript, QStringList *made = nullptr);

// Makes the tables of `schemaScript` that `db` lacks, as SchemaStructureAdd makes them (for the steps that
// add columns to them before it runs). The tables it made are added to `made` when given.
void SchemaTablesAdd(dao::Database &db, const QString &schemaScript, QStringList *made = nullptr);

// The projects stage on the open projects database: yes when it ran to its end, no after a stop.
bool ProjectsStructureCheck(dao::Database &mech);

} // namespace database::detail

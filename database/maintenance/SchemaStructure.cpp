// The last step of each stage of the structure check: every table, column and index the program's own
// schema gives is in the file. A table or index taken out (by another tool, by hand) is made again, so that
// the lookups by it work; a column that can be added (a plain value column) is added with the schema's type
// and width; a key column cannot be, and is named with its file instead, because every save into that table
// would fail.
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Types.h"
#include "database/RecordHelpers.h"
#include "database/maintenance/StructureSteps.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

namespace database::detail {
namespace {

// The tables a schema script creates, read from a file built from it once per run of the program.
const QList<dao::TableDef> &SchemaTables(const QString &script)
{
    static QHash<QString, QList<dao::TableDef>> built;
    const auto found = built.constFind(script);
    if (found != built.constEnd())
        return *found;
    QList<dao::TableDef> tables;
    QTemporaryDir folder;
    if (folder.isValid()) {
        const QString path = folder.filePath(QStringLiteral("schema.mdb"));
        dao::Database::Create(path, {script});
        const auto db = dao::Database::Open(path, dao::OpenMode::Shared, true);
        for (const QString &name : db->TableNames())
            if (!name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
                tables << db->TableDefinition(name);
        db->Close();
    }
    return *built.insert(script, tables);
}

bool IsKey(const dao::TableDef &table, const dao::FieldDef &field)
{
    if (field.Attributes & dao::FieldAttribute::AutoIncrement)
        return true;
    for (const dao::IndexDef &index : table.Indexes)
        if (index.Fields.contains(field.Name, Qt::CaseInsensitive))
            return true;
    return false;
}

bool IsPrimaryName(const QString &name)
{
    return name.compare(QLatin1String("Primary"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0;
}

bool HasIndex(const dao::TableDef &table, const QString &name)
{
    for (const dao::IndexDef &index : table.Indexes)
        if (index.Name.compare(name, Qt::CaseInsensitive) == 0 || (IsPrimaryName(index.Name) && IsPrimaryName(name)))
            return true;
    return false;
}

QString QuotedList(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &f : fields)
        quoted << dao::QuoteName(f);
    return quoted.join(QLatin1String(", "));
}

// Whether two rows hold the same key (rows with a Null in it never clash, as in a unique index).
bool KeyHeldTwice(dao::Database &db, const QString &table, const QStringList &fields)
{
    QStringList notNull;
    for (const QString &f : fields)
        notNull << dao::QuoteName(f) + QLatin1String(" IS NOT NULL");
    auto rs = db.OpenRecordset(
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 GROUP BY %3 HAVING count(*) > 1 LIMIT 1")
            .arg(dao::QuoteName(table), notNull.join(QLatin1String(" AND ")), QuotedList(fields)),
        dao::RecordsetType::Snapshot);
    return !(rs->Bof() && rs->Eof());
}

void IndexCreate(dao::Database &db, const QString &table, const dao::IndexDef &index)
{
    const bool unique = (index.Unique || index.Primary) && !KeyHeldTwice(db, table, index.Fields);
    db.Execute(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                   .arg(unique ? QStringLiteral("UNIQUE ") : QString(),
                        dao::QuoteName(table + QLatin1Char('.') + index.Name), dao::QuoteName(table),
                        QuotedList(index.Fields)));
}

// The schema's tables, once the script is known to be there.
const QList<dao::TableDef> &WantedTables(dao::Database &db, const QString &schemaScript)
{
    if (!QFileInfo::exists(schemaScript))
        dao::Raise(dao::Err::FileNotFound,
                   QStringLiteral("The program folder is incomplete: the file '%1' is missing, so the structure of "
                                  "'%2' cannot be checked. Install the program again.")
                       .arg(QDir::toNativeSeparators(schemaScript), QDir::toNativeSeparators(db.Name())));
    return SchemaTables(schemaScript);
}

bool IsLayersOwn(const dao::TableDef &table)
{
    return table.Name.startsWith(QLatin1String("qv_"), Qt::CaseInsensitive);
}

} // namespace

void SchemaTablesAdd(dao::Database &db, const QString &schemaScript, QStringList *made)
{
    for (const dao::TableDef &wanted : WantedTables(db, schemaScript)) {
        if (IsLayersOwn(wanted) || db.HasTable(wanted.Name))
            continue;
        db.CreateTable(wanted);
        if (made)
            *made << wanted.Name;
    }
}

bool SchemaStructureAdd(dao::Database &db, const QString &schemaScript, QStringList *made)
{
    SchemaTablesAdd(db, schemaScript, made);
    for (const dao::TableDef &wanted : WantedTables(db, schemaScript)) {
        if (IsLayersOwn(wanted))
            continue;
        const dao::TableDef present = db.TableDefinition(wanted.Name);
        for (const dao::FieldDef &field : wanted.Fields) {
            if (present.Field(field.Name))
                continue;
            if (IsKey(wanted, field))
                throw StructureDamage(StructureDamage::Kind::KeyColumnMissing, db.Name(), {wanted.Name}, field.Name);
            if (!database::FieldAdd(db, wanted.Name, field.Name, field.DeclaredType(), QVariant()))
                return false;
            if (field.AllowZeroLength && !database::SetAllowZeroLength(db, wanted.Name, field.Name, true))
                return false;
        }
        for (const dao::IndexDef &index : wanted.Indexes)
            if (!HasIndex(present, index.Name))
                IndexCreate(db, present.Name, index);
    }
    return true;
}

} // namespace database::detail

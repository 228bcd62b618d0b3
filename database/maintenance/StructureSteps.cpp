#include "database/maintenance/StructureSteps.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Transaction.h"
#include "database/RecordHelpers.h"

#include <QDir>

#include <algorithm>

namespace database::detail {
namespace {

QString Text(const char *s) { return QString::fromLatin1(s); }

bool Add(dao::Database &db, const char *table, const char *field, const char *typeWord, int size)
{
    return database::FieldAdd(db, Text(table), Text(field), Text(typeWord), size > 0 ? QVariant(size) : QVariant());
}

// The second half of a change: the field back at its present width, the values copied back from the
// temporary field, the temporary field gone.
bool CopyBack(dao::Database &db, const WidthChange &c)
{
    if (!Add(db, c.table, c.field, "TEXT", c.presentWidth))
        return false;
    db.Execute(Text(c.copyBack));
    return database::FieldRemove(db, Text(c.table), Text(c.tempField));
}

// The English description of the error, for the log; the user is told in the program's language.
QString DamageDescription(StructureDamage::Kind kind, const QString &file, const QStringList &tables,
                          const QString &column)
{
    switch (kind) {
    case StructureDamage::Kind::NotOurs:
        return QStringLiteral("The file '%1' is not a database of this program: it has none of its tables. It has not "
                              "been changed.")
            .arg(file);
    case StructureDamage::Kind::TableMissing:
        return QStringLiteral("The database '%1' is damaged: it has no table '%2'. It has not been changed.")
            .arg(file, tables.join(QStringLiteral("', '")));
    case StructureDamage::Kind::KeyColumnMissing: break;
    }
    return QStringLiteral("The table '%1' in '%2' lacks its key column '%3', which cannot be added. The file has not "
                          "been changed; restore it from a backup.")
        .arg(tables.value(0), file, column);
}

} // namespace

StructureDamage::StructureDamage(Kind kind, const QString &file, const QStringList &tables, const QString &column)
    : dao::DaoError(kind == Kind::KeyColumnMissing ? dao::Err::ItemNotFound : dao::Err::TableNotFound,
                    DamageDescription(kind, QDir::toNativeSeparators(file), tables, column)),
      kind_(kind), file_(file), tables_(tables), column_(column)
{}

bool AllowZeroLength(dao::Database &db, const char *table, const char *field)
{
    // Recording a flag that is already recorded would only rewrite the file at every opening.
    const dao::TableDef def = db.TableDefinition(Text(table));
    if (const dao::FieldDef *f = def.Field(Text(field)); f && f->AllowZeroLength)
        return true;
    return database::SetAllowZeroLength(db, Text(table), Text(field), true);
}

bool AddFields(dao::Database &db, std::span<const FieldAddition> additions)
{
    for (const FieldAddition &a : additions) {
        const bool present = a.testedFirst && database::FieldExists(db, Text(a.table), Text(a.field));
        if (!present && !Add(db, a.table, a.field, a.typeWord, a.size))
            return false;
        if (a.zeroLength && !AllowZeroLength(db, a.table, a.zeroLength))
            return false;
    }
    return true;
}

WidthResult ChangeWidth(dao::Database &db, const WidthChange &c)
{
    const dao::TableDef table = db.TableDefinition(Text(c.table));
    const dao::FieldDef *field = table.Field(Text(c.field));
    const bool leftover = table.Field(Text(c.tempField)) != nullptr;
    if (!field && !leftover)
        dao::Raise(
            dao::Err::ItemNotFound,
            QStringLiteral("Item not found in this collection: field '%1' of '%2'.").arg(Text(c.field), Text(c.table)));
    const bool differs = field && field->Size != c.presentWidth;
    if (!differs && !leftover)
        return WidthResult::Unchanged;

    dao::Transaction transaction(db);
    if (differs) {
        // The temporary field holds every value whole, whatever width the field had.
        const int tempWidth = std::max(c.tempWidth, field->Size);
        if (!Add(db, c.table, c.tempField, "TEXT", tempWidth))
            return WidthResult::Failed;
        db.Execute(Text(c.copyOut));
        if (!database::FieldRemove(db, Text(c.table), Text(c.field)))
            return WidthResult::Failed;
    }
    // Without `differs`, an earlier run stopped after removing the field (or after adding it back):
    // the values are in the temporary field, and copying them back finishes that change.
    if (!CopyBack(db, c))
        return WidthResult::Failed;
    transaction.Commit();
    return WidthResult::Changed;
}

} // namespace database::detail

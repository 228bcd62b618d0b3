/*
 * Duplicates rows by reading them from a snapshot and adding them through a second recordset on
 * the same table. The counter column is found in the table definition, left out of the copy and
 * read back from each new row.
 */
#include "shell/projects/RowCopy.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Sql.h"
#include "platform/dao/Types.h"

namespace shell {

QString CounterColumn(dao::Database &db, const QString &table)
{
    for (const dao::FieldDef &field : db.TableDefinition(table).Fields) {
        if (field.Attributes & dao::FieldAttribute::AutoIncrement)
            return field.Name;
    }
    return {};
}

std::vector<std::int32_t> RowsCopy(dao::Database &db, const QString &table, const QString &whereColumn,
                                   const dao::Value &whereValue, const QVariantMap &overrides)
{
    const QString counter = CounterColumn(db, table);
    auto source = db.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid")
                                       .arg(dao::QuoteName(table), dao::QuoteName(whereColumn)),
                                   dao::RecordsetType::Snapshot, {whereValue});
    const QStringList names = source->FieldNames();
    auto target = db.OpenRecordset(table);
    std::vector<std::int32_t> added;
    for (; !source->Eof(); source->MoveNext()) {
        target->AddNew();
        for (int i = 0; i < names.size(); ++i) {
            // Without a counter the name is empty and matches no column, so the whole row is
            // copied.
            if (names[i].compare(counter, Qt::CaseInsensitive) == 0)
                continue;
            // This lookup is case-sensitive, unlike the counter test above: a key spelled
            // differently from the recordset's field name leaves the source value in place.
            const auto it = overrides.constFind(names[i]);
            target->Set(names[i], it != overrides.constEnd() ? *it : source->Get(i));
        }
        target->Update();
        if (!counter.isEmpty()) {
            // Update does not make the added row current, so the recordset moves to it before its
            // counter is read.
            target->SetBookmark(target->LastModified());
            added.push_back(dao::ToLong(target->Get(counter)));
        }
    }
    return added;
}

} // namespace shell

/*
 * Rewrites stored unit codes in their standard form, record by record, and counts the values that
 * differ. Both catalog tables are worked through inside one transaction with a single commit at
 * the end, so an error in either one leaves before anything is committed.
 */
#include "shell/units/UnitsPad.h"

#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "common/units/UnitCodes.h"
#include "database/Databases.h"

#include <QStringList>

namespace {

int ColumnsStandardize(dao::Database &db, const QString &table, const QStringList &columns)
{
    int changed = 0;
    auto rs = db.OpenRecordset(table);
    for (; !rs->Eof(); rs->MoveNext()) {
        bool editing = false;
        for (const QString &column : columns) {
            const dao::Value value = rs->Get(column);
            if (dao::IsNull(value))
                continue;
            const QString standard = units::StandardizedUnits(value.toString());
            if (standard == value.toString())
                continue;
            // Edit waits for the first column that differs, so a record already in standard form
            // is not written. A record with two changed columns is updated once but adds 2 to the
            // count.
            if (!editing) {
                rs->Edit();
                editing = true;
            }
            rs->Set(column, standard);
            ++changed;
        }
        if (editing)
            rs->Update();
    }
    return changed;
}

} // namespace

int UnitsPad()
{
    dao::Database &catalog = *Databases().dbSystems;
    dao::Transaction tx(catalog);
    const int changed = ColumnsStandardize(catalog, QStringLiteral("UnitTypes"), {QStringLiteral("Unit")}) +
                        ColumnsStandardize(catalog, QStringLiteral("Conversions"),
                                           {QStringLiteral("UnitsFrom"), QStringLiteral("UnitsTo")});
    tx.Commit();
    return changed;
}

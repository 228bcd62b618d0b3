/*
 * Runs the tests' own statements and queries on the catalog database, handing recordsets over to
 * the caller.
 */
#include "CatalogDatabase.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

void CatalogDatabase::Execute(const QString &sql, const QVariantList &params) { Db().Execute(sql, params); }

std::unique_ptr<dao::Recordset> CatalogDatabase::Table(const QString &table, const QString &index)
{
    auto rs = Db().OpenRecordset(table);
    rs->SetIndex(index);
    return rs;
}

std::unique_ptr<dao::Recordset> CatalogDatabase::Snapshot(const QString &sql)
{
    return Db().OpenRecordset(sql, dao::RecordsetType::Snapshot);
}

int CatalogDatabase::Count(const QString &sqlCount, const QVariantList &params)
{
    auto rs = Db().OpenRecordset(sqlCount, dao::RecordsetType::Snapshot, params);
    // Reads the first column of the first row, so the query must yield a row, as COUNT(*) does
    // even without matches.
    return dao::ToLong(rs->Get(0));
}

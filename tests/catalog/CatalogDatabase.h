#pragma once
// A temporary program folder whose catalog holds the unit seed, opened with every shared recordset,
// and small helpers on the catalog database for the tests' own rows and queries.
#include "common/units/UnitTables.h"
#include "database/Databases.h"
#include "fixtures/ProgramFolder.h"

#include <QVariantList>

#include <memory>

class CatalogDatabase {
public:
    dao::Database &Db() { return *Databases().dbSystems; }
    database::SharedDatabases &Shared() { return Databases(); }
    void Execute(const QString &sql, const QVariantList &params = {});
    // A table recordset on table with the index set.
    std::unique_ptr<dao::Recordset> Table(const QString &table, const QString &index);
    // A read-only recordset over the query.
    std::unique_ptr<dao::Recordset> Snapshot(const QString &sql);
    // Number of rows the query counts.
    int Count(const QString &sqlCount, const QVariantList &params = {});

private:
    fixtures::ProgramFolder folder_{fixtures::FolderOptions{.units = true}};
    units::ScopedUnitTableSource unitTables_{units::UnitTableSource{[] { return Databases().tblUnitTypes.get(); },
                                                                    [] { return Databases().tblConversions.get(); }}};
};

/*
 * Finds the part rows a mechanism names and gathers from them the drive train that the linear load
 * models share. PartRow does each lookup by moving the shared table to the row sought, and the
 * pointer it returns is that table itself: the caller doesn't own it, and a later seek in the same
 * table changes what it shows.
 */
#include "mechanisms/loads/LoadRows.h"

#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "engineering/PartInertia.h"
#include "engineering/Reducers.h"

#include <QString>

namespace mechanisms {

dao::Recordset *PartRow(dao::Recordset &mechanism, const char *idField, const std::unique_ptr<dao::Recordset> &table)
{
    const dao::Value id = mechanism.Get(QLatin1String(idField));
    // A Null id leaves the table where it was, without a seek.
    if (dao::IsNull(id) || !table)
        return nullptr;
    table->Seek(QStringLiteral("="), {id});
    return table->NoMatch() ? nullptr : table.get();
}

float PartInertia(dao::Recordset &mechanism, const char *idField, const std::unique_ptr<dao::Recordset> &table)
{
    dao::Recordset *row = PartRow(mechanism, idField, table);
    return row ? engineering::eqnPartInertia(*row, false) : 0.0f;
}

// The ratio and efficiency functions take no row, so `mechanism` must be the current mechanism row
// for them to match the inertias read through it.
DriveTrain DriveTrainRead(dao::Recordset &mechanism)
{
    database::SharedDatabases &d = Databases();
    DriveTrain train;
    // Each ratio is read once, so that a zero input pulley is reported once per calculation.
    train.gr1 = engineering::eqnReducer1Ratio();
    train.gr2 = engineering::eqnReducer2Ratio();
    train.e1 = engineering::eqnReducer1Efficiency();
    train.e2 = engineering::eqnReducer2Efficiency();
    train.es = engineering::eqnScrewEfficiency();
    if (dao::Recordset *reducer = PartRow(mechanism, "Reducer1ID", d.tblReducer1))
        train.jReducer1 = engineering::eqnReducerInertia(*reducer, train.gr1);
    if (dao::Recordset *reducer = PartRow(mechanism, "Reducer2ID", d.tblReducer2))
        train.jReducer2 = engineering::eqnReducerInertia(*reducer, train.gr2);
    train.jCoupling1 = PartInertia(mechanism, "Coupling1ID", d.tblCoupling1);
    train.jCoupling2 = PartInertia(mechanism, "Coupling2ID", d.tblCoupling2);
    train.jLoadCoupling = PartInertia(mechanism, "LoadCouplingID", d.tblCylinders);
    return train;
}

} // namespace mechanisms

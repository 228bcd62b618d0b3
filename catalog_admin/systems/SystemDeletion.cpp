/*
 * Deletes the system on which the shared servo or step recordset stands, along with its curve
 * rows. The deletion takes no identifier, so the recordset must already stand on the right row,
 * which is what SeekSystem is for. Index and position belong to the shared recordset and carry
 * over from one call to the next.
 */
#include "catalog_admin/systems/SystemDeletion.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "database/Databases.h"

#include <QStringList>

namespace catalog_admin {
namespace {

QStringList CurveTables(bool steppers)
{
    if (steppers)
        return {QStringLiteral("StepCurves")};
    return {QStringLiteral("PeakCurves"), QStringLiteral("ContinuousCurves"), QStringLiteral("AltTempCurves")};
}

} // namespace

dao::Recordset &SystemsTable(bool steppers)
{
    database::SharedDatabases &d = Databases();
    return steppers ? *d.tblStepSystems : *d.tblSystems;
}

bool SeekSystem(bool steppers, std::int32_t systemId)
{
    dao::Recordset &systems = SystemsTable(steppers);
    systems.SetIndex(QStringLiteral("Primary"));
    systems.Seek(QStringLiteral("="), {systemId});
    return !systems.NoMatch();
}

void DeleteCurrentSystem(bool steppers, AfterDeletion after)
{
    dao::Recordset &systems = SystemsTable(steppers);
    dao::Database &catalog = *Databases().dbSystems;
    // Read before the deletion, since the curve tables still need the identifier once the row is
    // gone.
    const std::int32_t systemId = dao::ToLong(systems.Get(QStringLiteral("SystemID")));
    {
        dao::Transaction transaction(catalog);
        systems.Delete();
        // Table names are the program's own; the identifier is bound.
        for (const QString &table : CurveTables(steppers))
            catalog.Execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE SystemID = ?"), {systemId});
        transaction.Commit();
    }
    if (systems.RecordCount() == 0)
        return;
    if (after == AfterDeletion::FirstRow) {
        systems.MoveFirst();
        return;
    }
    // With rows 4, 7 and 9, deleting 7 lands on 4. Deleting 4 runs to Bof, and the cursor moves on
    // to 7.
    systems.MovePrevious();
    if (systems.Bof())
        systems.MoveFirst();
}

} // namespace catalog_admin

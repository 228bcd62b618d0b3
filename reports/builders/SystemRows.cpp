/*
 * Reaches a system's catalog row in two ways: as a separate recordset selected by id, or by moving
 * the shared table recordset to it. The `stepper` flag picks the step tables or the ordinary ones
 * throughout.
 */
#include "reports/builders/SystemRows.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "catalog/SavedPosition.h"

namespace reports {
namespace {

dao::Recordset &SystemTable(bool stepper) { return stepper ? *Databases().tblStepSystems : *Databases().tblSystems; }

} // namespace

std::unique_ptr<dao::Recordset> SystemRowOpen(std::int32_t systemId, bool stepper)
{
    const QString sql = stepper ? QStringLiteral("SELECT * FROM StepSystems WHERE SystemID = ?")
                                : QStringLiteral("SELECT * FROM Systems WHERE SystemID = ?");
    return Databases().dbSystems->OpenRecordset(sql, dao::RecordsetType::Dynaset, {systemId});
}

// Leaves the shared recordset on another index and row, so a caller that must not disturb others
// saves the position first.
bool SystemSeek(std::int32_t systemId, bool stepper)
{
    dao::Recordset &systems = SystemTable(stepper);
    systems.SetIndex(QStringLiteral("Primary"));
    systems.Seek(QStringLiteral("="), {systemId});
    return !systems.NoMatch();
}

QString SystemNameOf(std::int32_t systemId, bool stepper)
{
    dao::Recordset &systems = SystemTable(stepper);
    // Has to be taken before the seek, which changes both index and row.
    catalog::SavedPosition position(systems);
    QString name;
    if (SystemSeek(systemId, stepper)) {
        const dao::Value value = systems.Get(QStringLiteral("SystemName"));
        name = dao::IsNull(value) ? QString() : dao::ToText(value);
    }
    position.Restore();
    return name;
}

} // namespace reports

#include "catalog_lookups/ProjectHeaderTexts.h"

#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "database/Databases.h"
#include "database/MechanismProject.h"
#include "database/RecordHelpers.h"
#include "catalog/SavedPosition.h"
#include "catalog_lookups/SystemPresence.h"

namespace catalog_lookups {

QString HeaderProjectName()
{
    // A new mechanism goes into the current project; a saved one names its own.
    if (Flags().NewMechanism)
        return dao::ToText(Databases().tblProjects->Get(QStringLiteral("PROJECTNAME")));
    return database::MechanismProjectName(*Databases().tblLeadScrews);
}

QString HeaderMechanismName() { return dao::ToText(Databases().tblLeadScrews->Get(QStringLiteral("MechName"))); }

QString HeaderSavedSystemName()
{
    database::SharedDatabases &d = Databases();
    const dao::Value systemId = d.tblLeadScrews->Get(QStringLiteral("SelectedSystem"));
    if (dao::IsNull(systemId))
        return QString();
    const bool stepper = dao::ToBool(
        database::NullCheck(d.tblLeadScrews->Fields(QStringLiteral("SavedSystemIsStepper")), false));
    dao::Recordset &systems = stepper ? *d.tblStepSystems : *d.tblSystems;
    // Every window fills its header at activation: the row the shared recordset stood on may have been
    // deleted meanwhile, and the recordset then stays on the row sought.
    catalog::SavedPosition earlier(systems);
    systems.Seek(QStringLiteral("="), {systemId});
    const bool gone = systems.NoMatch();
    const QString name = gone ? QString() : dao::ToText(systems.Get(QStringLiteral("SystemName")));
    earlier.Restore();
    return gone ? GoneSystemLabel(dao::ToLong(systemId), stepper) : name;
}

} // namespace catalog_lookups

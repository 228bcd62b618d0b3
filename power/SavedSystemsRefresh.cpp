// The saved selections of a project evaluated again before power supply sizing reads their figures.
#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "common/texts/Isolated.h"
#include "database/Databases.h"
#include "database/StoredFigures.h"
#include "search/SearchLoop.h"
#include "search/SelectionProfile.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/SearchCriteria.h"
#include "catalog_lookups/CatalogLookups.h"
#include "catalog_lookups/SystemPresence.h"
#include "power/PowerSupplyCalculation.h"
#include "power/ProjectMechanisms.h"

#include <vector>

namespace power {

namespace {

// `gone` gathers the mechanisms whose system is no longer in the catalog.
void RefreshSelection(dao::Recordset &mech, dao::Database &catalog, const texts::Tell &tell,
                      std::vector<catalog_lookups::MechanismSelecting> &gone)
{
    const std::int32_t systemId = dao::ToLong(mech.Get(QStringLiteral("SelectedSystem")));
    auto system = catalog.OpenRecordset(QStringLiteral("SELECT * FROM Systems WHERE SystemID = ?"),
                                        dao::RecordsetType::Dynaset, {systemId});
    if (system->Bof() || system->Eof()) {
        // Deleted from the catalog since it was selected: the axis is listed as not sized, and the user hears
        // why. The mechanism keeps its selection, which its own windows and report name as gone.
        gone.push_back({TextOrEmpty(mech, "MechName"), systemId});
        return;
    }
    const QString mechType = TextOrEmpty(mech, "MechType");
    if (IsSpindleMechType(mechType) || IsActuatorMechType(mechType))
        return;
    // Results not calculated (a part not valid, a figure its rule refuses) size no axis (ListingOf): the user
    // hears which mechanism is left out.
    if (!database::ResultsStand(mech)) {
        texts::Notice notice = texts::TableNotice(3683, 2579, ui::Icon::Exclamation);
        notice.text = notice.text.arg(texts::Isolated(TextOrEmpty(mech, "MechName")));
        tell(notice);
        return;
    }
    // A system selected against a duviri profile since stored not valid (under a warning) or deleted has nothing
    // to be evaluated against: the axis is sized with what its selection stored and by its own deceleration, as the
    // sizing takes any axis without a valid profile, and the user hears why. An axis whose system was selected
    // without a profile is sized by its load, as ever.
    if (search::SelectionLacksItsProfile()) {
        constexpr int kSizedWithoutProfile = 3939;
        tell(search::ProfileNotValid(kSizedWithoutProfile, TextOrEmpty(mech, "MechName")));
        return;
    }
    // A system that cannot be evaluated against the mechanism as it is now (its catalog row damaged since the
    // selection, a mechanism that asks nothing of its motor) keeps the figures stored with the selection, which
    // the sizing reads, as it would without this refresh; the database failing still reaches the caller.
    try {
        if (IsLinearMechType(mechType)) {
            if (const std::optional<texts::Notice> notice = search::LinearSystemProfileRecalculate(systemId, true))
                tell(*notice);
        } else if (FlagOrNo(mech, "logSelectionUsesProfile")) {
            search::ServoComplexCalculate(*system);
            if (const std::optional<texts::Notice> notice = search::ServoSystemProfileRecalculate(systemId))
                tell(*notice);
        } else {
            if (const std::optional<texts::Notice> notice = search::ServoSimpleCalculate(*system).notice)
                tell(*notice);
        }
    } catch (const errors::AppError &error) {
        if (!search::IsRowFailure(error))
            throw;
    }
}

} // namespace

void SavedSystemsRefresh(std::int32_t projectId, const texts::Tell &tell)
{
    if (!Databases().dbSystems || !Databases().dbMech)
        throw errors::AppError(91, QStringLiteral("Object variable or With block variable not set"));
    dao::Database &catalog = *Databases().dbSystems;
    // Every axis in one transaction per file: one write to disk for the whole project instead of one per
    // axis, and a failure leaves no axis half refreshed.
    dao::Transaction mechanisms(*Databases().dbMech);
    dao::Transaction systems(catalog);
    // The axes whose systems are no longer in the catalog are told in one box, every one named.
    std::vector<catalog_lookups::MechanismSelecting> gone;
    ForEachProjectMechanism(projectId, [&](dao::Recordset &mech) {
        if (!search::HasSelectedSystem(mech) || FlagOrNo(mech, "SavedSystemIsStepper"))
            return;
        RefreshSelection(mech, catalog, tell, gone);
    });
    systems.Commit();
    mechanisms.Commit();
    if (!gone.empty())
        tell(catalog_lookups::MechanismsSystemsGone(gone, false));
}

} // namespace power

#pragma once
// The texts of the project header strip (ProjectHeader.h): the project, the mechanism and the system saved with
// it, each read by its id in a statement of its own. The shared recordsets are neither read nor moved: a window
// that shows a mechanism reads what it shows by the mechanism's id, wherever other windows left them.
#include "platform/dao/Value.h"

#include <QString>

#include <cstdint>

namespace catalog_lookups {

struct HeaderTexts {
    QString project;
    QString mechanism;
    QString system;
};

// The header of the stored mechanism `mechId`: the name of its own project (none when it was saved without one
// or that project is gone), its name, and the name of its selected system (SelectedSystemName). All empty when
// the mechanism's row is gone. Errors of the database pass to the caller.
HeaderTexts StoredMechanismHeader(std::int32_t mechId);

// The header of a new mechanism, which goes into the project `projectId` (0: none): that project's name only,
// empty when the project is gone.
HeaderTexts NewMechanismHeader(std::int32_t projectId);

// The name of the system a mechanism row selected, from its SelectedSystem and SavedSystemIsStepper: the row's
// SystemName in StepSystems or Systems. A system no longer in the catalog is named as GoneSystemLabel names it
// (SystemPresence.h). The empty text when none is selected (Null or -1), or its row is gone and the catalog keeps
// no name of it.
QString SelectedSystemName(const dao::Value &selected, const dao::Value &stepper);

} // namespace catalog_lookups

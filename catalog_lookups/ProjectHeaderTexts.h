#pragma once
// The texts of the project header strip (ProjectHeader.h), read from the current rows of tblProjects and
// tblLeadScrews. Each raises to the caller (no current row, a database error).
#include <QString>

namespace catalog_lookups {

// PROJECTNAME of the current mechanism's own project (none when it was saved without one); while a new
// mechanism is being made, of the current project row, which it goes into.
QString HeaderProjectName();

// MechName of the current mechanism row.
QString HeaderMechanismName();

// The name of the system saved with the current mechanism: its SelectedSystem in tblStepSystems when
// SavedSystemIsStepper is set, in tblSystems otherwise, whose earlier row is kept. A system no longer in the
// catalog is named as GoneSystemLabel names it (SystemPresence.h). The empty text when no system is saved, or
// its row is gone and the catalog keeps no name of it.
QString HeaderSavedSystemName();

} // namespace catalog_lookups

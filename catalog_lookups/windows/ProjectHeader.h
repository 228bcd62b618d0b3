#pragma once
// The header strip of the mechanism, profile, results and details windows: picture 184, the project
// name, the mechanism name and the name of the system saved with the mechanism.
#include "catalog_lookups/ProjectHeaderTexts.h"

class QWidget;

namespace catalog_lookups {

// Fills the controls imgProjectHeader, lblProjectName, lblMechName and lblSelectedSystem of `window` with
// `shown`; a line without a text shows no grey box. Traps nothing: a missing control raises to the calling window.
void ProjectHeaderFill(QWidget *window, const HeaderTexts &shown);

} // namespace catalog_lookups

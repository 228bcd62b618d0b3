#pragma once
// The header strip of the mechanism, profile, results and details windows: picture 184, the project
// name, the mechanism name and the name of the system saved with the mechanism.
class QWidget;

namespace catalog_lookups {

// Fills the controls imgProjectHeader, lblProjectName, lblMechName and lblSelectedSystem of `window`
// with the texts of ProjectHeaderTexts.h (mechanism and system labels empty for a new, unsaved
// mechanism). Lets pending window events run twice. Traps nothing: a missing control, an empty name
// field or a database error raises to the calling window.
void ProjectHeaderFill(QWidget *window);

} // namespace catalog_lookups

#pragma once
// The header strip of the mechanism, profile, results and details windows: the header picture with the
// project, mechanism and saved-system labels over it, laid out so that long names keep their room.
// catalog_lookups::ProjectHeaderFill (ProjectHeader.h) fills it.
class QWidget;

namespace catalog_lookups {

// A new strip, child of `window`, holding imgProjectHeader, lblProjectName, lblMechName and
// lblSelectedSystem; the caller puts it at the top of its layout.
QWidget *ProjectHeaderStrip(QWidget *window);

} // namespace catalog_lookups

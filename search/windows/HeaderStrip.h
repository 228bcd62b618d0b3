#pragma once
// The header strip of the results and details windows: the header picture with the project, mechanism and
// saved-system labels over it (filled by mdlCode::ProjectHeaderFill).
class QWidget;

namespace SizingWindows {

QWidget *HeaderStrip(QWidget *window);

} // namespace SizingWindows

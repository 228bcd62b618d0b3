#pragma once

namespace catalog_admin {

// Registers the catalog browser "frmSystemList" and the system definition windows "frmDefineSystem",
// "frmStepDefineSystem", "frmDefineActuatorSystem", "frmDefineRodlessActuatorSystem" and
// "frmDefineSlideSystem" with the window registry.
void RegisterSystemWindows();

} // namespace catalog_admin

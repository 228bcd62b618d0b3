#pragma once

namespace profile {

// Registers the profile editor's windows ("frmTriangleProfile") with the window registry.
void RegisterProfileWindows();

} // namespace profile

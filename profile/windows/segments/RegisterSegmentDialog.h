#pragma once

namespace profile {

// Registers the block dialog "frmTriangleSegments" with the window registry.
void RegisterSegmentDialog();

} // namespace profile

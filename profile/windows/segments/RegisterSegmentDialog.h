#pragma once
// Registers the block dialog "frmTriangleSegments" with the window registry.
void RegisterSegmentDialog();

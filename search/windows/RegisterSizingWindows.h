#pragma once

// Registers the sizing windows: "frmSearch", "frmSelectionCriteria", "frmSearchResults", "frmSearchDetails".
void RegisterSizingWindows();

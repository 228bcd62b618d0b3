#pragma once

namespace search {

// Registers the sizing windows: "frmSearch", "frmActuatorSearch", "frmSelectionCriteria", "frmSearchResults", "frmSearchDetails", and the results
// windows of the other product kinds: "frmGearmotorSearchResults", "frmStepSearchResults",
// "frmLinearSearchResults", "frmActuatorSearchResults".
void RegisterSizingWindows();

} // namespace search

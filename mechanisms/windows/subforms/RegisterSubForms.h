#pragma once
// Registers the simple part windows and the reducers chooser by name: "frmLeadScrewScrew",
// "frmLeadScrewSlide", "frmLeadScrewPart", "frmLeadScrewForces", "frmLeadScrewReducers", "frmSlideRack",
// "frmPartConveyor".
void RegisterSubForms();

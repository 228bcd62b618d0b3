#pragma once
// Registers the output windows (frmLsOutputs, frmRackOutput, frmConveyorOutputs), the input summaries
// (frmLeadScrewSummary, frmRackSummary, frmConveyorSummary) and frmCouplingSummary by name.
void RegisterSummaryWindows();

#pragma once
// The report setup dialog as the report commands use it; the run's state it fills is in ReportSetup.h.
class QWidget;

namespace reports {

// Shows the report setup dialog modally: true when the user pressed Print (the Prepared texts are then
// in ReportSetup() and the Prepared-for texts stored with the current project), false when cancelled
// or when the dialog could not load.
bool ReportSetupConfirm(QWidget *parent);

// Registers "frmReportSetup" with the window registry.
void RegisterReportWindows();

} // namespace reports

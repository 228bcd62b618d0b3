#pragma once
// The mechanism report of the current mechanism (reports/builders/MechanismReport.h), as the mechanism
// windows' Print, the main window's Mechanism > Reports, the results windows' Reports and the profile
// editor's Print start it. `caller` owns the dialogs the report shows.
//
//     reports::MechanismReportsPrint(this);                                        // every section
//     reports::MechanismReportsPrint(this, {.noResults = true, .noInputs = true,   // the profile alone
//                                           .noSystemData = true});
#include "reports/builders/MechanismReport.h"

class QWidget;

namespace reports {

void MechanismReportsPrint(QWidget *caller, const reports::MechanismReportParts &leaveOut = {});

} // namespace reports

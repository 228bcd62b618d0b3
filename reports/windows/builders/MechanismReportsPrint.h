#pragma once
// The mechanism report of one mechanism, by its id (reports/builders/MechanismReport.h), as the mechanism
// windows' Print, the main window's Mechanism > Reports, the results windows' Reports and the profile
// editor's Print start it for the mechanism they show. `caller` owns the dialogs the report shows.
//
//     reports::MechanismReportsPrint(this, mechId_);                                // every section
//     reports::MechanismReportsPrint(this, mechId_, {.noResults = true,             // the profile alone
//                                                    .noInputs = true, .noSystemData = true});
#include "reports/builders/MechanismReport.h"

#include <cstdint>

class QWidget;

namespace reports {

void MechanismReportsPrint(QWidget *caller, std::int32_t mechId, const reports::MechanismReportParts &leaveOut = {});

} // namespace reports

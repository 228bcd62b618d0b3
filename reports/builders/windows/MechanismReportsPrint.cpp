/*
 * Runs the mechanism report with the program's report windows, which live just as long as the run.
 */
#include "reports/builders/windows/MechanismReportsPrint.h"

#include "reports/builders/windows/ProgramReportWindows.h"

namespace reports {

void MechanismReportsPrint(QWidget *caller, const reports::MechanismReportParts &leaveOut)
{
    reports::ProgramReportWindows windows(caller);
    reports::MechanismReportRun(windows, leaveOut);
}

} // namespace reports

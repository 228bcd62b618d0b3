/*
 * Runs the mechanism report on the program's windows, which live on the stack just as long as the
 * run.
 */
#include "reports/windows/builders/MechanismReportsPrint.h"

#include "reports/windows/builders/ProgramReportWindows.h"

namespace reports {

void MechanismReportsPrint(QWidget *caller, std::int32_t mechId, const reports::MechanismReportParts &leaveOut)
{
    reports::ProgramReportWindows windows(caller);
    reports::MechanismReportRun(windows, mechId, leaveOut);
}

} // namespace reports

#include "reports/windows/builders/MechanismReportsPrint.h"

#include "reports/windows/builders/ProgramReportWindows.h"

namespace reports {

void MechanismReportsPrint(QWidget *caller, const reports::MechanismReportParts &leaveOut)
{
    reports::ProgramReportWindows windows(caller);
    reports::MechanismReportRun(windows, leaveOut);
}

} // namespace reports

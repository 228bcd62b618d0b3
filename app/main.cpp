#include "devtools/frmUnitsTest.h"
#include "mechanisms/parts/RegisterPartWindows.h"
#include "mechanisms/picklists/RegisterPickListWindows.h"
#include "power/frmPowerSupplySize.h"
#include "profile/RegisterProfileWindows.h"
#include "profile/segments/RegisterSegmentDialog.h"
#include "search/windows/RegisterSizingWindows.h"
#include "reports/setup/ReportSetup.h"
#include "shell/Startup.h"
#include "system_types/frmutil.h"

int main(int argc, char **argv)
{
    // Each area's windows join the window registry before the program starts.
    RegisterProfileWindows();
    RegisterSegmentDialog();
    RegisterUnitsTestWindows();
    mdlSystemTypes::RegisterSystemTypeWindows();
    reports::RegisterReportWindows();
    RegisterPartWindows();
    RegisterPickListWindows();
    RegisterPowerWindows();
    RegisterSizingWindows();
    return RunProgram(argc, argv);
}

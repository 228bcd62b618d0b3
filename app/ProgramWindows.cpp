/*
 * Calls the registration function of each window area in turn, so one call to
 * RegisterProgramWindows covers all the areas included here. It passes nothing on, keeps no state
 * and checks no result: what a window needs in order to open is up to the function of its own
 * area.
 */
#include "app/ProgramWindows.h"

#include "catalog_admin/records/windows/RegisterRecordWindows.h"
#include "catalog_admin/systems/windows/RegisterSystemWindows.h"
#include "curves/windows/CurveWindows.h"
#include "devtools/frmUnitsTest.h"
#include "mechanisms/kinds/MechanismKinds.h"
#include "mechanisms/parts/RegisterPartWindows.h"
#include "mechanisms/picklists/RegisterPickListWindows.h"
#include "mechanisms/subforms/RegisterSubForms.h"
#include "mechanisms/summaries/RegisterSummaryWindows.h"
#include "power/frmPowerSupplySize.h"
#include "profile/RegisterProfileWindows.h"
#include "profile/segments/RegisterSegmentDialog.h"
#include "reports/setup/ReportSetup.h"
#include "search/windows/RegisterSizingWindows.h"
#include "shell/Startup.h"
#include "system_types/frmutil.h"

// The calls run strictly one after another. An area whose function is not called here adds no
// windows through this path, even when its header is included.
void RegisterProgramWindows()
{
    RegisterShellWindows();
    RegisterProfileWindows();
    RegisterSegmentDialog();
    RegisterUnitsTestWindows();
    mdlSystemTypes::RegisterSystemTypeWindows();
    reports::RegisterReportWindows();
    RegisterPartWindows();
    RegisterPickListWindows();
    RegisterSubForms();
    RegisterSummaryWindows();
    RegisterLinearMechanismWindows();
    RegisterPowerWindows();
    RegisterSizingWindows();
    catalog_admin::RegisterSystemWindows();
    RegisterCurveWindows();
    catalog_admin::RegisterRecordWindows();
}

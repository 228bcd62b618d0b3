/*
 * Registers the windows of all areas and supplies the text shown for a window that is not
 * available. RegisterProgramWindows first hands WindowNotAvailableText to the window registry,
 * then calls each area's registration function. The text function looks the window name up in a
 * constant table of caption numbers and builds a sentence in the current language, with a general
 * sentence for names the table lacks.
 */
#include "app/windows/ProgramWindows.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "system_types/windows/frmutil.h"
#include "devtools/windows/frmUnitsTest.h"
#include "curves/windows/CurveWindows.h"
#include "reports/windows/builders/RegisterReportBuilders.h"
#include "reports/windows/setup/ReportSetupWindow.h"
#include "search/windows/RegisterSizingWindows.h"
#include "power/windows/frmPowerSupplySize.h"
#include "profile/windows/RegisterProfileWindows.h"
#include "profile/windows/segments/RegisterSegmentDialog.h"
#include "catalog_admin/windows/curves/RegisterCurveWindows.h"
#include "catalog_admin/windows/records/RegisterRecordWindows.h"
#include "catalog_admin/windows/systems/RegisterSystemWindows.h"
#include "mechanisms/windows/kinds/MechanismKinds.h"
#include "mechanisms/windows/motorkinds/RegisterMotorMechanismWindows.h"
#include "mechanisms/windows/parts/RegisterPartWindows.h"
#include "mechanisms/windows/picklists/RegisterPickListWindows.h"
#include "mechanisms/windows/shaftkinds/RegisterShaftMechanismWindows.h"
#include "mechanisms/windows/subforms/RegisterSubForms.h"
#include "mechanisms/windows/summaries/RegisterSummaryWindows.h"
#include "shell/windows/Startup.h"

namespace {

// The caption of the command or window the user knows, by window name.
struct CommandCaption {
    // Compared whole and case-sensitively, so it must match the window name exactly.
    const char *window;
    // Number of a language string, not the text itself. It must not be 0, which CaptionOf returns
    // for an unknown name.
    int caption;
};

// Two windows may share one caption, as frmSearch and frmActuatorSearch do with 1050, but a
// repeated window name would be reached only at its first entry.
constexpr CommandCaption kCaptions[] = {
    {"frmLeadScrewMain", 1056},
    {"frmRackAndPinion", 1057},
    {"frmConveyor", 1058},
    {"frmNipRolls", 1059},
    {"frmRotary", 1060},
    {"frmDirectDataEntry", 1061},
    {"frmLinear", 1062},
    {"frmActuator", 1063},
    {"frmTriangleProfile", 1049},
    {"frmSearch", 1050},
    {"frmActuatorSearch", 1050},
    {"frmSystemList", 1051},
    {"frmPowerSupplySize", 1052},
    {"frmActuatorSpecs", 1053},
    {"frmSelectionCriteria", 1027},
    {"frmPerfCurveExport", 1040},
    {"frmNFActuatorCurveGenerate", 1041},
    {"frmutil", 1044},
    {"frmUnitsTest", 1039},
    {"frmLargeNTCurve", 2284},
    {"frmStepLargeNTCurve", 2284},
    {"frmLargeNFCurve", 2109},
    {"frmLargeActuatorNFCurve", 2109},
    {"frmAmpSpecs", 1289},
    {"frmMotorSpecs", 2205},
    {"frmLinearMotorSpecs", 2063},
    {"frmSearchDetails", 1515},
    {"NTSpecsPrint", 2702},
    {"StepNTSpecsPrint", 2702},
};

// 0 for a window name without a known caption.
int CaptionOf(const QString &window)
{
    for (const CommandCaption &entry : kCaptions) {
        if (window == QLatin1String(entry.window))
            return entry.caption;
    }
    return 0;
}

} // namespace

QString WindowNotAvailableText(const QString &windowName)
{
    // With a caption the sentence has a gap for the name: frmRotary gives 1060, whose text fills
    // string 2910. An unlisted name gives 0 and the fixed string 2911.
    const int caption = CaptionOf(windowName);
    if (caption == 0)
        return texts::LoadLanguageString(2911);
    return texts::LoadLanguageString(2910).arg(texts::LoadCaptionAsName(caption));
}

void RegisterProgramWindows()
{
    // The function is passed rather than a finished text, because the sentence depends on the
    // window name.
    ui::SetNotAvailableText(WindowNotAvailableText);
    RegisterShellWindows();
    profile::RegisterProfileWindows();
    profile::RegisterSegmentDialog();
    devtools::RegisterUnitsTestWindows();
    system_types::RegisterSystemTypeWindows();
    reports::RegisterReportWindows();
    reports::RegisterReportBuilders();
    RegisterPartWindows();
    RegisterPickListWindows();
    RegisterSubForms();
    RegisterSummaryWindows();
    RegisterLinearMechanismWindows();
    RegisterShaftMechanismWindows();
    RegisterMotorMechanismWindows();
    power::RegisterPowerWindows();
    search::RegisterSizingWindows();
    catalog_admin::RegisterSystemWindows();
    RegisterCurveWindows();
    catalog_admin::RegisterRecordWindows();
    // Not the same function as the unqualified RegisterCurveWindows above: the namespace tells the
    // two apart, and both are called.
    catalog_admin::RegisterCurveWindows();
}

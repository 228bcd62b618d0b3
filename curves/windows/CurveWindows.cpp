/*
 * Ties each curve window class to the text name under which the window registry creates it. It has
 * to run before the first of these windows is opened, since opening goes by name alone.
 */
#include "curves/windows/CurveWindows.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "curves/windows/frmGraphDatasetSettings.h"
#include "curves/windows/frmGraphDatasetSystemsPick.h"
#include "curves/windows/frmGraphFontSettings.h"
#include "curves/windows/frmLargeActuatorNFCurve.h"
#include "curves/windows/frmLargeNFCurve.h"
#include "curves/windows/frmLargeNTCurve.h"
#include "curves/windows/frmNFActuatorCurveGenerate.h"
#include "curves/windows/frmPerfCurveExport.h"
#include "curves/windows/frmSecondarySystemSelect.h"
#include "curves/windows/frmStepLargeNTCurve.h"

void RegisterCurveWindows()
{
    // The text is the key CurveWindowOpen passes on for the four large windows. The compiler does
    // not check it against the callers' strings, so renaming a class leaves the key as it is, and
    // changing a key means changing its callers too.
    ui::RegisterWindowClass<curves::frmLargeNTCurve>(QStringLiteral("frmLargeNTCurve"));
    ui::RegisterWindowClass<curves::frmStepLargeNTCurve>(QStringLiteral("frmStepLargeNTCurve"));
    ui::RegisterWindowClass<curves::frmLargeNFCurve>(QStringLiteral("frmLargeNFCurve"));
    ui::RegisterWindowClass<curves::frmLargeActuatorNFCurve>(QStringLiteral("frmLargeActuatorNFCurve"));
    ui::RegisterWindowClass<curves::frmNFActuatorCurveGenerate>(QStringLiteral("frmNFActuatorCurveGenerate"));
    ui::RegisterWindowClass<curves::frmPerfCurveExport>(QStringLiteral("frmPerfCurveExport"));
    ui::RegisterWindowClass<curves::frmGraphDatasetSystemsPick>(QStringLiteral("frmGraphDatasetSystemsPick"));
    ui::RegisterWindowClass<curves::frmSecondarySystemSelect>(QStringLiteral("frmSecondarySystemSelect"));
    ui::RegisterWindowClass<curves::frmGraphFontSettings>(QStringLiteral("frmGraphFontSettings"));
    ui::RegisterWindowClass<curves::frmGraphDatasetSettings>(QStringLiteral("frmGraphDatasetSettings"));
}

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
    ui::RegisterWindowClass<frmLargeNTCurve>(QStringLiteral("frmLargeNTCurve"));
    ui::RegisterWindowClass<frmStepLargeNTCurve>(QStringLiteral("frmStepLargeNTCurve"));
    ui::RegisterWindowClass<frmLargeNFCurve>(QStringLiteral("frmLargeNFCurve"));
    ui::RegisterWindowClass<frmLargeActuatorNFCurve>(QStringLiteral("frmLargeActuatorNFCurve"));
    ui::RegisterWindowClass<frmNFActuatorCurveGenerate>(QStringLiteral("frmNFActuatorCurveGenerate"));
    ui::RegisterWindowClass<frmPerfCurveExport>(QStringLiteral("frmPerfCurveExport"));
    ui::RegisterWindowClass<frmGraphDatasetSystemsPick>(QStringLiteral("frmGraphDatasetSystemsPick"));
    ui::RegisterWindowClass<frmSecondarySystemSelect>(QStringLiteral("frmSecondarySystemSelect"));
    ui::RegisterWindowClass<frmGraphFontSettings>(QStringLiteral("frmGraphFontSettings"));
    ui::RegisterWindowClass<frmGraphDatasetSettings>(QStringLiteral("frmGraphDatasetSettings"));
}

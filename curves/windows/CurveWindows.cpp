#include "curves/windows/CurveWindows.h"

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
#include "platform/ui/WindowRegistry.h"

namespace {

template <typename Window>
void Register(const char *name)
{
    ui::Windows().Register(QString::fromLatin1(name), [](QWidget *parent) -> QWidget * { return new Window(parent); });
}

} // namespace

void RegisterCurveWindows()
{
    Register<frmLargeNTCurve>("frmLargeNTCurve");
    Register<frmStepLargeNTCurve>("frmStepLargeNTCurve");
    Register<frmLargeNFCurve>("frmLargeNFCurve");
    Register<frmLargeActuatorNFCurve>("frmLargeActuatorNFCurve");
    Register<frmNFActuatorCurveGenerate>("frmNFActuatorCurveGenerate");
    Register<frmPerfCurveExport>("frmPerfCurveExport");
    Register<frmGraphDatasetSystemsPick>("frmGraphDatasetSystemsPick");
    Register<frmSecondarySystemSelect>("frmSecondarySystemSelect");
    Register<frmGraphFontSettings>("frmGraphFontSettings");
    Register<frmGraphDatasetSettings>("frmGraphDatasetSettings");
}

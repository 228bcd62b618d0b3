#include "curves/windows/CurveWindows.h"

#include "curves/windows/frmLargeActuatorNFCurve.h"
#include "curves/windows/frmLargeNFCurve.h"
#include "curves/windows/frmLargeNTCurve.h"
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
}

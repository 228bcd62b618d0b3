#include "catalog_admin/curves/windows/RegisterCurveWindows.h"

#include "catalog_admin/curves/windows/frmCopyCurve.h"
#include "catalog_admin/curves/windows/frmEditSpeedTorquePoint.h"
#include "catalog_admin/curves/windows/frmSpeedForceEntry.h"
#include "catalog_admin/curves/windows/frmSpeedTorqueEntry.h"
#include "catalog_admin/curves/windows/frmStepSpeedTorqueEntry.h"
#include "platform/ui/WindowRegistry.h"

namespace catalog_admin {
namespace {

template <typename Window>
void Register(const char *name)
{
    ui::Windows().Register(QString::fromLatin1(name), [](QWidget *parent) -> QWidget * { return new Window(parent); });
}

} // namespace

void RegisterCurveWindows()
{
    Register<frmSpeedTorqueEntry>("frmSpeedTorqueEntry");
    Register<frmSpeedForceEntry>("frmSpeedForceEntry");
    Register<frmStepSpeedTorqueEntry>("frmStepSpeedTorqueEntry");
    Register<frmEditSpeedTorquePoint>("frmEditSpeedTorquePoint");
    Register<frmCopyCurve>("frmCopyCurve");
}

} // namespace catalog_admin

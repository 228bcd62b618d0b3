/*
 * Registers the five curve window classes with the window registry, each under a text key spelled
 * like its class. The compiler does not compare the key with the type, so a renamed class and its
 * key have to be kept in step by hand.
 */
#include "catalog_admin/curves/windows/RegisterCurveWindows.h"

#include "catalog_admin/curves/windows/frmCopyCurve.h"
#include "catalog_admin/curves/windows/frmEditSpeedTorquePoint.h"
#include "catalog_admin/curves/windows/frmSpeedForceEntry.h"
#include "catalog_admin/curves/windows/frmSpeedTorqueEntry.h"
#include "catalog_admin/curves/windows/frmStepSpeedTorqueEntry.h"
#include "platform/ui/WindowRegistry.h"

namespace catalog_admin {

void RegisterCurveWindows()
{
    ui::RegisterWindowClass<frmSpeedTorqueEntry>(QStringLiteral("frmSpeedTorqueEntry"));
    ui::RegisterWindowClass<frmSpeedForceEntry>(QStringLiteral("frmSpeedForceEntry"));
    ui::RegisterWindowClass<frmStepSpeedTorqueEntry>(QStringLiteral("frmStepSpeedTorqueEntry"));
    ui::RegisterWindowClass<frmEditSpeedTorquePoint>(QStringLiteral("frmEditSpeedTorquePoint"));
    ui::RegisterWindowClass<frmCopyCurve>(QStringLiteral("frmCopyCurve"));
}

} // namespace catalog_admin

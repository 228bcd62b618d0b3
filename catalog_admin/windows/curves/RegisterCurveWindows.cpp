/*
 * Binds the five curve dialogs to string names in the window registry. A name has to stay equal to
 * the string that openers pass: the copy button of the speed-torque window asks for
 * "frmCopyCurve", so renaming it here alone would break that button.
 */
#include "catalog_admin/windows/curves/RegisterCurveWindows.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "catalog_admin/windows/curves/frmCopyCurve.h"
#include "catalog_admin/windows/curves/frmEditSpeedTorquePoint.h"
#include "catalog_admin/windows/curves/frmSpeedForceEntry.h"
#include "catalog_admin/windows/curves/frmSpeedTorqueEntry.h"
#include "catalog_admin/windows/curves/frmStepSpeedTorqueEntry.h"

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

/*
 * Ties window names to the functions that make the windows, so that other code can open them by
 * name.
 */
#include "mechanisms/windows/motorkinds/RegisterMotorMechanismWindows.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "mechanisms/windows/frame/RegisterMechanismWindow.h"
#include "mechanisms/windows/motorkinds/ActuatorKind.h"
#include "mechanisms/windows/motorkinds/LinearKind.h"
#include "mechanisms/windows/motorkinds/PowerSpeedsWindow.h"

void RegisterMotorMechanismWindows()
{
    ui::WindowRegistry &windows = ui::Windows();
    // The names must match those in the specifications: LinearKind lists frmLinearSlide as a page
    // and frmLinearSummary as its results window.
    windows.Register(QStringLiteral("frmLinearSlide"), &mechanisms::NewLinearSlideWindow);
    windows.Register(QStringLiteral("frmLinearSummary"), &mechanisms::NewLinearSummary);
    windows.Register(QStringLiteral("frmActuatorForcesSpeeds"), &mechanisms::NewActuatorForcesWindow);
    windows.Register(QStringLiteral("frmActuatorOptions"), &mechanisms::NewActuatorOptionsWindow);
    windows.Register(QStringLiteral("frmPowerSpeeds"), &mechanisms::NewPowerSpeedsWindow);
    // The two mechanism windows are registered from their specifications instead of a function of
    // their own.
    RegisterMechanismWindow(mechanisms::LinearKind());
    RegisterMechanismWindow(mechanisms::ActuatorKind());
}

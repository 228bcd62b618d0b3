/*
 * Makes the motor mechanism windows available by name. Five windows are registered directly with
 * the function that creates them, and the linear and actuator kinds are handed to
 * RegisterMechanismWindow. It has to run before one of these windows is opened by its name.
 */
#include "mechanisms/motorkinds/RegisterMotorMechanismWindows.h"

#include "mechanisms/frame/RegisterMechanismWindow.h"
#include "mechanisms/motorkinds/ActuatorKind.h"
#include "mechanisms/motorkinds/LinearKind.h"
#include "mechanisms/motorkinds/PowerSpeedsWindow.h"
#include "platform/ui/WindowRegistry.h"

void RegisterMotorMechanismWindows()
{
    ui::WindowRegistry &windows = ui::Windows();
    // The creating function itself is passed, not its result, so no window is built during
    // registration.
    windows.Register(QStringLiteral("frmLinearSlide"), &MotorKinds::NewLinearSlideWindow);
    windows.Register(QStringLiteral("frmLinearSummary"), &MotorKinds::NewLinearSummary);
    windows.Register(QStringLiteral("frmActuatorForcesSpeeds"), &MotorKinds::NewActuatorForcesWindow);
    windows.Register(QStringLiteral("frmActuatorOptions"), &MotorKinds::NewActuatorOptionsWindow);
    windows.Register(QStringLiteral("frmPowerSpeeds"), &MotorKinds::NewPowerSpeedsWindow);
    RegisterMechanismWindow(mechanisms::LinearKind());
    RegisterMechanismWindow(mechanisms::ActuatorKind());
}

#include "mechanisms/windows/motorkinds/RegisterMotorMechanismWindows.h"

#include "mechanisms/windows/frame/RegisterMechanismWindow.h"
#include "mechanisms/windows/motorkinds/ActuatorKind.h"
#include "mechanisms/windows/motorkinds/LinearKind.h"
#include "mechanisms/windows/motorkinds/PowerSpeedsWindow.h"
#include "platform/windows/ui/WindowRegistry.h"

void RegisterMotorMechanismWindows()
{
    ui::WindowRegistry &windows = ui::Windows();
    windows.Register(QStringLiteral("frmLinearSlide"), &MotorKinds::NewLinearSlideWindow);
    windows.Register(QStringLiteral("frmLinearSummary"), &MotorKinds::NewLinearSummary);
    windows.Register(QStringLiteral("frmActuatorForcesSpeeds"), &MotorKinds::NewActuatorForcesWindow);
    windows.Register(QStringLiteral("frmActuatorOptions"), &MotorKinds::NewActuatorOptionsWindow);
    windows.Register(QStringLiteral("frmPowerSpeeds"), &MotorKinds::NewPowerSpeedsWindow);
    RegisterMechanismWindow(mechanisms::LinearKind());
    RegisterMechanismWindow(mechanisms::ActuatorKind());
}

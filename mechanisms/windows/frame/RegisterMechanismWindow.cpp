#include "mechanisms/windows/frame/RegisterMechanismWindow.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "mechanisms/windows/frame/MechanismWindow.h"

void RegisterMechanismWindow(const mechanisms::MechanismWindowSpec &kind)
{
    ui::Windows().Register(kind.windowName, [kind](QWidget *parent) -> QWidget * {
        return new mechanisms::MechanismWindow(kind, parent);
    });
}

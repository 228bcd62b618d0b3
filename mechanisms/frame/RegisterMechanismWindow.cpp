#include "mechanisms/frame/RegisterMechanismWindow.h"

#include "mechanisms/frame/MechanismWindow.h"
#include "platform/ui/WindowRegistry.h"

void RegisterMechanismWindow(const Mechanisms::MechanismKind &kind)
{
    ui::Windows().Register(kind.windowName,
                           [kind](QWidget *parent) -> QWidget * { return new MechanismWindow(kind, parent); });
}

/*
 * Enters a factory in the window registry under the kind's window name; the factory owns a copy of
 * the kind.
 */
#include "mechanisms/frame/RegisterMechanismWindow.h"

#include "mechanisms/frame/MechanismWindow.h"
#include "platform/ui/WindowRegistry.h"

void RegisterMechanismWindow(const mechanisms::MechanismKind &kind)
{
    ui::Windows().Register(kind.windowName,
                           [kind](QWidget *parent) -> QWidget * { return new MechanismWindow(kind, parent); });
}

/*
 * Registers, under its window name, a factory that makes frmSetDefaultUnits when it is called.
 */
#include "shell/Startup.h"

#include "platform/ui/WindowRegistry.h"
#include "shell/units/frmSetDefaultUnits.h"

void RegisterShellWindows()
{
    ui::Windows().Register(QStringLiteral("frmSetDefaultUnits"),
                           [](QWidget *parent) -> QWidget * { return new frmSetDefaultUnits(parent); });
}

/*
 * Registers a factory under the window's name; it builds the window for the parent the caller
 * passes.
 */
#include "platform/windows/ui/WindowRegistry.h"
#include "shell/windows/Startup.h"
#include "shell/windows/units/frmSetDefaultUnits.h"

void RegisterShellWindows()
{
    ui::Windows().Register(QStringLiteral("frmSetDefaultUnits"),
                           [](QWidget *parent) -> QWidget * { return new shell::frmSetDefaultUnits(parent); });
}

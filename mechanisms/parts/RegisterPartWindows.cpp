/*
 * Makes the core roll and reducer editors available by name; each lambda creates a new window
 * under the parent it is given.
 */
#include "mechanisms/parts/RegisterPartWindows.h"

#include "mechanisms/parts/frmCoreRoll.h"
#include "mechanisms/parts/frmReducer.h"
#include "platform/ui/WindowRegistry.h"

void RegisterPartWindows()
{
    ui::Windows().Register(QStringLiteral("frmCoreRoll"), [](QWidget *parent) -> QWidget * { return new frmCoreRoll(parent); });
    ui::Windows().Register(QStringLiteral("frmReducer"), [](QWidget *parent) -> QWidget * { return new frmReducer(parent); });
}

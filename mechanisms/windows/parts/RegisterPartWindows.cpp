/*
 * Ties the names "frmCoreRoll" and "frmReducer" to functions that build the two part editors on a
 * given parent, so a mechanism window can create either by name alone.
 */
#include "mechanisms/windows/parts/RegisterPartWindows.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "mechanisms/windows/parts/frmCoreRoll.h"
#include "mechanisms/windows/parts/frmReducer.h"

void RegisterPartWindows()
{
    ui::Windows().Register(QStringLiteral("frmCoreRoll"),
                           [](QWidget *parent) -> QWidget * { return new mechanisms::frmCoreRoll(parent); });
    ui::Windows().Register(QStringLiteral("frmReducer"),
                           [](QWidget *parent) -> QWidget * { return new mechanisms::frmReducer(parent); });
}

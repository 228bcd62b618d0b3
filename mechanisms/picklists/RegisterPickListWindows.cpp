/*
 * Makes the density and friction pick lists available by name; each lambda creates a new window
 * under the parent it is given.
 */
#include "mechanisms/picklists/RegisterPickListWindows.h"

#include "mechanisms/picklists/frmDensities.h"
#include "mechanisms/picklists/frmFrictions.h"
#include "platform/ui/WindowRegistry.h"

void RegisterPickListWindows()
{
    ui::Windows().Register(QStringLiteral("frmDensities"), [](QWidget *parent) -> QWidget * { return new frmDensities(parent); });
    ui::Windows().Register(QStringLiteral("frmFrictions"), [](QWidget *parent) -> QWidget * { return new frmFrictions(parent); });
}

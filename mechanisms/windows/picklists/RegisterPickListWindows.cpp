/*
 * Ties each pick list's name to a factory that makes a new dialog for the given parent, so callers
 * need only the name and the interface, not the dialog class.
 */
#include "mechanisms/windows/picklists/RegisterPickListWindows.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "mechanisms/windows/picklists/frmDensities.h"
#include "mechanisms/windows/picklists/frmFrictions.h"

void RegisterPickListWindows()
{
    ui::Windows().Register(QStringLiteral("frmDensities"),
                           [](QWidget *parent) -> QWidget * { return new mechanisms::frmDensities(parent); });
    ui::Windows().Register(QStringLiteral("frmFrictions"),
                           [](QWidget *parent) -> QWidget * { return new mechanisms::frmFrictions(parent); });
}

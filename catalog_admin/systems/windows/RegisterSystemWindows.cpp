/*
 * Gives the window registry the factories for the system browser and the define-system windows, so
 * that they can be opened by name. No window is built during registration; that happens when a
 * factory is called.
 */
#include "catalog_admin/systems/windows/RegisterSystemWindows.h"

#include "catalog_admin/systems/windows/frmDefineSystem.h"
#include "catalog_admin/systems/windows/frmSystemList.h"
#include "platform/ui/WindowRegistry.h"

namespace catalog_admin {

void RegisterSystemWindows()
{
    // One browser at a time: opening it again gives the open one.
    ui::Windows().Register(QStringLiteral("frmSystemList"), [](QWidget *parent) -> QWidget * {
        // The requested parent is ignored when a browser is already open.
        if (frmSystemList *open = frmSystemList::OpenBrowser())
            return open;
        return new frmSystemList(parent);
    });
    using Variant = frmDefineSystem::Variant;
    for (Variant variant : {Variant::Servo, Variant::Step, Variant::Actuator, Variant::Rodless, Variant::Slide}) {
        // The variant is captured by value because the factory is called after the loop variable
        // is gone.
        ui::Windows().Register(frmDefineSystem::WindowName(variant), [variant](QWidget *parent) -> QWidget * {
            return new frmDefineSystem(variant, parent);
        });
    }
}

} // namespace catalog_admin

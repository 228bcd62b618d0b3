/*
 * Fills the window registry with factories: one hands back the open browser or makes a new one,
 * and one for each definition variant makes the same class with another variant.
 */
#include "catalog_admin/windows/systems/RegisterSystemWindows.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "catalog_admin/windows/systems/frmDefineSystem.h"
#include "catalog_admin/windows/systems/frmSystemList.h"

namespace catalog_admin {

void RegisterSystemWindows()
{
    // One browser at a time: opening it again gives the open one.
    ui::Windows().Register(QStringLiteral("frmSystemList"), [](QWidget *parent) -> QWidget * {
        if (frmSystemList *open = frmSystemList::OpenBrowser())
            return open;
        return new frmSystemList(parent);
    });
    using Variant = frmDefineSystem::Variant;
    for (Variant variant : {Variant::Servo, Variant::Step, Variant::Actuator, Variant::Rodless, Variant::Slide}) {
        // The variant is captured by value, because the factory runs after the loop variable is
        // gone.
        ui::Windows().Register(frmDefineSystem::WindowName(variant), [variant](QWidget *parent) -> QWidget * {
            return new frmDefineSystem(variant, parent);
        });
    }
}

} // namespace catalog_admin

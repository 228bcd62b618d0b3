/*
 * Gives the window registry a factory that makes a new frmTriangleProfile under the requested
 * parent.
 */
#include "profile/RegisterProfileWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "profile/frmTriangleProfile.h"

void RegisterProfileWindows()
{
    ui::Windows().Register(QStringLiteral("frmTriangleProfile"),
                           [](QWidget *parent) -> QWidget * { return new frmTriangleProfile(parent); });
}

#include "profile/windows/RegisterProfileWindows.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "profile/windows/frmTriangleProfile.h"

void RegisterProfileWindows()
{
    ui::Windows().Register(QStringLiteral("frmTriangleProfile"),
                           [](QWidget *parent) -> QWidget * { return new frmTriangleProfile(parent); });
}

#include "profile/windows/RegisterProfileWindows.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "profile/windows/frmTriangleProfile.h"

namespace profile {

void RegisterProfileWindows()
{
    ui::Windows().Register(QStringLiteral("frmTriangleProfile"),
                           [](QWidget *parent) -> QWidget * { return new profile::frmTriangleProfile(parent); });
}

} // namespace profile

#include "profile/windows/RegisterProfileWindows.h"

#include "platform/windows/ui/WindowRegistry.h"
#include "profile/windows/ProfileEditorOpen.h"
#include "profile/windows/frmTriangleProfile.h"

namespace profile {

void RegisterProfileWindows()
{
    // The roads that cannot link the editor (a report's picture of the profile, the cylinder sizing sending the user
    // to define one) make it by name, always for the mechanism they hold.
    ui::Windows().RegisterForRecord(
        QStringLiteral("frmTriangleProfile"),
        [](std::int32_t mechId, QWidget *parent) -> QWidget * { return ProfileEditorMake(mechId, parent); });
}

} // namespace profile

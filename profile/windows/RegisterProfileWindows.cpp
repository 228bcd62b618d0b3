#include "profile/windows/RegisterProfileWindows.h"

#include "foundation/state/AppState.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "profile/windows/ProfileEditorOpen.h"
#include "profile/windows/frmTriangleProfile.h"

namespace profile {

void RegisterProfileWindows()
{
    // A road that makes the editor by its name (a report's picture of the profile, the cylinder sizing sending the
    // user to define one) means the mechanism the program works on.
    ui::Windows().Register(QStringLiteral("frmTriangleProfile"), [](QWidget *parent) -> QWidget * {
        return ProfileEditorMake(Current().CurrentMechID, parent);
    });
}

} // namespace profile

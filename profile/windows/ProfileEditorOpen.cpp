#include "profile/windows/ProfileEditorOpen.h"

#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "profile/ProfileStorage.h"
#include "profile/windows/frmTriangleProfile.h"

#include <QString>

namespace profile {

frmTriangleProfile *ProfileEditorMake(std::int32_t mechId, QWidget *parent)
{
    return new frmTriangleProfile(mechId, !SeekProfile(mechId), parent);
}

QWidget *ProfileEditorOpen(std::int32_t mechId, QWidget *caller)
{
    const QString name = QStringLiteral("frmTriangleProfile");
    if (!ui::Windows().Has(name)) {
        ui::OpenWindow(name); // tells the user it is not available
        return nullptr;
    }
    QWidget *editor = ProfileEditorMake(mechId);
    ui::ShowInsteadOf(editor, caller);
    return editor;
}

} // namespace profile

#include "profile/windows/ProfileEditorOpen.h"

#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "database/StoredFigures.h"
#include "profile/ProfileMechanism.h"
#include "profile/ProfileStorage.h"
#include "profile/windows/frmTriangleProfile.h"

#include <QString>

namespace profile {

namespace {

constexpr int kNoResultsText = 2541; // "Mechanism has no valid results.  Correct mechanism data and recalculate ..."
constexpr int kInvalidDataTitle = 2579;

// A mechanism whose results are not calculated (a part not filled, a figure its rule refuses) gives no motor speed
// to check a profile against: the mechanism window's own save stops before its profile button opens the editor,
// and every road refuses it alike. The linear kinds check no motor speed.
bool ResultsMissing(std::int32_t mechId)
{
    if (!SeekMechanism(mechId))
        return false; // the editor tells a mechanism that is gone
    dao::Recordset &mechanism = CurrentMechanismRow();
    return !IsLinearKind(MechanismKindOf(mechanism)) && !database::ResultsStand(mechanism);
}

} // namespace

frmTriangleProfile *ProfileEditorMake(std::int32_t mechId, QWidget *parent)
{
    return new frmTriangleProfile(mechId, !SeekProfile(mechId), parent);
}

QWidget *ProfileEditorOpen(std::int32_t mechId, QWidget *caller)
{
    const QString name = QStringLiteral("frmTriangleProfile");
    if (!ui::Windows().IsForRecord(name)) {
        ui::OpenRecordWindow(name, mechId); // tells the user it is not available
        return nullptr;
    }
    if (ResultsMissing(mechId)) {
        ui::MsgBox(texts::LoadLanguageString(kNoResultsText), ui::Buttons::OK,
                   texts::LoadLanguageString(kInvalidDataTitle), ui::Icon::Exclamation);
        return nullptr;
    }
    QWidget *editor = ProfileEditorMake(mechId);
    ui::ShowInsteadOf(editor, caller);
    return editor;
}

} // namespace profile

#include "search/windows/RunNotices.h"

#include "platform/ui/Dialogs.h"
#include "common/texts/mdlInternational.h"
#include "search/CurrentMechanism.h"

namespace search {

void ShowNotice(const Notice &notice)
{
    ui::MsgBox(texts::LoadLanguageString(notice.text), ui::Buttons::OK, texts::LoadLanguageString(notice.title));
}

std::optional<MechanismInputs> CurrentMechanismOrMessage(MechanismParts parts)
{
    if (!SeekCurrentMechanism()) {
        ShowNotice(kMechanismMissing);
        return std::nullopt;
    }
    return ReadMechanism(parts);
}

} // namespace search

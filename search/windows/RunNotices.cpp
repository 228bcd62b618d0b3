#include "search/windows/RunNotices.h"

#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "search/CurrentMechanism.h"

namespace search {

void ShowNotice(const Notice &notice)
{
    ui::MsgBox(texts::LoadLanguageString(notice.text) + notice.subject, ui::Buttons::OK,
               texts::LoadLanguageString(notice.title));
}

void ShowNotice(const std::optional<Notice> &notice)
{
    if (notice)
        ShowNotice(*notice);
}

void ShowNotices(const std::vector<Notice> &notices)
{
    for (const Notice &notice : notices)
        ShowNotice(notice);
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

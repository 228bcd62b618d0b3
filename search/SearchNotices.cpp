/*
 * Shows an optional notice as one OK message box, the subject joined directly to the loaded text;
 * without a notice nothing opens.
 */
#include "search/SearchNotices.h"

#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"

namespace search {

void ShowNoticeFromBelowWindows(const std::optional<Notice> &notice)
{
    if (notice)
        ui::MsgBox(texts::LoadLanguageString(notice->text) + notice->subject, ui::Buttons::OK,
                   texts::LoadLanguageString(notice->title));
}

} // namespace search

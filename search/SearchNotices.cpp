#include "search/SearchNotices.h"

#include "platform/ui/Dialogs.h"

namespace search {

void ShowNoticeFromBelowWindows(const std::optional<texts::Notice> &notice)
{
    if (notice)
        ui::MsgBox(notice->text, ui::Buttons::OK, notice->title, notice->icon);
}

} // namespace search

/*
 * Forwards the notice to the message box and ignores the answer, since OK is the only button.
 */
#include "common/windows/texts/ShowNotice.h"

namespace texts {

void ShowNotice(const Notice &notice) { ui::MsgBox(notice.text, ui::Buttons::OK, notice.title, notice.icon); }

} // namespace texts

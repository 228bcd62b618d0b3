#pragma once
// What engine code has to tell the user, handed back to the window that shows it. The engine decides
// what happened and words it (in the program's language, the names it needs filled in); only a window
// opens the message box (texts::ShowNotice, common/windows/texts/ShowNotice.h). A notice is told, never
// asked: where engine work needs an answer, the window passes the answer or a callback in.
#include "platform/ui/Dialogs.h"

#include <QString>

#include <functional>

namespace texts {

struct Notice {
    int number = 0; // the string-table number of the message; 0 for a message the table does not hold
    QString text;   // as shown, CR/LF line ends
    QString title;
    ui::Icon icon = ui::Icon::None;
    friend bool operator==(const Notice &, const Notice &) = default;
};

// String-table message `text` with the title of string-table number `title`.
Notice TableNotice(int text, int title, ui::Icon icon = ui::Icon::None);

// Shows notices at the moment engine work has them, for work that goes on afterwards (a callback the window
// supplies; see ShowNotice).
using Tell = std::function<void(const Notice &)>;

} // namespace texts

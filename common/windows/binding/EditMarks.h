#pragma once
// A window's mark of unsaved edits, set by what is typed into its boxes. A box whose text comes back, while it
// is being edited, to the text it was entered with (a refused text replaced by the box's last good number, an
// edit typed back) differs in nothing: the mark is again what it was when the box was entered, so leaving the
// window asks to save only what differs.
#include <functional>

class QLineEdit;

namespace binding {

// The window's flag of unsaved edits.
using EditMark = std::function<bool &()>;

// Sets the mark at each change of the box's text. `quiet`, when given, tells a change the window makes itself
// (a record being shown), which marks nothing.
void MarkEditsOf(QLineEdit *box, EditMark mark, std::function<bool()> quiet = {});

} // namespace binding

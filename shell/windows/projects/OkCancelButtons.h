#pragma once
// The OK and Cancel buttons ("cmdOK", "cmdCancel") of the shell's small dialogs: OK runs the dialog's
// handler under the error report, Cancel closes the dialog without it. A handler that writes names in
// `refusedText` (a string-table number) what a write the disk refuses left undone (texts::RefusedWriteTold).
#include <functional>

class QDialog;
class QDialogButtonBox;
class QString;

QDialogButtonBox *OkCancelButtons(QDialog *dialog, const std::function<void()> &okHandler, int refusedText = 0);

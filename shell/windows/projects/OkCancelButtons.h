#pragma once
// The OK and Cancel buttons ("cmdOK", "cmdCancel") of the shell's small dialogs: OK runs the dialog's
// handler under the error report, Cancel closes the dialog without it.
#include <functional>

class QDialog;
class QDialogButtonBox;
class QString;

QDialogButtonBox *OkCancelButtons(QDialog *dialog, const std::function<void()> &okHandler);

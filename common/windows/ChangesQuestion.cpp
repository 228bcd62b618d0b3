/*
 * Compares what a dialog shows with the state noted at its first show, and lets the answer to one
 * question decide whether leaving saves, drops or stops.
 */
#include "common/windows/ChangesQuestion.h"

namespace windows {

ui::Answer AskSaveChanges()
{
    return ui::MsgBox(QStringLiteral("You've made changes to this form but they have not been saved.\r\n"
                                     "Would you like to save these changes before exiting?"),
                      ui::Buttons::YesNoCancel, QStringLiteral("Save changes?"), ui::Icon::Question);
}

void ChangeAskingDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Noted once only: showing the dialog again after a hide must not turn unsaved edits into the
    // loaded state.
    if (!shownOnce_) {
        shownOnce_ = true;
        shown_.Note();
    }
}

void ChangeAskingDialog::reject()
{
    if (!shown_.Changed()) {
        Dropped();
        return;
    }
    switch (AskSaveChanges()) {
    case ui::Answer::Yes:
        if (save_)
            save_();
        break;
    case ui::Answer::No: Dropped(); break;
    default: break; // Cancel: the dialog stays with what it shows
    }
}

} // namespace windows

#pragma once
// Leaving a window that shows something other than what it loaded: the one question, and the dialogs that ask it.
#include "platform/ui/Dialogs.h"
#include "common/windows/binding/ShownState.h"

#include <QDialog>

#include <functional>

namespace windows {

// "Save changes?" with Yes, No and Cancel; its texts are the same in every language.
ui::Answer AskSaveChanges();

// A dialog whose change is what it shows against what it loaded. Every way out that drops (Cancel, Escape, the
// close box: all reach reject) asks about a difference: Yes runs the dialog's saving (which closes it when it
// stores, or keeps it with what was typed), No leaves without storing, Cancel stays. What the dialog loaded is what
// it shows when it is first shown (its boxes then show the stored texts as they show them). Without a difference,
// or before it was shown, it leaves at once.
class ChangeAskingDialog : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override;
    // The dialog shows something other than what it loaded.
    bool Changed() const { return shown_.Changed(); }

protected:
    void showEvent(QShowEvent *event) override;
    // What Yes to the question runs.
    void SetSaveOnYes(std::function<void()> save) { save_ = std::move(save); }
    // The dialog leaves without storing (reject's own work, after the question).
    virtual void Dropped() { QDialog::reject(); }

private:
    binding::LoadedState shown_{this};
    bool shownOnce_ = false;
    std::function<void()> save_;
};

} // namespace windows

/*
 * Supplies the profile editor's callbacks with real windows, so the editor itself needs to know
 * only the hooks. Installing sets four of them: the block dialog, two Yes or No questions and the
 * notice display. The block dialog is filled from the editor, run modally, and its points are
 * handed back through BlockInsert.
 */
#include "profile/windows/ProfileEditorDialogs.h"

#include "foundation/errors/AppError.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/texts/ShowNotice.h"
#include "profile/ProfileEditor.h"
#include "profile/ProfileStorage.h"
#include "profile/SolveOutcome.h"
#include "profile/windows/segments/SegmentDialog.h"

#include <QWidget>

#include <memory>

namespace profile {

namespace {

const QString kBlockDialog = QStringLiteral("frmTriangleSegments");

bool BlockFromDialog(ProfileEditor &editor, int blockType, QWidget *parent)
{
    // Owned here, so the window is deleted on every way out, including the exception below.
    std::unique_ptr<QWidget> window(ui::Windows().Create(kBlockDialog, parent));
    SegmentDialog *dialog = SegmentDialog::Of(window.get());
    if (!dialog)
        throw errors::AppError(ErrorNumbers::ObjectNotSet, ui::NotAvailableText(kBlockDialog));
    // Cancelled is the starting state: unless the dialog clears the flag while it is shown,
    // closing it inserts nothing.
    dialog->setCancelFlag(true);
    // The stored rows are not looked up for a new profile.
    dialog->setProfileStored(!editor.NewProfile() && SeekProfile(editor.MechId()));
    dialog->setProfileType(blockType);
    dialog->setStartingTime(editor.CurrentSegmentEndTime());
    dialog->setStartingSpeedUnits(editor.form.speed.units);
    dialog->setStartingSpeed(editor.CurrentSegmentEndSpeed());
    dialog->SettingsLoad();
    ui::ShowModal(window.get());
    if (dialog->CancelFlag())
        return false;
    // The starting time is read back from the dialog, so a change made there counts. The result is
    // that of the insertion, so false need not mean cancelled.
    return editor.BlockInsert(dialog->SegmentPoints(), dialog->StartingTime());
}

bool DeleteConfirmed()
{
    return ui::MsgBox(MessageText(2650), ui::Buttons::YesNo, MessageText(2625), ui::Icon::Question) == ui::Answer::Yes;
}

// Yes stores the profile as not valid; No keeps the stored one.
bool NotValidConfirmed(const texts::Notice &question)
{
    return ui::MsgBox(question.text, ui::Buttons::YesNo, question.title, question.icon) == ui::Answer::Yes;
}

} // namespace

void InstallEditorDialogs(ProfileEditor &editor, QWidget *parent)
{
    // The parent is captured as a plain pointer and must live as long as the hook can be called;
    // the editor comes in with each call.
    editor.blockDialog = [parent](ProfileEditor &target, int blockType) {
        return BlockFromDialog(target, blockType, parent);
    };
    editor.confirmDelete = DeleteConfirmed;
    editor.confirmNotValid = NotValidConfirmed;
    editor.tell = texts::ShowNotice;
}

} // namespace profile

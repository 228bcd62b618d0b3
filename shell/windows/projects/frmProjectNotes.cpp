/*
 * Builds the notes window of one project and stores its text on OK. The constructor loads the
 * stored notes into the box, keeps a character count below it current, and hands the OK click to
 * ChangeAskingDialog as the way to save. Saving therefore takes one path, whether the user clicks
 * OK or the base class asks for it.
 */
#include "shell/windows/projects/frmProjectNotes.h"

#include "foundation/text/WholeCharacters.h"
#include "platform/windows/ui/PlainTexts.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/NamedControl.h"
#include "common/windows/texts/LengthLimit.h"
#include "shell/projects/ProjectStore.h"
#include "shell/windows/projects/OkCancelButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

namespace shell {

frmProjectNotes::frmProjectNotes(std::int32_t projectId, QWidget *parent)
    : ChangeAskingDialog(parent), projectId_(projectId)
{
    setObjectName(QStringLiteral("frmProjectNotes"));
    setWindowTitle(
        ui::TitleAsWritten(texts::LoadLanguageString(3573).arg(texts::Isolated(shell::ProjectName(projectId)))));
    txtNotes_ = windows::NamedControl<QPlainTextEdit>(this, QStringLiteral("txtNotes"));
    txtNotes_->setPlainText(shell::ProjectNotes(projectId));
    txtNotes_->setTabChangesFocus(true);
    windows::LengthLimitSet(txtNotes_, shell::NotesLength);
    auto *count = windows::NamedControl<QLabel>(this, QStringLiteral("lblCount"));
    const auto tell = [this, count] {
        count->setText(texts::LoadLanguageString(3571)
                           .arg(text::CharacterCount(txtNotes_->toPlainText()))
                           .arg(shell::NotesLength));
    };
    connect(txtNotes_, &QPlainTextEdit::textChanged, this, tell);
    // The text was set before the signal was connected, so the first count has to be written by
    // hand.
    tell();

    constexpr int kNotesNotSaved = 3890; // the disk refused the notes: the window stays with them
    QDialogButtonBox *buttons = OkCancelButtons(
        this, [this] { cmdOK_Click(); }, kNotesNotSaved);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtNotes_);
    layout->addWidget(count);
    layout->addWidget(buttons);
    resize(520, 360);
    // Clicks the button rather than calling cmdOK_Click() directly, so this save also runs under
    // the error guard and with the kNotesNotSaved text.
    SetSaveOnYes([buttons] { buttons->button(QDialogButtonBox::Ok)->click(); });
}

void frmProjectNotes::cmdOK_Click()
{
    // Saves before accept(): an exception from the save skips the closing, and the typed notes
    // stay in the window.
    shell::ProjectNotesSave(projectId_, txtNotes_->toPlainText());
    accept();
}

} // namespace shell

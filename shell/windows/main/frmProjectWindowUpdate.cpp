// The main window's update check and hidden password box.
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/webupdate/WebUpdate.h"
#include "common/texts/LanguageStrings.h"
#include "shell/main/HiddenPasswords.h"
#include "shell/windows/main/frmProjectWindow.h"

namespace shell {

// Serves two commands of the main window that share no state. The update check builds the
// description's address from the configured base, fetches it, and ends in one message box: the
// description, a hint naming the settings file, or the reason for the failure. The password box
// passes what was typed on to FlagsFromAnswer.
void frmProjectWindow::WebUpdate()
{
    const QString title = QStringLiteral("Quarveltonix update");
    ui::BusyPointer hourglass;
    const webupdate::CheckResult result = webupdate::DescriptionFetch(
        webupdate::DescriptionUrl(webupdate::BaseAddress()));
    // Ends the busy pointer before a message box opens; the object itself lives until the function
    // returns.
    hourglass.Restore();
    using Outcome = webupdate::CheckResult::Outcome;
    switch (result.outcome) {
    case Outcome::Described:
        ui::MsgBox(result.description.isEmpty() ? QStringLiteral("The update description is empty.")
                                                : result.description,
                   ui::Buttons::OK, title, ui::Icon::Information);
        return;
    case Outcome::NotConfigured:
        ui::MsgBox(QStringLiteral("The update check could not be made: no update address is configured.\r\n"
                                  "Set \"BaseAddress\" in the section \"Update\" of the settings file %1.")
                       .arg(settings::StoreFile()),
                   ui::Buttons::OK, title, ui::Icon::Exclamation);
        return;
    // Every outcome without a case of its own ends here, including one added to the enum later.
    default:
        ui::MsgBox(QStringLiteral("The update check could not be made.\r\n") + result.reason, ui::Buttons::OK, title,
                   ui::Icon::Exclamation);
    }
}

void frmProjectWindow::PasswordAsk()
{
    const QString answer = ui::InputBox(texts::LoadLanguageString(3954), QStringLiteral("Quarveltonix"));
    // An empty answer is dropped without a message.
    if (!answer.isEmpty())
        shell::FlagsFromAnswer(answer);
}

} // namespace shell

#include "app/windows/ProgramWindows.h"
#include "common/windows/errors/ErrorDialog.h"
#include "common/windows/texts/TextMessageBox.h"
#include "platform/windows/ui/QtDialogs.h"
#include "shell/windows/Startup.h"

int main(int argc, char **argv)
{
    // The window layer shows what the code below it tells the user: boxes, errors, text messages.
    ui::InstallQtDialogs();
    errors::InstallErrorDialog();
    InstallTextMessageBox();
    RegisterProgramWindows();
    return RunProgram(argc, argv);
}

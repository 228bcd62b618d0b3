#include "platform/dao/Database.h"
#include "platform/windows/ui/QtDialogs.h"
#include "common/windows/errors/ProgramPresenter.h"
#include "common/windows/texts/TextMessageBox.h"
#include "shell/windows/Startup.h"
#include "app/windows/ProgramWindows.h"

#include <QStandardPaths>

int main(int argc, char **argv)
{
    // The window layer shows what the code below it tells the user: boxes, errors, text messages.
    ui::InstallQtDialogs();
    error_dialog::ProgramPresenterInstall();
    InstallTextMessageBox();
    RegisterProgramWindows();
    // A database file checked whole and unchanged since is not read whole again at the next start.
    dao::Database::KeepCheckRecordsIn(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                                      QStringLiteral("/quarveltonix/checked-databases"));
    return RunProgram(argc, argv);
}

/*
 * Takes the program from its start to its exit code. The program folder is settled first because
 * the single-instance check is made with it; the Qt application, the folder check, the command
 * line and the main window follow in that order, and the event loop gives the result.
 */
#include "shell/Startup.h"

#include "common/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "shell/main/frmProjectWindow.h"
#include "shell/startup/CommandLine.h"
#include "shell/startup/ProgramFolder.h"
#include "shell/startup/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int RunProgram(int &argc, char **argv)
{
    const QString folder = ProgramFolder(ExecutableFolder(argc > 0 ? argv[0] : nullptr),
                                         qEnvironmentVariable(ProgramFolderVariable));
    // Checked before QApplication is made, so a second copy ends at once with 0.
    SingleInstance instance(folder);
    if (instance.AnotherCopyRuns())
        return 0;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarveltonix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quarveltonix"));

    // This check waits until QApplication exists, because a message box cannot be shown without
    // it.
    if (!QFileInfo(folder).isDir()) {
        ui::MsgBox(QStringLiteral("The program folder %1 does not exist.\r\nCheck the variable %2.")
                       .arg(QDir::toNativeSeparators(folder), QString::fromLatin1(ProgramFolderVariable)),
                   ui::Buttons::OK, QStringLiteral("Quarveltonix"), ui::Icon::Critical);
        return 1;
    }
    Program().AppFolder = folder;
    QDir::setCurrent(folder);

    const QString commandLine = CommandLineString(QCoreApplication::arguments());
    ApplyCommandLine(commandLine, ParseCommandLine(commandLine));

    frmProjectWindow mainWindow;
    mainWindow.show();
    return application.exec();
}

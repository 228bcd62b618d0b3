/*
 * Runs the program from start to end in a fixed order: the application object and its rules, the
 * lock on the program folder, the command line, the databases, the windows, the event loop and the
 * closing. Each stage prepares the next, and several can end the run early: another running copy,
 * a missing folder, maintenance asked for on the command line, or databases that are not repaired
 * or do not open.
 */
#include "shell/windows/Startup.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/PlainTexts.h"
#include "common/files/DefaultFriction.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/MessageTexts.h"
#include "common/windows/ActivationHandOver.h"
#include "common/windows/FormCenter.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/keyfilters/OneLineBoxes.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MaintenanceCommands.h"
#include "engineering/Reducers.h"
#include "curves/windows/CurveChart.h"
#include "shell/startup/CommandLine.h"
#include "shell/startup/DatabasesStartup.h"
#include "shell/startup/ProgramFolder.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "shell/windows/startup/ProgramToFront.h"
#include "shell/windows/startup/SettingsSetup.h"
#include "shell/windows/startup/SingleInstance.h"
#include "shell/windows/startup/frmOpeningScreen.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// How long the splash stays up at least, so it can be read.
constexpr qint64 SplashMilliseconds = 1500;

} // namespace

int RunProgram(int &argc, char **argv)
{
    // argv[0] is read only when argc is above 0; otherwise ExecutableFolder gets a null pointer.
    const QString folder = ProgramFolder(ExecutableFolder(argc > 0 ? argv[0] : nullptr),
                                         qEnvironmentVariable(ProgramFolderVariable));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarveltonix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quarveltonix"));
    QApplication::setApplicationVersion(QStringLiteral(QV_VERSION_TEXT));
    keyfilters::InstallNumberBoxGuard();
    keyfilters::InstallOneLineBoxRule();
    ui::InstallPlainTextRule();
    windows::WindowPlacementInstall();
    windows::ReturnKeyInstall();
    windows::ActivationHandOverInstall();

    texts::MessageTextsInstall(); // before the first message of the layers below the string table
    engineering::SetReducerTell(texts::ShowNotice);

    // A second copy brings the running one to the front, or, when the window system does not let it, says
    // that the program is already running.
    shell::SingleInstance instance(folder);
    // A second copy ends here with 0, before it touches scratch files, settings or databases. The
    // box appears only when HolderUncheckable is false and the running copy could not be asked to
    // the front.
    if (instance.AnotherCopyRuns() && !instance.TakeOverAfterQuestion()) {
        if (!files::HolderUncheckable(instance.Holder()) && !instance.AskRunningCopyToFront())
            ui::MsgBox(instance.AlreadyRunningText(), ui::Buttons::OK, QStringLiteral("Quarveltonix"),
                       ui::Icon::Information);
        return 0;
    }
    instance.Listen([] { return shell::ProgramToFront(); });
    // Scratch files a copy that was stopped left behind (this copy holds the lock: none is in use here).
    settings::StaleScratchCopiesRemove();
    curves::StaleChartScratchRemove();

    if (!QFileInfo(folder).isDir()) {
        ui::MsgBox(QStringLiteral("The program folder %1 does not exist.\r\nCheck the variable %2.")
                       .arg(QDir::toNativeSeparators(folder), QString::fromLatin1(ProgramFolderVariable)),
                   ui::Buttons::OK, QStringLiteral("Quarveltonix"), ui::Icon::Critical);
        return 1;
    }
    Program().AppFolder = folder;
    // From here on relative paths start at the program folder, wherever the program was started
    // from.
    QDir::setCurrent(folder);

    const QString commandLine = shell::CommandLineString(QCoreApplication::arguments());
    const shell::CommandLineOptions options = shell::ParseCommandLine(commandLine);
    ApplyCommandLine(commandLine, options);
    RegisterShellWindows();
    database::MaintenanceStepsInstall(texts::ShowNotice);
    if (options.Compact || options.Repair)
        return database::RunCommandLineMaintenance(options.Compact, options.Repair, texts::ShowNotice);

    common_files::DefaultFrictionGet();
    // The repair is offered before the databases are opened below, and a result of false ends the
    // start with 1.
    if (instance.LockWasLeftBehind() &&
        !DamagedDatabasesRepairOffer(texts::ShowNotice, [](const texts::Notice &question) {
            return ui::MsgBox(question.text, ui::Buttons::YesNo, question.title, question.icon) == ui::Answer::Yes;
        }))
        return 1;

    shell::frmOpeningScreen splash;
    splash.ShowAndPaint();
    QElapsedTimer shown;
    shown.start();
    if (!ProgramDatabasesOpen(texts::ShowNotice))
        return 1;
    splash.DisplayProbesRun();
    StartupSettingsRun(texts::ShowNotice);
    OrphanRowsTidy(texts::ShowNotice);

    auto mainWindow = std::make_unique<shell::frmProjectWindow>();
    // Only the rest of the splash time is waited for: after 400 ms of opening the timer runs 1100
    // ms, after 2300 ms the maximum gives 0 and it fires as soon as the event loop runs. The
    // lambda may hold references to the two locals because exec returns before they go.
    QTimer::singleShot(static_cast<int>(std::max<qint64>(0, SplashMilliseconds - shown.elapsed())), mainWindow.get(),
                       [&splash, &mainWindow] {
                           splash.hide();
                           mainWindow->show();
                       });
    const int code = application.exec();
    // The main window goes first, because its tree and commands work on the databases closed next.
    mainWindow.reset();
    database::DatabasesClose();
    return code;
}

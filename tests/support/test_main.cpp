#include "platform/windows/ui/PlainTexts.h"
#include "platform/windows/ui/QtDialogs.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/ActivationHandOver.h"
#include "common/windows/FormCenter.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/errors/ProgramPresenter.h"
#include "common/windows/texts/TextMessageBox.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QV_TEST_SCREEN);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // As in the program: the window layer shows what the code below it tells the user.
    ui::InstallQtDialogs();
    error_dialog::ProgramPresenterInstall();
    InstallTextMessageBox();
    ui::InstallPlainTextRule();
    windows::WindowPlacementInstall();
    windows::ReturnKeyInstall();
    windows::ActivationHandOverInstall();
    ::testing::InitGoogleTest(&argc, argv);
    // A box that a test did not script fails that test instead of waiting for a click forever.
    ui::TestDialogs unscriptedBoxesFail;
    return RUN_ALL_TESTS();
}

// The main window comes back when the window shown in its place closes, also when the projects file was
// replaced meanwhile and its tree cannot be read: it is the one way left to end the program. Its empty tree
// says why, in the user's language.
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "database/Databases.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"
#include "support/FileWays.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TEST(MainWindowBack, ItShowsAgainWhenTheProjectsFileWasReplacedMeanwhile)
{
    const error_dialog::PlainBoxesLogged plainBoxes; // the window is tested here; the replaced file's box elsewhere
    ResetAppState();
    QTemporaryDir store;
    settings::ScopedSettingsFolder scoped{store.path()};
    fixtures::ProgramFolder folder;
    const std::int32_t project = fixtures::AddProject("Packaging line");
    QWidget *opened = nullptr;
    ui::ScopedWindowFactory fake("frmPowerSupplySize", [&](QWidget *) { return opened = new QWidget; });
    shell::frmProjectWindow window;
    window.show();
    window.TreeSelect(project);
    window.findChild<QAction *>(QStringLiteral("mnuPowerSupply"))->trigger();
    ASSERT_NE(opened, nullptr);
    ASSERT_FALSE(window.isVisible());

    file_ways::Replace(Databases().dbMech->Name(), file_ways::Way::CopiedOver,
                       "UPDATE Projects SET PROJECTNAME = 'Another program''s line'");
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.findChild<QTreeWidget *>(QStringLiteral("tvProjects"))->topLevelItemCount(), 0);
    const auto *why = window.findChild<QLabel *>(QStringLiteral("lblTreeUnread"));
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->isVisible());
    const QString file = QDir::toNativeSeparators(Databases().dbMech->Name());
    EXPECT_TRUE(why->text().startsWith(QStringLiteral("No projects can be listed. The database file ") + file))
        << why->text().toStdString();

    window.findChild<QAction *>(QStringLiteral("mnuSetLanguage2"))->trigger();
    EXPECT_TRUE(why->isVisible());
    EXPECT_TRUE(why->text().startsWith(
        QStringLiteral("Es können keine Projekte aufgeführt werden. Die Datenbankdatei ") + file))
        << why->text().toStdString();
    ResetAppState();
}

} // namespace

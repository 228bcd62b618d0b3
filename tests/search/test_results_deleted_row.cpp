// The report buttons of every results window when systems of the list were deleted from the catalog since the
// search (in the catalog browser, or by another program): Reports says once that the mechanism's system is gone
// and prints without its pages; Print leaves the deleted systems out of the summary and names them.
#include "platform/dao/Database.h"
#include "platform/shell/Desktop.h"
#include "common/windows/lists/ColorListView.h"
#include "search/sizing/ServoResults.h"
#include "search/windows/ResultsWindow.h"
#include "search/windows/frmActuatorSearch.h"
#include "search/windows/frmSearch.h"
#include "shell/windows/startup/SettingsSetup.h"
#include "app/windows/ProgramWindows.h"
#include "sizing/DemoAxisFixture.h"

#include <QFileInfo>
#include <QPushButton>

#include <functional>

using sizing_fixture::ClickRow;
using sizing_fixture::RowSystem;
using sizing_fixture::ShownResults;

namespace {

class ResultsWithDeletedSystems : public sizing_fixture::DemoAxis {
protected:
    ResultsWithDeletedSystems()
    {
        RegisterProgramWindows(); // the report draws the profile in the profile window
        shell::FirstTimeSetup();  // the default units the reports print in
        fixtures::AddInstalledFiles(folder_.Path(), QStringLiteral(QV_PROGRAM_DIR));
    }

    struct Kind {
        const char *what;
        std::function<void()> searchAnAxis; // adds the axis and searches it to the results window
        const char *systemsTable;
        bool summary; // the window prints a search results summary
    };

    std::vector<Kind> Kinds()
    {
        const auto leadScrewIn = [this](std::int32_t family, const char *list) {
            return [this, family, list] {
                AddLeadScrew();
                FromTheSizingWindow(family, list, false);
            };
        };
        return {
            {"servo", leadScrewIn(search::Servo, "lstSystems"), "Systems", true},
            {"gearmotor", leadScrewIn(search::Gearmotor, "lstGearmotors"), "Systems", true},
            {"step", leadScrewIn(search::Step, "lstSteppers"), "StepSystems", true},
            {"linear motor",
             [this] {
                 AddLinearStage();
                 FromTheSizingWindow(0, "lstLinear", true);
             },
             "Systems", true},
            {"electric cylinder",
             [this] {
                 AddCylinder();
                 sizing_fixture::SearchEveryCylinder(cylinders_, caller_);
             },
             "Systems", false},
        };
    }

    // The shown results window with every system listed.
    search::ResultsWindow *EveryRow()
    {
        auto *results = ShownResults<search::ResultsWindow>();
        if (!results)
            return nullptr;
        sizing_fixture::EveryRowListed(*results);
        return results;
    }

    static lists::ColorListView *List(QWidget *results)
    {
        return results->findChild<lists::ColorListView *>(QStringLiteral("lvResults"));
    }

    static void Click(QWidget *window, const char *button)
    {
        window->findChild<QPushButton *>(QLatin1String(button))->click();
    }

    // A click on the report button, Print in the report setup, OK to `messages` boxes: the documents opened.
    QStringList PrintFrom(QWidget *results, const char *button, int messages = 0)
    {
        desktop::ScopedOpenRecorder viewer;
        dialogs.QueueModal(QStringLiteral("frmReportSetup"), [](QWidget *setup) { Click(setup, "cmdPrint"); });
        for (int i = 0; i < messages; ++i)
            dialogs.QueueAnswer(ui::Answer::OK);
        Click(results, button);
        return viewer.Requests();
    }

    // The message boxes shown since `from`.
    QStringList MessagesSince(std::size_t from) const
    {
        QStringList texts;
        for (std::size_t i = from; i < dialogs.Shown().size(); ++i)
            if (dialogs.Shown()[i].kind == ui::BoxKind::Message)
                texts << dialogs.Shown()[i].text;
        return texts;
    }

    void DeleteSystem(const char *table, std::int32_t systemId)
    {
        Databases().dbSystems->Execute(QStringLiteral("DELETE FROM %1 WHERE SystemID = ?").arg(QLatin1String(table)),
                                       {systemId});
    }

private:
    void FromTheSizingWindow(std::int32_t family, const char *listName, bool linear)
    {
        sizing_fixture::SearchEveryType(sizing_, caller_, family, listName, linear);
    }

    QWidget caller_;
    search::frmSearch sizing_;
    search::frmActuatorSearch cylinders_;
};

// The system on the chosen row, stored with the mechanism, then deleted: Reports says so in one message (the
// report's, which tells that the pages of the system are left out) and prints the report.
TEST_F(ResultsWithDeletedSystems, ReportsOnTheStoredSystemDeletedSaysItOnce)
{
    for (const Kind &kind : Kinds()) {
        SCOPED_TRACE(kind.what);
        kind.searchAnAxis();
        search::ResultsWindow *results = EveryRow();
        ASSERT_NE(results, nullptr);
        ASSERT_GT(List(results)->topLevelItemCount(), 0);
        ClickRow(List(results), 0);
        const std::int32_t chosen = RowSystem(List(results)->topLevelItem(0));
        std::size_t before = dialogs.Shown().size();
        Click(results, "cmdSaveSelection");
        ASSERT_EQ(MechanismValue("SelectedSystem").toInt(), chosen)
            << MessagesSince(before).join(QStringLiteral("|")).toStdString();

        DeleteSystem(kind.systemsTable, chosen);
        before = dialogs.Shown().size();
        const QStringList opened = PrintFrom(results, "cmdReports", 1);
        EXPECT_EQ(MessagesSince(before),
                  QStringList{QStringLiteral("The system selected for this mechanism is no longer in the catalog. The "
                                             "report is printed without the system's pages.")});
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened[0].endsWith(QStringLiteral("MechResults.PDF"))) << opened[0].toStdString();
        Click(results, "cmdExit");
        QApplication::processEvents();
    }
}

// Systems of the list deleted since the search: the summary prints the others and names the deleted ones in one
// message; a list whose systems are all still there prints without a message.
TEST_F(ResultsWithDeletedSystems, TheSummaryNamesTheListedSystemsItLeavesOut)
{
    for (const Kind &kind : Kinds()) {
        if (!kind.summary)
            continue;
        SCOPED_TRACE(kind.what);
        kind.searchAnAxis();
        search::ResultsWindow *results = EveryRow();
        ASSERT_NE(results, nullptr);
        lists::ColorListView *list = List(results);
        ASSERT_GT(list->topLevelItemCount(), 2);

        std::size_t before = dialogs.Shown().size();
        EXPECT_EQ(PrintFrom(results, "cmdPrintSearchResults").size(), 1);
        EXPECT_EQ(MessagesSince(before), QStringList());

        QStringList deleted;
        for (const int row : {0, 2}) {
            deleted << list->topLevelItem(row)->text(0);
            DeleteSystem(kind.systemsTable, RowSystem(list->topLevelItem(row)));
        }
        before = dialogs.Shown().size();
        EXPECT_EQ(PrintFrom(results, "cmdPrintSearchResults", 1).size(), 1);
        EXPECT_EQ(MessagesSince(before),
                  QStringList{QStringLiteral("These systems of the list are no longer in the catalog and are left out "
                                             "of the search results summary: ") +
                              deleted.join(QStringLiteral(", ")) + QLatin1Char('.')});
        Click(results, "cmdExit");
        QApplication::processEvents();
    }
}

} // namespace

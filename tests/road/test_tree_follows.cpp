// The main window's tree shows a mechanism's selected system as soon as the main window is back, whichever window
// made the selection and whichever way the user left it: the main window's Size Motor, the search, a row of the
// results and "Select system for mechanism", then Escape and Escape (or the Exit buttons); the same from the
// mechanism window's own search. Every click and key is a real event.
#include "foundation/state/AppState.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "fixtures/Rows.h"

#include <QAbstractButton>
#include <QTreeWidget>
#include <QtTest/QTest>

namespace {

using testsupport::ControlNeeded;

// How the user leaves the results and the search window after the selection.
enum class Leaving { Escape, ExitButtons };

// Where the search starts from.
enum class Start { MainWindow, MechanismWindow };

struct Road {
    const char *what;
    Start start;
    Leaving leaving;
};

const Road kRoads[] = {
    {"Size Motor, Escape, Escape", Start::MainWindow, Leaving::Escape},
    {"Size Motor, the Exit buttons", Start::MainWindow, Leaving::ExitButtons},
    {"the mechanism window's search, Escape, Escape, Exit", Start::MechanismWindow, Leaving::Escape},
};

class TreeFollows : public road::FirstStart {
protected:
    static void MouseClick(QWidget &window, const char *button)
    {
        auto *b = ControlNeeded<QAbstractButton>(window, button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // The lead screw of the first sizing, entered and saved under its name with its profile, then left: the main
    // window shows again with it chosen in the tree.
    std::int32_t EnteredLeadScrew(const QString &name)
    {
        mechanisms::MechanismWindow *mechanism = NewMechanism("frmLeadScrewMain");
        EXPECT_NE(mechanism, nullptr);
        if (!mechanism)
            return 0;
        for (const road::PartInput &input : road::PartInputs()) {
            if (QLatin1String(input.kind) != QLatin1String("frmLeadScrewMain"))
                continue;
            const char *button = QLatin1String(input.member) == QLatin1String("frmLeadScrewScrew")   ? "cmdScrew"
                                 : QLatin1String(input.member) == QLatin1String("frmLeadScrewSlide") ? "cmdSlide"
                                                                                                     : "cmdPart";
            QWidget *part = PartOpen(*mechanism, button, input.member);
            EXPECT_NE(part, nullptr);
            if (!part)
                return 0;
            Type(*part, input.box, input.index, QLatin1String(input.text));
            Click(*part, "cmdExit");
        }
        dialogs.QueueInput(name);
        MouseClick(*mechanism, "cmdSave");
        ThirdTrapezoid(*mechanism, "100", "0.6", "0.4");
        return fixtures::NewestMechanism();
    }

    // In the results window: the first row clicked, then "Select system for mechanism". Answers the row's text.
    QString FirstRowSelected(QWidget &results)
    {
        auto *list = ControlNeeded<QTreeWidget>(results, "lvResults");
        EXPECT_NE(list, nullptr);
        if (!list || list->topLevelItemCount() == 0)
            return QString();
        QTreeWidgetItem *row = list->topLevelItem(0);
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        MouseClick(results, "cmdSaveSelection");
        return row->text(0);
    }

    void Leave(QWidget &window, Leaving leaving)
    {
        if (leaving == Leaving::Escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            MouseClick(window, "cmdExit");
        QApplication::processEvents();
    }

    // The tree's row of the mechanism of that name, as shown.
    QString TreeRow(const QString &name)
    {
        auto *tree = ControlNeeded<QTreeWidget>(Main(), "tvProjects");
        const QList<QTreeWidgetItem *> rows = tree ? tree->findItems(name, Qt::MatchStartsWith | Qt::MatchRecursive)
                                                   : QList<QTreeWidgetItem *>();
        EXPECT_EQ(rows.size(), 1) << "rows of " << name.toStdString();
        return rows.size() == 1 ? rows.first()->text(0) : QString();
    }
};

TEST_F(TreeFollows, TheTreeShowsASelectionAsSoonAsTheMainWindowIsBack)
{
    NewProject(QStringLiteral("Line"));
    for (const Road &road : kRoads) {
        SCOPED_TRACE(road.what);
        const QString name = QStringLiteral("Axis %1").arg(int(&road - kRoads));
        const std::int32_t mechId = EnteredLeadScrew(name);
        ASSERT_NE(mechId, 0);
        mechanisms::MechanismWindow *mechanism = Shown<mechanisms::MechanismWindow>();
        ASSERT_NE(mechanism, nullptr);
        if (road.start == Start::MainWindow) {
            MouseClick(*mechanism, "cmdExit");
            ASSERT_TRUE(QTest::qWaitFor([this] { return Main().isVisible(); }));
            Main().TreeSelect(Current().CurrentProjectID, mechId);
            ASSERT_EQ(Main().CurrentMechanism(), mechId);
            ASSERT_EQ(TreeRow(name), name) << "no system selected yet";
            MouseClick(Main(), "cmdSizeMotor");
        } else {
            MouseClick(*mechanism, "cmdSearch");
        }
        QWidget *search = ShownWindow("frmSearch");
        ASSERT_NE(search, nullptr);
        MouseClick(*search, "cmdSearch");
        QWidget *results = ShownWindow("frmSearchResults");
        ASSERT_NE(results, nullptr);
        const QString system = FirstRowSelected(*results);
        ASSERT_FALSE(system.isEmpty());
        Leave(*results, road.leaving);
        ASSERT_TRUE(search->isVisible()) << "the results window leaves to the search window";
        Leave(*search, road.leaving);
        if (road.start == Start::MechanismWindow) {
            ASSERT_TRUE(mechanism->isVisible()) << "the search window leaves to the mechanism window";
            MouseClick(*mechanism, "cmdExit");
        }
        ASSERT_TRUE(QTest::qWaitFor([this] { return Main().isVisible(); })) << "the main window is not back";
        EXPECT_EQ(TreeRow(name), name + QStringLiteral(" - ") + system);
    }
}

} // namespace

// A project and a mechanism named from right to left, with digits and Latin, through the windows a user opens:
// the tree, the questions that name them and the mechanism window's header show each name in one order, that of
// the name's own direction as a box shows it, and a sentence of the program that holds a name keeps its own
// order (the power supply list: PowerWindow.ARightToLeftNameTurnsNoSentenceAndReadsInOneOrder). Before, the tree
// showed such a name from left to right while the headers and boxes showed it from right to left.
#include "common/texts/LanguageStrings.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "FirstStart.h"
#include "support/OnScreen.h"
#include "support/ShownOrder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTreeWidget>

namespace {

using testsupport::ControlNeeded;
using testsupport::ShownFromTheLeft;

const QString kProject = QString::fromUtf8("\u05e4\u05e8\u05d5\u05d9\u05e7\u05d8 7 Line");
const QString kMechanism = QString::fromUtf8("\u05e6\u05d9\u05e8 12 Axis");

class NameOrder : public road::FirstStart {
protected:
    // The project and a direct entry saved into it, back at the main window.
    void Named()
    {
        NewProject(kProject);
        mechanisms::MechanismWindow *window = NewMechanism("frmDirectDataEntry");
        ASSERT_NE(window, nullptr);
        dialogs.QueueInput(kMechanism);
        Click(*window, "cmdSave");
        Leave(*window);
    }


    QTreeWidgetItem *MechanismRow()
    {
        auto *tree = ControlNeeded<QTreeWidget>(Main(), "tvProjects");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                return tree->topLevelItem(i)->child(j);
        return nullptr;
    }

    void OnTheMechanism(const char *command)
    {
        QTreeWidgetItem *row = MechanismRow();
        ASSERT_NE(row, nullptr);
        row->treeWidget()->setCurrentItem(row);
        Main().findChild<QAction *>(QLatin1String(command))->trigger();
    }
};

TEST_F(NameOrder, EveryPlaceShowsANameInOneOrder)
{
    Named();
    const QString project = ShownFromTheLeft(kProject);
    const QString mechanism = ShownFromTheLeft(kMechanism);
    QTreeWidgetItem *row = MechanismRow();
    ASSERT_NE(row, nullptr);
    const Qt::LayoutDirection tree = row->treeWidget()->layoutDirection();
    EXPECT_EQ(ShownFromTheLeft(row->parent()->text(0), tree), project);
    EXPECT_EQ(ShownFromTheLeft(row->text(0), tree), mechanism);
    Picture(&Main(), "name-order-tree");

    // A question that names it: the sentence around the name keeps its order.
    for (const auto &[command, name] :
         {std::pair("mnuDeleteMechanism", mechanism), std::pair("mnuDeleteProject", project)}) {
        SCOPED_TRACE(command);
        dialogs.QueueAnswer(ui::Answer::No);
        OnTheMechanism(command);
        ASSERT_FALSE(dialogs.Shown().empty());
        const QString asked = ShownFromTheLeft(testsupport::OnScreen(dialogs.Shown().back()).text);
        EXPECT_TRUE(asked.contains(name)) << asked.toStdString();
        EXPECT_TRUE(asked.endsWith(QLatin1Char('?'))) << asked.toStdString();
    }

    // The mechanism window's header, whose labels take the name's own direction.
    OnTheMechanism("mnuMechanismOpen");
    auto *window = Shown<mechanisms::MechanismWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ShownFromTheLeft(ControlNeeded<QLabel>(*window, "lblProjectName")->text()), project);
    EXPECT_EQ(ShownFromTheLeft(ControlNeeded<QLabel>(*window, "lblMechName")->text()), mechanism);
    Picture(window, "name-order-mechanism");
    Leave(*window);
}

} // namespace

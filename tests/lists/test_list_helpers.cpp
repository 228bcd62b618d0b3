/*
 * Exercises three list helpers on real Qt widgets: copying a tree list to the clipboard as text,
 * filling a combo with colours, and setting a list to select whole rows. Results are read back
 * from the clipboard and the widgets. The last test passes null to each helper and reads the
 * procedure name out of the error that follows.
 */
#include "foundation/state/AppState.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/lists/ListHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TEST(ListViewCopy, CopiesTheVisibleColumnsTabSeparatedWithCrLf)
{
    QTreeWidget list;
    list.setColumnCount(3);
    list.setHeaderLabels({"System", "Ratio", "Speed"});
    new QTreeWidgetItem(&list, {"A", "1", "2"});
    new QTreeWidgetItem(&list, {"B", "3", "4"});
    list.header()->setMinimumSectionSize(0);
    // Ratio is narrowed to nothing rather than hidden, and the copy drops it from the heading and
    // from both rows.
    list.setColumnWidth(1, 0);
    ASSERT_TRUE(lists::ListViewCopy(&list));
    EXPECT_EQ(QApplication::clipboard()->text(), "System\tSpeed\r\nA\t2\r\nB\t4\r\n");

    // With column 0 hidden, its heading goes but its separator stays, and the rows still begin
    // with A and B.
    list.setColumnWidth(1, 50);
    list.setColumnHidden(0, true);
    ASSERT_TRUE(lists::ListViewCopy(&list));
    EXPECT_EQ(QApplication::clipboard()->text(), "\tRatio\tSpeed\r\nA\t1\t2\r\nB\t3\t4\r\n")
        << "a hidden first column leaves the header line starting with a tab";
}

TEST(ComboColorsFill, LeavesExactlyTheEightColours)
{
    QComboBox combo;
    combo.addItems({"old", "older"});
    ASSERT_TRUE(lists::ComboColorsFill(&combo));
    ASSERT_EQ(combo.count(), 8);
    const QStringList names = {"Black", "Red", "Green", "Yellow", "Blue", "Magenta", "Cyan", "Gray"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(combo.itemText(i), names[i]);
    EXPECT_EQ(combo.itemData(3).toInt(), 0xFFFF);
    // The constant has its top bit set, so it reads back as a negative int; the cast gives the
    // expected value the same sign.
    EXPECT_EQ(combo.itemData(7).toInt(), static_cast<std::int32_t>(0x80000011u));
}

TEST(ListHelpers, FailuresAreReportedAndAnswerNo)
{
    ResetAppState();
    QTemporaryDir folder;
    Program().AppFolder = folder.path() + u'/';
    ui::TestDialogs dialogs;
    std::vector<error_dialog::ReportedError> reports;
    // One expectation is queued for each of the two null calls below, and reports fills in call
    // order.
    error_dialog::ExpectErrorReport(dialogs, reports);
    error_dialog::ExpectErrorReport(dialogs, reports);
    EXPECT_FALSE(lists::ListViewCopy(nullptr));
    EXPECT_FALSE(lists::ComboColorsFill(nullptr));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].proc, "ListViewCopy in Standard");
    EXPECT_EQ(reports[1].proc, "ComboColorsFill");
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(lists::ListViewFullWidth(nullptr));
    EXPECT_TRUE(dialogs.ShownTexts().last().endsWith("\r\nListViewFullWidth in Standard"));

    QTreeWidget list;
    EXPECT_TRUE(lists::ListViewFullWidth(&list));
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
}

} // namespace

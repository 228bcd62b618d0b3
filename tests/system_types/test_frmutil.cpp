// The system types maintenance window on the shared SystemTypes recordset: browsing, Add and Save,
// Insert (texts move down, flags and display orders stay), Delete and the display order box.
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "database/Databases.h"
#include "system_types/windows/frmutil.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"
#include "support/WindowSystemLimit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the maintenance window through its controls, found by object name, and compares the
// SystemTypes table with the rows expected. A test adds its rows first, then opens the window,
// clicks, and reads the table back through a recordset of its own, so the checks see what was
// stored and not just what the boxes show. Answers to message boxes are queued before the click
// that raises them.
class MaintenanceTest : public ::testing::Test {
protected:
    // Values follow from the identifier so that a moved text can be told from one that stayed: "B"
    // as second name gives 2:B/B motor/202/B text/20/false/true. Odd identifiers are active and
    // only 2 is legacy. Numbering starts at 1 on each call, so call it once per test.
    void AddTypes(const QStringList &names)
    {
        int id = 0;
        for (const QString &name : names) {
            ++id;
            fixtures::AddRow(*Databases().dbSystems, "SystemTypes",
                             {{"SystemTypeID", id},
                              {"SystemType", name},
                              {"MotorType", name + " motor"},
                              {"SystemPicture", QString::number(200 + id)},
                              {"ProductDescription", name + " text"},
                              {"DisplayOrder", 10 * id},
                              {"logActive", id % 2 == 1},
                              {"logLegacy", id == 2}});
        }
    }
    void Open() { window = std::make_unique<system_types::frmutil>(); }
    // The name must be that of an existing button. As with a user's click, a disabled button does
    // nothing.
    void Click(const char *button) { window->findChild<QPushButton *>(button)->click(); }
    QLineEdit *Box(const char *name) { return window->findChild<QLineEdit *>(name); }
    QCheckBox *Check(const char *name) { return window->findChild<QCheckBox *>(name); }

    // "id:name/motor/picture/description/order/active/legacy" of every row in identifier order.
    static QStringList Rows()
    {
        QStringList rows;
        auto rs = Databases().dbSystems->OpenRecordset("SELECT * FROM SystemTypes ORDER BY SystemTypeID",
                                                       dao::RecordsetType::Snapshot);
        for (; !rs->Eof(); rs->MoveNext()) {
            // A null shows as "-" and an empty text as nothing, so the two stay apart in the
            // comparison.
            auto text = [&](const char *f) { return dao::ValueOr(rs->Get(f), QStringLiteral("-")).toString(); };
            // One arg() call fills all eight places at once, so a percent sign in a value is not
            // taken for a place marker.
            rows << QStringLiteral("%1:%2/%3/%4/%5/%6/%7/%8")
                        .arg(text("SystemTypeID"), text("SystemType"), text("MotorType"), text("SystemPicture"),
                             text("ProductDescription"), text("DisplayOrder"), text("logActive"), text("logLegacy"));
        }
        return rows;
    }

    fixtures::ProgramFolder folder;
    ui::TestDialogs dialogs;
    // Declared last and so destroyed first, while the folder and the dialogs still exist.
    std::unique_ptr<system_types::frmutil> window;
};

TEST_F(MaintenanceTest, InsertMovesTheTextsDownAndLeavesFlagsAndOrdersWithTheirRows)
{
    AddTypes({"A", "B", "C"});
    Open();
    Click("cmdNext");
    EXPECT_EQ(Box("txtSystemName")->text(), "B");
    Click("cmdInsert");
    // Inserting at row 2 adds row 4, which takes C's texts, and row 3 takes B's; row 2 keeps its
    // own, so B stands twice. Row 3 still has its order 30 and its flags, and the new row has
    // none.
    EXPECT_EQ(Rows(), (QStringList{"1:A/A motor/201/A text/10/true/false", "2:B/B motor/202/B text/20/false/true",
                                   "3:B/B motor/202/B text/30/true/false", "4:C/C motor/203/C text/-/-/-"}));
    EXPECT_EQ(Box("txtSystemName")->text(), "B"); // back on the remembered row
    EXPECT_EQ(Box("txtDisplayOrder")->text(), "20");
}

TEST_F(MaintenanceTest, InsertReadsEmptyTextsAsEmptyAndRollsBackWhenARowCannotBeWritten)
{
    AddTypes({"A", "B"});
    // Set before the window opens, so that the row to be copied holds nulls.
    Databases().dbSystems->Execute(
        "UPDATE SystemTypes SET SystemType = NULL, ProductDescription = NULL WHERE SystemTypeID = 1");
    Open();
    Click("cmdInsert");
    // Row 1 keeps its nulls, while the copy in row 2 holds empty texts: "-" against nothing
    // between the slashes.
    EXPECT_EQ(Rows(), (QStringList{"1:-/A motor/201/-/10/true/false", "2:/A motor/201//20/false/true",
                                   "3:B/B motor/202/B text/-/-/-"}));

    // A table that refuses new rows: nothing moves.
    const QStringList before = Rows();
    // Only inserts are refused; updates of existing rows would still go through, so unchanged rows
    // show that no text was left moved.
    Databases().dbSystems->Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON SystemTypes BEGIN SELECT RAISE(ABORT, 'refused'); END");
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    Click("cmdInsert");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "InsertSystem in frmutil");
    EXPECT_EQ(Rows(), before);
}

TEST_F(MaintenanceTest, AddThenSaveCreatesTheNextIdentifierWithTheFlagsAsShown)
{
    AddTypes({"A", "B"});
    Open();
    // Ticked before Add, to show which ticks carry over into the new row.
    Check("chkActuatorSystem")->setChecked(true);
    Check("chkSlideSystem")->setChecked(true);
    Check("chkObsolete")->setChecked(true);
    Click("cmdAdd");
    EXPECT_TRUE(window->SystemTypeAdding());
    // Only the name and the order are entered after Add; the other values saved are those the
    // window already held.
    Box("txtSystemName")->setText("New family");
    Box("txtDisplayOrder")->setText("7");
    Click("cmdSave");
    EXPECT_FALSE(window->SystemTypeAdding());

    auto rs = Databases().dbSystems->OpenRecordset("SELECT * FROM SystemTypes WHERE SystemTypeID = 3",
                                                   dao::RecordsetType::Snapshot);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Get("SystemType").toString(), "New family");
    EXPECT_EQ(rs->Get("ProductDescription").toString(), "A text"); // as it stood before Add
    EXPECT_EQ(rs->Get("DisplayOrder").toInt(), 7);
    // These two were ticked before Add and are still saved as false, unlike Obsolete below.
    EXPECT_FALSE(rs->Get("logActuatorSystem").toBool());
    EXPECT_FALSE(rs->Get("logSlideSystem").toBool());
    EXPECT_TRUE(rs->Get("logObsolete").toBool());
    EXPECT_TRUE(rs->Get("logActive").toBool()); // A's, as shown
    EXPECT_EQ(Box("txtSystemName")->text(), "New family");
}

TEST_F(MaintenanceTest, BrowsingDeletingAndTheDisplayOrderBox)
{
    AddTypes({"A", "B", "C", "D", "E", "F"});
    Open();
    Click("cmdPrevious");
    EXPECT_EQ(Box("txtSystemName")->text(), "A"); // "<" on the first row stays
    Click("cmdNext");
    Click("cmdNextTen"); // four rows ahead: ends on the last
    EXPECT_EQ(Box("txtSystemName")->text(), "F");
    Click("cmdNext");
    EXPECT_EQ(Box("txtSystemName")->text(), "F");
    Click("cmdPrevTen");
    EXPECT_EQ(Box("txtSystemName")->text(), "A");

    dialogs.QueueAnswer(ui::Answer::Yes);
    Click("cmdDelete"); // the first row: the new first row shows
    EXPECT_EQ(Box("txtSystemName")->text(), "B");
    EXPECT_EQ(dialogs.Shown().back().text, "Are you sure");
    EXPECT_EQ(dialogs.Shown().back().title, "Confirm delete");
    Click("cmdLast");
    dialogs.QueueAnswer(ui::Answer::Yes);
    Click("cmdDelete"); // another row: the row before it shows
    EXPECT_EQ(Box("txtSystemName")->text(), "E");
    dialogs.QueueAnswer(ui::Answer::No);
    Click("cmdDelete");
    // Six rows less A and F; the answer No removed nothing.
    EXPECT_EQ(Rows().size(), 4);

    for (const char *typed : {"", "  ", "abc"}) {
        Box("txtDisplayOrder")->setText(typed);
        // The window is never shown here, so no real focus change happens; the event is sent to
        // the box by hand to run its check on leaving.
        QFocusEvent left(QEvent::FocusOut);
        QCoreApplication::sendEvent(Box("txtDisplayOrder"), &left);
        EXPECT_EQ(Box("txtDisplayOrder")->text(), "1") << typed;
    }
}

// The Edit menu, chosen by clicks while the Display Order box holds a text it refuses with the focus still in it:
// Copy takes the text as it is and changes nothing; Cut and Paste would change the box, and wait for it to be
// mended (its message, its last good number).
TEST_F(MaintenanceTest, CopyRunsOverARefusedDisplayOrderCutAndPasteWait)
{
    keyfilters::InstallNumberBoxGuard();
    // Runs on a failed ASSERT too, which returns early, so the guard does not stay on for later
    // tests.
    const auto guardOff = qScopeGuard([] { keyfilters::RemoveNumberBoxGuard(); });
    AddTypes({"A"});
    Open();
    window->show();
    window->activateWindow();
    // The keyboard focus the test relies on needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), testsupport::kWindowSystemLimitMs));
    QMenuBar *bar = window->findChild<QMenuBar *>();
    auto *edit = window->findChild<QMenu *>(QStringLiteral("mnuEdit"));
    ASSERT_TRUE(bar && edit);
    const struct {
        const char *entry;
        bool runs;
    } cases[] = {{"mnuEditCopy", true}, {"mnuEditCut", false}, {"mnuEditPaste", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        // A marker: Copy must replace it with -5, a Cut that ran would too, and a Paste that ran
        // would put 7 in the box.
        QApplication::clipboard()->setText(QStringLiteral("7"));
        QLineEdit *order = Box("txtDisplayOrder");
        // Every pass has to start from the stored 10: the Copy pass puts it back itself, and the
        // refused passes get it from the box's own mending.
        ASSERT_EQ(order->text(), QStringLiteral("10"));
        order->setFocus(Qt::MouseFocusReason);
        order->selectAll();
        // Typed over the selected 10, as keys and not by setText(), which would clear the modified
        // mark checked below.
        QTest::keyClicks(order, QStringLiteral("-5"));
        // Selected again, since Copy and Cut act on the selection and typing leaves none.
        order->selectAll();
        const std::size_t shown = dialogs.Shown().size();
        if (!c.runs)
            dialogs.QueueAnswer(ui::Answer::OK);
        // Clicks go to the places where the menu entries are drawn, so the menu opens as it does
        // for the user; it must be exposed before its entry can be clicked.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(edit, testsupport::kWindowSystemLimitMs));
        QAction *entry = window->findChild<QAction *>(QLatin1String(c.entry));
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(entry).center());
        QCoreApplication::processEvents();
        if (c.runs) {
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("-5"));
            EXPECT_EQ(dialogs.Shown().size(), shown);
            EXPECT_EQ(order->text(), QStringLiteral("-5"));
            // Copy left the edit pending: the text is neither accepted nor put back.
            EXPECT_TRUE(order->isModified());
            order->setText(QStringLiteral("10"));
        } else {
            ASSERT_EQ(dialogs.Shown().size(), shown + 1);
            EXPECT_EQ(dialogs.Shown().back().text, QStringLiteral("Display Order cannot be negative."));
            EXPECT_EQ(order->text(), QStringLiteral("10"));
            // For Cut this shows that the refused text was not taken; for Paste, the 10 above
            // shows that the 7 did not go in.
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("7"));
        }
    }
}

} // namespace

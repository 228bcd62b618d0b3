// The simple part windows (screw, slide, part, forces) and the reducers chooser, driven through their
// controls: what leaving a box does, the states their Exit reports, the friction coefficient, and the
// rows they read and write.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "database/Databases.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/windows/parts/RegisterPartWindows.h"
#include "mechanisms/windows/subforms/RegisterSubForms.h"
#include "mechanisms/windows/subforms/SimplePartWindow.h"
#include "mechanisms/windows/subforms/frmLeadScrewReducers.h"
#include "PartsFixture.h"
#include "fixtures/Rows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// Opens the simple part windows under a PartOwner and checks how text is judged on leaving a box,
// what state Exit reports and what reaches the mechanism row. Messages about a box come only after
// a key press, so TypeAndLeave sends one, while setText puts a text in without it. Exit, Next,
// Escape and the close box hand the part's state to the owner, where it is read as a property such
// as ScrewState. The friction default and the current mechanism row are shared outside the
// windows, so their cases set them before opening one.
class SubFormTest : public PartsFixture {
protected:
    SubFormTest()
    {
        RegisterPartWindows();
        RegisterSubForms();
    }

    // The owner is both the parent handed to the registry and the main form the window reports to,
    // and it is set before show. The caller's pointer goes when the case body ends, ahead of the
    // owner member, so the window is deleted through the pointer and not again by a parent.
    std::unique_ptr<mechanisms::SimplePartWindow> Open(const char *name)
    {
        auto *window = dynamic_cast<mechanisms::SimplePartWindow *>(ui::Windows().Create(QLatin1String(name), &owner));
        EXPECT_NE(window, nullptr) << name;
        window->setFrmMainForm(&owner);
        window->show();
        return std::unique_ptr<mechanisms::SimplePartWindow>(window);
    }

    // The event is sent straight to the box, so its handling is done before this returns and no
    // real keyboard focus is needed.
    static void Leave(QLineEdit *box)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    // Types the text as the user would (a key press, then the text over the whole box), then leaves the box.
    static void TypeAndLeave(QLineEdit *box, const QString &text)
    {
        // Marks the box as typed into. The 0 it may enter does not matter, since the whole text is
        // replaced next; an empty text clears the box.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
        QApplication::sendEvent(box, &key);
        box->selectAll();
        box->insert(text);
        Leave(box);
    }
    int MessagesShown() const { return static_cast<int>(dialogs.Shown().size()); }

    ui::TestDialogs dialogs;
    PartOwner owner;
};

// A screw efficiency or counterbalanced share outside its range is refused with a message naming the box (the
// number box guard, as the program installs it), the box keeps its last good value, and a value no box would take
// never gives the part its check mark, whichever way the window is left.
TEST_F(SubFormTest, ARefusedPercentageIsNeverKeptNorMarkedValid)
{
    keyfilters::InstallNumberBoxGuard();
    auto screw = Open("frmLeadScrewScrew");
    // A lead above 0 is needed for a valid screw, so it is set here to leave the efficiency as the
    // only thing that can decide the state.
    screw->Box(QStringLiteral("txtValue"), 2)->setText(QStringLiteral("10"));
    QLineEdit *efficiency = screw->Box(QStringLiteral("txtEffs"));
    efficiency->setText(QStringLiteral("90.0"));
    // This is the value a refused entry returns to. The text was set by code and not typed, so it
    // is handed over as the last good one here.
    keyfilters::RememberGoodText(efficiency);
    const QString caption = keyfilters::BoxCaption(efficiency);
    // One above the range, one far beyond it and one just below its lower end of 1. Each falls
    // back to 90.0, which is why Exit then reports Valid.
    for (const char *typed : {"900", "1e30", "0.5"}) {
        SCOPED_TRACE(typed);
        dialogs.QueueAnswer(ui::Answer::OK);
        TypeAndLeave(efficiency, QLatin1String(typed));
        ASSERT_FALSE(dialogs.Shown().empty());
        EXPECT_EQ(dialogs.Shown().back().text, caption + QStringLiteral(" must be between 1 and 150."));
        EXPECT_EQ(efficiency->text(), "90.0");
        screw->cmdExit_Click();
        EXPECT_EQ(owner.property("ScrewState").toString(), "Valid");
        screw->show();
    }
    // A stored 900 the window shows (no box would take it) marks the screw invalid, by Exit and by the close box.
    efficiency->setText(QStringLiteral("900"));
    screw->cmdExit_Click();
    EXPECT_EQ(owner.property("ScrewState").toString(), "Invalid");
    screw->show();
    owner.setProperty("ScrewState", QString());
    screw->close();
    EXPECT_FALSE(screw->isVisible());
    EXPECT_EQ(owner.property("ScrewState").toString(), "Invalid");

    auto slide = Open("frmLeadScrewSlide");
    QLineEdit *share = slide->Box(QStringLiteral("txtPcb"));
    share->setText(QStringLiteral("0"));
    keyfilters::RememberGoodText(share);
    // The order counts: 150 and then 0 are accepted, so 0 is the last good value that 0.5, 150.5
    // and -1 fall back to. 0 itself is allowed although the range proper starts at 1.
    for (const auto &[typed, shown] : {std::pair{"150", "150"}, std::pair{"0", "0"}, std::pair{"0.5", "0"},
                                       std::pair{"150.5", "0"}, std::pair{"-1", "0"}}) {
        SCOPED_TRACE(typed);
        const int before = MessagesShown();
        // A refusal is recognised by the box showing something other than what was typed, so an
        // accepted value must be listed exactly as the box shows it.
        const bool refused = QLatin1String(typed) != QLatin1String(shown);
        if (refused)
            dialogs.QueueAnswer(ui::Answer::OK);
        TypeAndLeave(share, QLatin1String(typed));
        EXPECT_EQ(share->text(), QLatin1String(shown));
        EXPECT_EQ(MessagesShown() - before, refused ? 1 : 0);
        if (refused && QLatin1String(typed) != QLatin1String("-1")) {
            EXPECT_EQ(dialogs.Shown().back().text,
                      keyfilters::BoxCaption(share) + QStringLiteral(" must be 0 or between 1 and 150."));
        }
    }
    keyfilters::RemoveNumberBoxGuard();
}

// The close box and Escape do what Exit does: the part's state reaches the mechanism window.
TEST_F(SubFormTest, CloseBoxAndEscapeReportThePartsState)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        auto screw = Open("frmLeadScrewScrew");
        screw->Box(QStringLiteral("txtValue"), 2)->setText(QStringLiteral("10"));
        // The first pass leaves Valid on the shared owner, so it is emptied before the second way
        // of closing is tried.
        owner.setProperty("ScrewState", QString());
        if (escape) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // Sent to a box, not to the window: a line edit does not use Escape, so Qt passes the
            // key up to the window around it.
            QApplication::sendEvent(screw->Box(QStringLiteral("txtValue"), 2), &key);
        } else {
            screw->close();
        }
        EXPECT_FALSE(screw->isVisible());
        EXPECT_EQ(owner.property("ScrewState").toString(), "Valid");
    }
}

TEST_F(SubFormTest, ScrewValuesAndItsStateFollowTheLead)
{
    auto screw = Open("frmLeadScrewScrew");
    QLineEdit *diameter = screw->Box(QStringLiteral("txtValue"), 0);
    for (const auto &[typed, shown] :
         {std::pair{"12", "12.0"}, std::pair{"0.125", "0.125"}, std::pair{"-", "0.0"}, std::pair{"", "0.0"}}) {
        TypeAndLeave(diameter, QLatin1String(typed));
        EXPECT_EQ(diameter->text(), QLatin1String(shown)) << typed;
    }
    QLineEdit *lead = screw->Box(QStringLiteral("txtValue"), 2);
    // The diameter is 0.0 by now, so the state rests on the lead alone: 0.001 is enough, while a
    // lone point counts as 0.
    for (const auto &[typed, state] : {std::pair{"0", "Invalid"}, std::pair{"0.0", "Invalid"},
                                       std::pair{"0.001", "Valid"}, std::pair{".", "Invalid"}}) {
        lead->setText(QLatin1String(typed));
        screw->show();
        screw->cmdExit_Click();
        EXPECT_FALSE(screw->isVisible());
        EXPECT_EQ(owner.property("ScrewState").toString(), QLatin1String(state)) << typed;
    }
}

TEST_F(SubFormTest, SlideValuesCounterbalanceAndElevationOnLeaving)
{
    auto slide = Open("frmLeadScrewSlide");
    // A nonzero message makes the loop queue an answer and expect exactly one message; 2597 also
    // fixes its wording.
    struct Case {
        const char *box;
        int index;
        const char *typed;
        const char *shown;
        int message; // 0: none
    } cases[] = {
        {"txtValue", 0, "12.34", "12.3", 0},  // slide weight: one decimal
        {"txtValue", 1, "12.34", "12.34", 0}, // gib force: up to nine
        {"txtValue", 0, "", "", 0},           // an empty value stays empty
        {"txtPcb", -1, "0", "0", 0},
        {"txtPcb", -1, "150", "150", 0},
        {"txtPcb", -1, "1", "1", 0},
        {"txtSlideElev", -1, "", "0.0", 2597},
        {"txtSlideElev", -1, "-", "0.0", 2597},
        {"txtSlideElev", -1, "-400", "-400", 0},
    };
    // One window serves the whole table, so each row starts from what the earlier ones left. The
    // weight ends up empty and the elevation at -400, and Exit still reports Valid.
    for (const Case &c : cases) {
        QLineEdit *box = slide->Box(QLatin1String(c.box), c.index);
        const int before = MessagesShown();
        if (c.message)
            dialogs.QueueAnswer(ui::Answer::OK);
        TypeAndLeave(box, QLatin1String(c.typed));
        EXPECT_EQ(box->text(), QLatin1String(c.shown)) << c.box << " " << c.typed;
        ASSERT_EQ(MessagesShown() - before, c.message ? 1 : 0) << c.box << " " << c.typed;
        if (c.message == 2597) {
            EXPECT_EQ(dialogs.Shown().back().text, "You must enter a valid number.");
        }
    }
    slide->cmdExit_Click();
    EXPECT_EQ(owner.property("SlideState").toString(), "Valid");
}

TEST_F(SubFormTest, ForcesAndPartBoxesOnLeaving)
{
    auto forces = Open("frmLeadScrewForces");
    // Unlike the part's weight below, a lone sign or point here turns into 0.0 with no question
    // expected, so no answer is queued.
    QLineEdit *thrust = forces->Box(QStringLiteral("txtValue"), 0);
    for (const auto &[typed, shown] :
         {std::pair{"12.34", "12.3"}, std::pair{"-5", "-5.0"}, std::pair{"-", "0.0"}, std::pair{".", "0.0"}}) {
        TypeAndLeave(thrust, QLatin1String(typed));
        EXPECT_EQ(thrust->text(), QLatin1String(shown)) << typed;
    }
    forces->cmdExit_Click();
    EXPECT_EQ(owner.property("ForcesState").toString(), "Valid");

    auto part = Open("frmLeadScrewPart");
    EXPECT_TRUE(part->findChild<QLabel *>(QStringLiteral("lblActuatorNote"))->isHidden());
    QLineEdit *weight = part->Box(QStringLiteral("txtWp"));
    dialogs.QueueAnswer(ui::Answer::OK);
    // The key press sent by TypeAndLeave is what brings the message; the same empty box passed
    // through untouched stays silent in the next case.
    TypeAndLeave(weight, QString());
    EXPECT_EQ(dialogs.Shown().back().text, "You must enter a valid number.");
    EXPECT_EQ(weight->text(), "0.0");
    // Next reports the state just as Exit does, here on the 0.0 the refusal left in the box.
    part->cmdNext_Click();
    EXPECT_EQ(owner.property("PartState").toString(), "Valid");
}

// Tabbing or clicking through a box that was not typed into says nothing, whatever it holds: Next and Exit
// judge what the window put there.
TEST_F(SubFormTest, ABoxPassedThroughSaysNothing)
{
    auto part = Open("frmLeadScrewPart");
    QLineEdit *weight = part->Box(QStringLiteral("txtWp"));
    weight->setText(QString()); // as a new mechanism shows it
    Leave(weight);
    auto slide = Open("frmLeadScrewSlide");
    QLineEdit *elevation = slide->Box(QStringLiteral("txtSlideElev"));
    elevation->setText(QString());
    Leave(elevation);
    EXPECT_EQ(MessagesShown(), 0);
}

TEST_F(SubFormTest, TheSlideStartsWithTheDefaultFrictionWhichSetAsDefaultReplaces)
{
    // Both the id and the default are set before Open, because the window picks its starting
    // friction while it opens.
    owner.mechId = 0; // a new mechanism
    Program().DefaultFriction = 0.005;
    auto slide = Open("frmLeadScrewSlide");
    QLineEdit *friction = slide->Box(QStringLiteral("cmbCof"));
    EXPECT_EQ(friction->text(), "0.005");
    EXPECT_EQ(slide->findChild<QComboBox *>(QStringLiteral("cmbUnits"))->currentText().trimmed(), "kg(m)");
    auto *setDefault = slide->findChild<QPushButton *>(QStringLiteral("cmdDefaultMuSet"));

    friction->setText(QStringLiteral("-"));
    dialogs.QueueAnswer(ui::Answer::OK);
    setDefault->click();
    EXPECT_EQ(dialogs.Shown().back().text, "You must enter a valid number.");
    EXPECT_DOUBLE_EQ(Program().DefaultFriction, 0.005);

    friction->setText(QStringLiteral("0.12"));
    setDefault->click();
    EXPECT_FLOAT_EQ(static_cast<float>(Program().DefaultFriction), 0.12f);
    EXPECT_EQ(settings::GetSetting(QStringLiteral("Defaults"), QStringLiteral("DefaultMu")), "0.12");
    // A stored mechanism shows what its row holds instead.
    owner.mechId = 1; // stored
    // The default is 0.12 by now, so an empty box shows that it is not applied to a mechanism with
    // an id.
    auto stored = Open("frmLeadScrewSlide");
    EXPECT_EQ(stored->Box(QStringLiteral("cmbCof"))->text(), "");
}

TEST_F(SubFormTest, SubFormsWriteAndReadTheMechanismRow)
{
    const std::int32_t mechId = fixtures::AddMechanism(fixtures::AddProject(QStringLiteral("P")), QStringLiteral("M"));
    // Puts the shared tblLeadScrews recordset on this mechanism, which is the row FormSave and
    // FormShow work on.
    ASSERT_TRUE(mechanisms::MechanismSeek(mechId));
    auto slide = Open("frmLeadScrewSlide");
    slide->Box(QStringLiteral("txtValue"), 0)->setText(QStringLiteral("12.3"));
    SelectUnit(slide->findChild<QComboBox *>(QStringLiteral("cmbUnits")), "lb");
    slide->Box(QStringLiteral("txtSlideElev"))->setText(QStringLiteral("90.0"));
    slide->Box(QStringLiteral("cmbCof"))->setText(QString());
    dao::Recordset &row = *Databases().tblLeadScrews;
    // FormSave only fills fields, so the caller opens the edit before it and commits with Update
    // after it.
    row.Edit();
    slide->FormSave();
    row.Update();
    mechanisms::MechanismSeek(mechId);
    EXPECT_FLOAT_EQ(row.Get("sngWs").toFloat(), 12.3f);
    EXPECT_EQ(row.Get("strWsUnits").toString(), "lb        ");
    EXPECT_FLOAT_EQ(row.Get("sngEdg").toFloat(), 90.0f);
    EXPECT_TRUE(dao::IsNull(row.Get("sngCof"))) << "an empty box writes nothing";

    auto reread = Open("frmLeadScrewSlide");
    reread->FormShow();
    EXPECT_EQ(reread->Box(QStringLiteral("txtValue"), 0)->text(), "12.3");
    EXPECT_EQ(reread->findChild<QComboBox *>(QStringLiteral("cmbUnits"))->currentText().trimmed(), "lb");
    // Entered as 90.0 but shown as 90: the text is made anew from the stored number, not kept.
    EXPECT_EQ(reread->Box(QStringLiteral("txtSlideElev"))->text(), "90");
}

TEST_F(SubFormTest, TheChooserOpensTheOwnersEditorsModal)
{
    auto *chooser = new mechanisms::frmLeadScrewReducers(&owner);
    chooser->setFrmMainForm(&owner);
    // The editors are bare dialogs carrying just the names the chooser opens them by; their
    // content plays no part.
    for (const char *member : {"frmCoupling1", "frmReducer1", "frmCoupling2", "frmReducer2"}) {
        auto *editor = new QDialog(&owner);
        editor->setObjectName(QLatin1String(member));
    }
    dialogs.QueueModal(QStringLiteral("frmCoupling2"));
    chooser->findChild<QPushButton *>(QStringLiteral("cmdCoupling2"))->click();
    dialogs.QueueModal(QStringLiteral("frmReducer1"));
    chooser->cmdReducer1_Click();
    EXPECT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_EQ(chooser->windowTitle(), "Reducers");
    chooser->show();
    chooser->cmdExit_Click();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(owner.property("ReducersState").toString(), "Valid");
}

} // namespace

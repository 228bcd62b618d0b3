// The linear motor and electric cylinder windows, their pages and the linear input summary, and the power
// and speed page, driven through their controls; the rules of the motor count and of the derived speed.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "database/Databases.h"
#include "mechanisms/pagechecks/PowerSpeeds.h"
#include "mechanisms/windows/frame/PictureButton.h"
#include "mechanisms/windows/motorkinds/RegisterMotorMechanismWindows.h"
#include "mechanisms/windows/summaries/RegisterSummaryWindows.h"
#include "FakeSizingWindow.h"
#include "MechanismFixture.h"
#include "fixtures/Rows.h"
#include "support/ControlNamed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Fixture for the tests that open whole windows. The constructor runs again for each test, so
// every test finds the summary and motor window kinds registered before it opens one by name.
class MotorWindowTest : public MechanismFixture {
protected:
    MotorWindowTest()
    {
        RegisterSummaryWindows();
        RegisterMotorMechanismWindows();
    }

    // A mechId of 0, the default, opens the window for a mechanism that has not been saved yet;
    // any other value is the id of a row the test has stored beforehand.
    static std::unique_ptr<mechanisms::MechanismWindow> Create(const char *name, std::int32_t mechId = 0)
    {
        return OpenKind(name, mechId);
    }
};

TEST_F(MotorWindowTest, ANewLinearAxisStartsWithOneMotorAndTheDefaultFrictionAndOnlyMarksItsResults)
{
    // Set before the window is opened, because a new slide page fills its friction box from this
    // value while it is being set up. The box must read exactly 0.005, with no trailing digits
    // from the float.
    Program().DefaultFriction = 0.005f;
    auto window = Create("frmLinear");
    EXPECT_EQ(window->windowTitle(), "Linear motor mechanism");
    EXPECT_EQ(PartBox(*window, "frmLinearSlide", "txtCoilsCount")->text(), "1");
    EXPECT_EQ(PartBox(*window, "frmLinearSlide", "cmbCof")->text(), "0.005");
    for (const char *button : {"cmdSlide", "cmdPart", "cmdForce"})
        EXPECT_EQ(ButtonState(*window, button), "Default") << button;

    // A count written with a decimal mark is the same count (never 1).
    keyfilters::InstallNumberBoxGuard();
    // Selecting everything and inserting replaces the old text the way typing does. The guard then
    // judges the box when it is left, so the count is settled only after Leave.
    QLineEdit *count = PartBox(*window, "frmLinearSlide", "txtCoilsCount");
    count->selectAll();
    count->insert(QStringLiteral("2.0"));
    Leave(count);
    keyfilters::RemoveNumberBoxGuard();
    // Ticking the counterbalance here is what makes logWeightCounter true in the saved row below.
    window->PartWindow(QStringLiteral("frmLinearSlide"))
        ->findChild<QCheckBox *>(QStringLiteral("chkCounterBalance"))
        ->click();
    SaveNew(*window, QStringLiteral("Pick and place"));
    // The window was opened with id 0, so the row is found as the newest mechanism, the one that
    // SaveNew has just stored.
    dao::Recordset &row = MechanismRow(fixtures::NewestMechanism());
    EXPECT_EQ(row.Get("MechType").toString(), "Linear");
    EXPECT_FALSE(row.Get("reducersflag").toBool());
    // A null field also reads as false through toBool, so the check above cannot tell False from
    // empty; this one can.
    EXPECT_FALSE(dao::IsNull(row.Get("reducersflag"))) << "stored False, not left empty";
    EXPECT_TRUE(row.Get("logResultsCalculated").toBool());
    EXPECT_TRUE(row.Get("logWeightCounter").toBool());
    // The typed 2.0 arrives in the row as the whole number 2, not as the starting count of 1.
    EXPECT_EQ(row.Get("intCoilsCount").toInt(), 2);
}

// A count outside 1 to 10 is refused with a message naming the box, and the box keeps its last good count: it is
// never made 10 (or 1) without asking.
TEST_F(MotorWindowTest, AMotorCountOutsideOneToTenIsRefusedNamingTheBox)
{
    keyfilters::InstallNumberBoxGuard();
    auto window = Create("frmLinear");
    window->PartButtonClick(QStringLiteral("cmdSlide"));
    QLineEdit *count = PartBox(*window, "frmLinearSlide", "txtCoilsCount");
    const QString caption = keyfilters::BoxCaption(count);
    // 11 and 0 lie just outside the two ends of the range. 99999999999 is also too large for a
    // 32-bit integer (at most 2147483647), so it must be refused as out of range rather than wrap
    // into some other count. 2.5 lies within the range but is not whole, so it gets the other
    // message.
    const std::pair<const char *, QString> cases[] = {
        {"11", caption + QStringLiteral(" must be between 1 and 10.")},
        {"99999999999", caption + QStringLiteral(" must be between 1 and 10.")},
        {"0", caption + QStringLiteral(" must be between 1 and 10.")},
        {"2.5", caption + QStringLiteral(" must be a whole number.")},
    };
    for (const auto &[typed, message] : cases) {
        SCOPED_TRACE(typed);
        // Each case starts again from 3, recorded as the last good text. That is the value the box
        // must return to, and it differs from both ends of the range, so a count clamped to 1 or
        // 10 would show up.
        count->setText(QStringLiteral("3"));
        keyfilters::RememberGoodText(count);
        count->selectAll();
        count->insert(QLatin1String(typed));
        // The answer is queued before the box is left, because the message is put up and answered
        // inside Leave.
        dialogs.QueueAnswer(ui::Answer::OK);
        Leave(count);
        ASSERT_FALSE(dialogs.Shown().empty());
        EXPECT_EQ(dialogs.Shown().back().text, message);
        EXPECT_EQ(count->text(), "3");
    }
    keyfilters::RemoveNumberBoxGuard();
}

TEST_F(MotorWindowTest, ResultsShowTheInputSummaryWhichLeadsToTheSlidePage)
{
    // The stored count, counterbalance and additional force are the values the summary has to
    // show: 2, a visible counterbalance label and 12.5.
    const std::int32_t mechId = fixtures::AddMechanism(projectId, QStringLiteral("Pick and place"),
                                                       QStringLiteral("Linear"),
                                                       {{"intCoilsCount", 2},
                                                        {"logWeightCounter", true},
                                                        {"sngFadd", 12.5},
                                                        {"strFaddUnits", fixtures::UnitCode("N")}});
    MechanismRow(mechId);
    auto window = Create("frmLinear", mechId);
    // The handler is queued before Results is clicked and runs while the summary is open, so the
    // summary's labels and buttons can only be checked in here.
    dialogs.QueueModal(QStringLiteral("frmLinearSummary"), [](QWidget *summary) {
        EXPECT_EQ(summary->findChild<QLabel *>(QStringLiteral("lblFieldintCoilsCount"))->text(), "2");
        // Object names are matched with regard to case, so the label is spelled with sngFAdd
        // although the column was filled above as sngFadd.
        EXPECT_EQ(summary->findChild<QLabel *>(QStringLiteral("lblFieldsngFAdd"))->text(), "12.5");
        EXPECT_FALSE(summary->findChild<QLabel *>(QStringLiteral("lblWeightCounter"))->isHidden());
        EXPECT_TRUE(summary->findChild<QPushButton *>(QStringLiteral("cmdReducers"))->isHidden());
        // This click happens inside the modal summary; its effect, the slide page being shown, is
        // checked on the mechanism window once the Results click has returned.
        summary->findChild<QPushButton *>(QStringLiteral("cmdSlide"))->click();
    });
    window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdResults"))->click();
    EXPECT_TRUE(window->PartWindow(QStringLiteral("frmLinearSlide"))->isVisible());
}

TEST(PowerSpeeds, TheTwoMarkedSpeedsGiveTheThird)
{
    using mechanisms::DerivedSpeed;
    // The marks stand in the order minimum, maximum, range, and the range is maximum divided by
    // minimum. 1000 and 3000 give 3000 / 1000 = 3; 500 with range 3 gives 500 * 3 = 1500; 3000
    // with range 4 gives 3000 / 4 = 750. A divisor of 0 gives 0 instead of infinity, and with a
    // single mark nothing is derived, even though all three numbers are filled in.
    const struct {
        mechanisms::SpeedMarks marks;
        double minimum, maximum, range;
        DerivedSpeed derived;
        double value;
    } cases[] = {
        {{true, true, false}, 1000, 3000, 0, DerivedSpeed::Range, 3.0},
        {{true, true, false}, 0, 3000, 0, DerivedSpeed::Range, 0.0},
        {{true, false, true}, 500, 0, 3.0, DerivedSpeed::Maximum, 1500.0},
        {{false, true, true}, 0, 3000, 4.0, DerivedSpeed::Minimum, 750.0},
        {{false, true, true}, 0, 3000, 0.0, DerivedSpeed::Minimum, 0.0},
        {{false, true, false}, 100, 3000, 2.0, DerivedSpeed::None, 0.0},
    };
    for (const auto &c : cases) {
        const mechanisms::SpeedResult result = mechanisms::SpeedsCalculate(c.marks, c.minimum, c.maximum, c.range);
        EXPECT_EQ(result.derived, c.derived) << c.minimum << " " << c.maximum << " " << c.range;
        EXPECT_DOUBLE_EQ(result.value, c.value) << c.minimum << " " << c.maximum << " " << c.range;
    }
}

TEST_F(MotorWindowTest, ThePowerPageMarksTwoSpeedsAndDerivesTheThirdInItsUnit)
{
    // Declared before the page so that it outlives it: locals are destroyed in reverse order, and
    // the page is given a pointer to this owner.
    PartOwner newMechanism;
    newMechanism.mechId = 0;
    std::unique_ptr<QWidget> page(ui::Windows().Create(QStringLiteral("frmPowerSpeeds"), &newMechanism));
    ASSERT_NE(page, nullptr);
    auto *minimum = page->findChild<QCheckBox *>(QStringLiteral("chkMinSpeed"));
    auto *maximum = page->findChild<QCheckBox *>(QStringLiteral("chkMaxSpeed"));
    auto *range = page->findChild<QCheckBox *>(QStringLiteral("chkSpeedRange"));
    EXPECT_TRUE(minimum->isChecked());
    EXPECT_TRUE(maximum->isChecked());
    // Minimum and maximum are already marked, so this would be a third mark. Two marks are inputs
    // and the unmarked speed is the result, so a third would leave nothing to derive.
    range->click();
    EXPECT_FALSE(range->isChecked()) << "a third mark is refused";

    // The value boxes and unit lists are told apart by an index: 2 is the minimum speed, 3 the
    // maximum and 4 the range.
    auto box = [&](int index) { return testsupport::ControlNamed<QLineEdit>(*page, "txtValue", index); };
    auto units = [&](int index) { return testsupport::ControlNamed<QComboBox>(*page, "cmbUnits", index); };
    // Both speeds get the same unit, so the results below can be worked out directly from the
    // typed numbers. The match is on the start of the entry, so text following RPM does not
    // matter.
    for (int index : {2, 3})
        units(index)->setCurrentIndex(units(index)->findText(QStringLiteral("RPM"), Qt::MatchStartsWith));
    box(2)->setText(QStringLiteral("1000"));
    box(3)->setText(QStringLiteral("3000"));
    page->findChild<QPushButton *>(QStringLiteral("cmdCalculate"))->click();
    // 3000 / 1000, written with one decimal. The box keeps this value and it serves as an input in
    // the next step.
    EXPECT_EQ(box(4)->text(), "3.0");

    // The maximum has to be unmarked first, because the range mark would be refused while two
    // others are set. The maximum then becomes the derived speed: 500 * 3.0 = 1500.0.
    maximum->click();
    range->click();
    box(2)->setText(QStringLiteral("500"));
    page->findChild<QPushButton *>(QStringLiteral("cmdCalculate"))->click();
    EXPECT_EQ(box(3)->text(), "1500.0");

    // Exit without a pair changes nothing.
    minimum->click();
    box(3)->setText(QStringLiteral("1234.0"));
    page->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
    EXPECT_EQ(box(3)->text(), "1234.0");
    EXPECT_EQ(box(4)->text(), "3.0");
}

TEST_F(MotorWindowTest, AnElectricCylinderNeedsAStrokeAndAProfileBeforeItsSearch)
{
    auto window = Create("frmActuator");
    EXPECT_EQ(window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdResults")), nullptr) << "no Results";
    QLabel *note =
        window->PartWindow(QStringLiteral("frmLeadScrewPart"))->findChild<QLabel *>(QStringLiteral("lblActuatorNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isHidden());

    // Bearing support: friction 0 and greyed without it; ticking enables it without restoring the value.
    QWidget *forces = window->PartWindow(QStringLiteral("frmActuatorForcesSpeeds"));
    QLineEdit *friction = PartBox(*window, "frmActuatorForcesSpeeds", "cmbCof");
    auto *bearing = forces->findChild<QCheckBox *>(QStringLiteral("chkBearingSupported"));
    // A new cylinder starts without bearing support, so the first click below ticks the box and
    // the second clears it.
    EXPECT_FALSE(friction->isEnabled());
    bearing->click();
    EXPECT_TRUE(friction->isEnabled());
    // A friction other than 0 is typed so that the reset on clearing the tick can be seen, and so
    // that the last check can show that 0.1 does not come back.
    friction->setText(QStringLiteral("0.1"));
    bearing->click();
    EXPECT_EQ(friction->text(), "0");
    EXPECT_FALSE(forces->findChild<QPushButton *>(QStringLiteral("cmdDefaultMuSet"))->isEnabled());
    bearing->click();
    EXPECT_EQ(friction->text(), "0");

    // Closed with a stroke of 0: Invalid, the save stores but does not compute, no search starts.
    forces->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
    EXPECT_EQ(window->State(QStringLiteral("ForcesState")), "Invalid");
    // The first search saves the new cylinder, which asks for text, hence the queued input. The
    // queued OK answers the message that follows. The second search further down needs no input,
    // since the cylinder is stored by then.
    dialogs.QueueInput(QStringLiteral("Press"));
    dialogs.QueueAnswer(ui::Answer::OK);
    window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdSearch"))->click();
    EXPECT_EQ(dialogs.Shown().back().text, "Data has been saved, but results won't be calculated.");
    {
        // The braces keep this reference from being used after the next search has saved again;
        // the row is fetched anew at the end of the test.
        dao::Recordset &row = MechanismRow(fixtures::NewestMechanism());
        EXPECT_EQ(row.Get("MechType").toString(), "ACTUATOR");
        EXPECT_FALSE(row.Get("reducersflag").toBool());
        EXPECT_FALSE(dao::IsNull(row.Get("reducersflag"))) << "stored False, not left empty";
        EXPECT_FALSE(row.Get("logResultsCalculated").toBool());
    }

    // With a stroke but no profile: the user is sent to the profile editor instead.
    PartBox(*window, "frmActuatorForcesSpeeds", "txtValue", 3)->setText(QStringLiteral("200"));
    forces->findChild<QPushButton *>(QStringLiteral("cmdExit"))->click();
    EXPECT_EQ(window->State(QStringLiteral("ForcesState")), "Valid");
    // Two messages are expected: this OK answers the notice that a profile is required, the next
    // one the message about the editor window.
    dialogs.QueueAnswer(ui::Answer::OK);
    dialogs.QueueAnswer(ui::Answer::OK); // the profile editor is not registered in this test program
    window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdSearch"))->click();
    // The last message names the window that could not be opened, which shows where the user was
    // being sent.
    EXPECT_TRUE(dialogs.Shown().back().text.contains(QStringLiteral("frmTriangleProfile")))
        << dialogs.Shown().back().text.toStdString();
    // The profile notice came before the message about the editor, so it is looked for by its
    // title among everything shown instead of being taken from the end.
    bool asked = false;
    for (const auto &shown : dialogs.Shown()) {
        if (shown.title == QLatin1String("Profile Required")) {
            asked = true;
            EXPECT_EQ(shown.text, "A duviri profile must be defined before a search can be performed.\r\n"
                                  "Press 'OK' to go to the Duviri Profile Window.");
        }
    }
    EXPECT_TRUE(asked);
    // With a stroke of 200 the same save now marks the results as calculated, although the missing
    // profile still kept the search from starting.
    EXPECT_TRUE(MechanismRow(fixtures::NewestMechanism()).Get("logResultsCalculated").toBool());
}

TEST_F(MotorWindowTest, SelectedSystemDetailsOpenTheKindsOwnDetailsWindow)
{
    // The id 5 is the one the mechanisms below store in SelectedSystem.
    fixtures::AddSystem(5, QStringLiteral("LC-5 / VD-G1"), 1);
    // Both kinds use the same button name but must lead to different details windows. As neither
    // is registered, the message naming the absent window tells which one was asked for.
    for (const auto &[mechType, window, details] :
         {std::tuple{"Linear", "frmLinear", "frmLinearSearchDetails"},
          std::tuple{"ACTUATOR", "frmActuator", "frmActuatorSearchDetails"}}) {
        const std::int32_t mechId = fixtures::AddMechanism(projectId, QStringLiteral("Axis"), QLatin1String(mechType),
                                                           {{"SelectedSystem", 5}, {"strForcesState", "V"}});
        MechanismRow(mechId);
        auto opened = Create(window, mechId);
        auto *button = opened->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdSelectedDetails"));
        ASSERT_FALSE(button->isHidden()) << window;
        dialogs.QueueAnswer(ui::Answer::OK); // the details windows are not registered in this test program
        button->click();
        ASSERT_FALSE(dialogs.Shown().empty());
        EXPECT_TRUE(dialogs.Shown().back().text.contains(QLatin1String(details)))
            << dialogs.Shown().back().text.toStdString();
    }
}

// A cylinder whose system was selected against its duviri profile, which a duty cycle replaced since or which is
// gone: its selected system's details say so and advise sizing it by its duty cycle, and show no figures weighed
// against a profile the cylinder no longer has; selected against the duty cycle, its details open.
TEST_F(MotorWindowTest, SelectedDetailsOfACylinderWhoseProfileADutyCycleReplacedSayWhy)
{
    fixtures::AddSystem(5, QStringLiteral("LC-5 / VD-G1"), 1);
    // The first and third cases have the same Profiles row and differ only in what the system was
    // selected against, so the row by itself does not decide the message. The second has no
    // Profiles row at all.
    const struct {
        const char *name;
        bool selectedWithProfile;
        bool profileRow; // a duty cycle stored in place of the duviri profile; none: the profile deleted
        bool told;
    } cases[] = {
        {"duviri profile replaced by a duty cycle", true, true, true},
        {"duviri profile deleted", true, false, true},
        {"selected against the duty cycle", false, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::int32_t mechId = fixtures::AddMechanism(
            projectId, QStringLiteral("Axis"), QStringLiteral("ACTUATOR"),
            {{"SelectedSystem", 5},
             {"strForcesState", "V"},
             {"logSelectionUsesProfile", c.selectedWithProfile},
             {"sngFt", 100.0f}, // 100 N moved at 25 mm/s: a duty cycle that asks something of the motor
             {"strFtUnits", fixtures::UnitCode(QStringLiteral("N"))},
             {"sngNft", 25.0f},
             {"strNftUnits", fixtures::UnitCode(QStringLiteral("mm/s"))}});
        if (c.profileRow)
            fixtures::AddRow(*Databases().dbMech, QStringLiteral("Profiles"),
                             {{QStringLiteral("MechID"), mechId},
                              {QStringLiteral("ValidProfile"), true},
                              {QStringLiteral("logDefinedByDutyCycle"), true},
                              {QStringLiteral("sngDutyCycle"), 40.0f}});
        MechanismRow(mechId);
        auto opened = Create("frmActuator", mechId);
        dialogs.QueueAnswer(ui::Answer::OK);
        // The count is taken before the click so that exactly one new message can be required:
        // either the explanation or the attempt to open the details, not both.
        const std::size_t shown = dialogs.Shown().size();
        opened->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdSelectedDetails"))->click();
        ASSERT_EQ(dialogs.Shown().size(), shown + 1);
        const QString text = dialogs.Shown().back().text;
        // The expected text is loaded from the language strings, with the mechanism's name put in
        // its place, so rewording the string does not break the test.
        if (c.told)
            EXPECT_EQ(text, texts::LoadLanguageString(3985).arg(QStringLiteral("Axis")));
        else // the details window, which this test program does not register
            EXPECT_TRUE(text.contains(QLatin1String("frmActuatorSearchDetails"))) << text.toStdString();
        // The selection stays as it was: only sizing again replaces it.
        EXPECT_EQ(MechanismRow(mechId).Get("SelectedSystem").toInt(), 5);
    }
}

TEST_F(MotorWindowTest, SizeSystemStaysOnTheMechanismWhenTheSizingSetUpGivesUp)
{
    const std::int32_t mechId = fixtures::AddMechanism(projectId, QStringLiteral("Stage"), QStringLiteral("Linear"),
                                                       {});
    MechanismRow(mechId);
    auto window = Create("frmLinear", mechId);
    // A window that was never shown reports itself as not visible, so without this the visibility
    // checks in the loop would mean nothing.
    window->show();
    // The set-up that gives up runs first and must leave the mechanism on screen; the second
    // round, where the set-up succeeds, starts from that same window.
    for (const bool ready : {false, true}) {
        // Becomes null by itself once the sizing window is destroyed, so the check after the click
        // proves that a window was made and still exists, even when its set-up gave up.
        QPointer<FakeSizingWindow> sizing;
        // Takes the place of the search window for one round only. It is declared after the
        // pointer that its lambda captures by reference, so it is gone before that pointer is.
        const ui::ScopedWindowFactory fake(QStringLiteral("frmSearch"), [&sizing, ready](QWidget *parent) -> QWidget * {
            sizing = new FakeSizingWindow(ready, parent);
            return sizing;
        });
        window->findChild<mechanisms::PictureButton *>(QStringLiteral("cmdSearch"))->click();
        ASSERT_FALSE(sizing.isNull()) << ready;
        EXPECT_EQ(sizing->setups, 1);
        EXPECT_EQ(sizing->isVisible(), ready);
        // When ready, the sizing window stands in for the mechanism, which is hidden meanwhile;
        // when not, no link is made and the mechanism stays visible.
        EXPECT_EQ(ui::StoodInFor(sizing), ready ? window.get() : nullptr);
        EXPECT_EQ(window->isVisible(), !ready);
        // Destroying the sizing window is what brings back a hidden mechanism. In the first round
        // there is nothing to bring back, and the mechanism must simply remain visible.
        delete sizing.data();
        EXPECT_TRUE(window->isVisible()) << "closing the sizing window shows the mechanism again";
    }
}

} // namespace

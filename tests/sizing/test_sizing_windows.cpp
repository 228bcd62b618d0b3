// The "Size system" window, the margins dialog, the servo results and details windows, driven through their
// controls over a small catalog, and one search over the demo catalog for a lead-screw axis.
#include "foundation/state/AppState.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/lists/ColorCode.h"
#include "common/windows/lists/ColorListView.h"
#include "search/SingleSystemProcedures.h"
#include "search/UnitCache.h"
#include "search/sizing/ServoResults.h"
#include "search/windows/RegisterSizingWindows.h"
#include "search/windows/SearchWindows.h"
#include "search/windows/SizingSearchWindow.h"
#include "search/windows/frmActuatorSearch.h"
#include "search/windows/frmSearch.h"
#include "search/windows/frmSearchDetails.h"
#include "search/windows/frmSearchResults.h"
#include "search/windows/frmSelectionCriteria.h"
#include "catalog_admin/windows/systems/frmSystemList.h"
#include "DemoAxisFixture.h"
#include "SizingFixture.h"
#include "fixtures/Rows.h"
#include "fixtures/WindowAway.h"
#include "support/ControlNamed.h"
#include "support/RealBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <functional>

using search::Session;
using testsupport::ControlNeeded;

namespace {

// Rows are taken in list order, so comparing the result with a QStringList checks the content, the
// order and the number of items at once. An empty list gives an empty QStringList.
QStringList Items(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Results windows live until they are closed; a test leaves none behind for the next.
void CloseResultsWindows()
{
    // topLevelWidgets() hands back a list of its own, so deleting windows does not disturb the
    // loop. The deletion is immediate, not queued: the next look for a results window cannot find
    // one of these again.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<search::frmSearchResults *>(w))
            delete w;
}

// The box given the text and left as Tab leaves it: the focus goes, then its editing is finished.
void Leave(QLineEdit *box, const QString &text)
{
    // setText() puts the text in whole, past the key handling and the validator, so a test can
    // enter what typing might not allow, such as 1e30. It also clears the box's modified mark; a
    // test that needs that mark has to use key clicks.
    box->setText(text);
    // The event is built here and sent straight to the box, so the window need be neither shown
    // nor active. The reason matters: Qt handles a focus lost to a popup or to another window
    // differently from one lost to Tab.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
    // Emitted by hand so that the handlers run even when the focus-out event above did not emit
    // the signal itself.
    emit box->editingFinished();
}

// Fixture for the tests that need no finished search. It puts one or two system types of each
// family into the small catalog, and the flags on those types decide which filter keeps which
// type. Opening a window is left to the test, because several tests change flags, settings or rows
// before the window loads.
class SizingWindow : public sizing_fixture::SizingCatalog {
protected:
    SizingWindow()
    {
        // Done in the constructor, so the registration stands before a test body opens a window,
        // directly or through SizingWindowOpen().
        search::RegisterSizingWindows();
        // One name carries two languages: it reads "VX servo" at language offset 0 and "VX Servo"
        // at 20000. With 230 V and a brake, this type survives the "230 V/240 V" filter and the
        // brake filter.
        AddSystemType(1, QStringLiteral("(0)VX servo(20000)VX Servo"),
                      {{QStringLiteral("Voltage"), QStringLiteral("230 V")}, {QStringLiteral("logBrake"), true}});
        // The counterpart of type 1: 400 V, no brake flag, but logTFX set. The voltage and brake
        // filters drop it and the TFX feedback filter leaves it alone in the list, so every filter
        // result below is one known name.
        AddSystemType(2, QStringLiteral("BH servo"),
                      {{QStringLiteral("Voltage"), QStringLiteral("400 V")}, {QStringLiteral("logTFX"), true}});
        // MotorType moves this type and the next out of the servo list, although they are added by
        // the same call as the servo types.
        AddSystemType(20, QStringLiteral("VG gearmotors"),
                      {{QStringLiteral("MotorType"), QStringLiteral("Gearmotor")}});
        AddSystemType(40, QStringLiteral("LC linear"), {{QStringLiteral("MotorType"), QStringLiteral("Linear")}});
        // Step types have their own helper because step systems are kept apart: the search reads
        // them from StepSystems, not from Systems.
        AddStepSystemType(50, QStringLiteral("Step 23"));
    }

    // The window comes back loaded but not shown, so a test that asks isVisible() has to call
    // show() first. Where a caller is passed, declare it before the window: locals are destroyed
    // in reverse order, so the window then goes before the widget it points to.
    std::unique_ptr<search::frmSearch> Open(QWidget *caller = nullptr)
    {
        auto window = std::make_unique<search::frmSearch>();
        window->setFrmCallingForm(caller);
        return window;
    }

    // Stands in for the user at message boxes and modal dialogs. An answer has to be queued before
    // the action that raises the box, since the box is answered inside that action; Shown() then
    // lists what appeared, in order. As a member it gives each test a fresh record.
    ui::TestDialogs dialogs;
};

// Building the window is enough to fill it: the first half of this test runs without SearchSetup()
// and without show(). The box texts and Session().filters are checked separately because the boxes
// are what the user sees and the session holds the limits in force.
TEST_F(SizingWindow, LoadShowsTheDefaults)
{
    auto window = Open();
    EXPECT_EQ(ControlNeeded<QLineEdit>(*window, "txtBusVoltsLimit")->text(), QStringLiteral("325"));
    EXPECT_EQ(ControlNeeded<QLineEdit>(*window, "txtTempRiseLimit")->text(), QStringLiteral("55"));
    EXPECT_EQ(Session().filters.BusVoltsLimit, 325);
    EXPECT_EQ(ControlNeeded<QLabel>(*window, "lblTempRise")->text(), QStringLiteral("deg C"));
    for (const char *list : {"cmbSystemVoltage", "cmbStepSystemVoltage", "cmbNemaFrames", "cmbDriveModes",
                             "cmbGearmotorSystemVoltage", "cmbBacklashFilter", "cmbGearmotorFeedbackFilter"})
        EXPECT_EQ(ControlNeeded<QComboBox>(*window, list)->currentText(), QStringLiteral("ALL")) << list;
    // The feedback list is the exception among the filter lists: it starts with no choice at all,
    // index -1, instead of "ALL". Ticking its box is what gives it a first item, as the next test
    // checks.
    EXPECT_EQ(ControlNeeded<QComboBox>(*window, "cmbFeedbackFilter")->currentIndex(), -1);
    EXPECT_EQ(Session().filters.VoltagesToShow, QStringLiteral("ALL"));
    // The servo list in display order, its first type selected.
    const QListWidget *servo = ControlNeeded<QListWidget>(*window, "lstSystems");
    // VX stands before BH, so the order is not alphabetical. The gearmotor, linear and step types
    // are missing here because they belong to the lists of their own families.
    EXPECT_EQ(Items(servo), (QStringList{"VX servo", "BH servo"}));
    EXPECT_TRUE(servo->item(0)->isSelected());
    // The clause is made from the selected types of the list in use; with the first type selected
    // by itself it names type 1 alone.
    EXPECT_EQ(window->WhereClause(), QStringLiteral("SystemTypeID = 1"));

    window->show();
    EXPECT_FALSE(ControlNeeded<QRadioButton>(*window, "optSearchSystem", 4)->isVisible());
    // Set while the window is open. Hiding and showing the window runs its show handling again,
    // which then finds the flag set and brings the fourth option out.
    Flags().ShowADProducts = true;
    window->hide();
    window->show();
    EXPECT_TRUE(ControlNeeded<QRadioButton>(*window, "optSearchSystem", 4)->isVisible());
}

// Works through the filter controls on one open window, so every step starts from the state the
// previous one left. The order counts: the feedback filter has to be off again before the voltage
// filter is tried, or the two together would thin the list differently.
TEST_F(SizingWindow, FilterControlsSetTheFiltersAndThinTheLists)
{
    auto window = Open();
    window->show();
    auto *feedbackBox = ControlNeeded<QCheckBox>(*window, "chkFeedback");
    auto *feedback = ControlNeeded<QComboBox>(*window, "cmbFeedbackFilter");
    // Ticking the box moves the list from index -1 to 0 and makes it usable.
    feedbackBox->setChecked(true);
    EXPECT_EQ(feedback->currentIndex(), 0);
    EXPECT_TRUE(feedback->isEnabled());
    feedback->setCurrentText(QStringLiteral("BiSS Sine Encoder"));
    // The session keeps a number for the chosen device, not its text: 5 for this item and 4 for
    // the next one.
    EXPECT_EQ(Session().filters.SelectedFeedbackFilter, 5);
    feedback->setCurrentText(QStringLiteral("Trellis Feedback Device (TFX)"));
    EXPECT_EQ(Session().filters.SelectedFeedbackFilter, 4);
    // Type 2 is the one servo type with logTFX set, so choosing the TFX device leaves "BH servo"
    // alone.
    EXPECT_EQ(Items(ControlNeeded<QListWidget>(*window, "lstSystems")), QStringList{"BH servo"});
    feedback->setCurrentText(QStringLiteral("Resolver"));
    EXPECT_TRUE(Session().filters.ResolverActive);
    feedbackBox->setChecked(false);
    EXPECT_EQ(feedback->currentText(), QStringLiteral("Resolver")); // the list keeps its item

    auto *voltageBox = ControlNeeded<QCheckBox>(*window, "chkVoltage");
    auto *voltage = ControlNeeded<QComboBox>(*window, "cmbSystemVoltage");
    voltageBox->setChecked(true);
    // The count is compared with its value just before the choice, because the steps above have
    // already refilled the lists a number of times that does not matter here.
    const int before = window->RefillCount();
    voltage->setCurrentText(QStringLiteral("230 V/240 V"));
    EXPECT_EQ(window->RefillCount(), before + 1); // one refill for one choice
    // "230 V/240 V" is one choice covering two voltages; type 1 with its 230 V matches it and type
    // 2 with 400 V does not.
    EXPECT_EQ(Items(ControlNeeded<QListWidget>(*window, "lstSystems")), QStringList{"VX servo"});
    // Unticking works differently here than for the feedback box: the voltage list goes back to
    // "ALL" and is disabled, and the session follows it. A filter that kept its old voltage would
    // go on thinning the lists with its box clear.
    voltageBox->setChecked(false);
    EXPECT_EQ(voltage->currentText(), QStringLiteral("ALL"));
    EXPECT_FALSE(voltage->isEnabled());
    EXPECT_EQ(Session().filters.VoltagesToShow, QStringLiteral("ALL"));

    // A type filtered out and back in comes back unselected.
    ControlNeeded<QCheckBox>(*window, "chkWithBrake")->setChecked(true);
    // The brake flag is set on type 1 alone, so the list shrinks to it.
    EXPECT_EQ(Items(ControlNeeded<QListWidget>(*window, "lstSystems")), QStringList{"VX servo"});

    // Ticking the step voltage box does not refill; choosing a voltage does.
    const int steps = window->RefillCount();
    ControlNeeded<QCheckBox>(*window, "chkStepVoltage")->setChecked(true);
    EXPECT_EQ(window->RefillCount(), steps);
    ControlNeeded<QComboBox>(*window, "cmbStepSystemVoltage")->setCurrentText(QStringLiteral("24 Vdc"));
    EXPECT_EQ(window->RefillCount(), steps + 1);
}

// Covers the ways a limit box can be left: with a usable number, empty, out of range and with a
// fraction. After each one both the text and the limit in the session are checked, because a
// refused entry has to leave the two in agreement.
TEST_F(SizingWindow, LimitBoxes)
{
    auto window = Open();
    auto *bus = ControlNeeded<QLineEdit>(*window, "txtBusVoltsLimit");
    // Leading zeros are read as the number 400 and the text is not tidied up: what was typed stays
    // in the box.
    Leave(bus, QStringLiteral("00400"));
    EXPECT_EQ(Session().filters.BusVoltsLimit, 400);
    EXPECT_EQ(bus->text(), QStringLiteral("00400"));
    // An empty box means the default, not zero: 400 was in force, and 325 comes back both in the
    // box and in the session.
    Leave(bus, QString());
    EXPECT_EQ(bus->text(), QStringLiteral("325"));
    EXPECT_EQ(Session().filters.BusVoltsLimit, 325);
    // Beyond the 16-bit range or not whole: refused with a message naming the box, the limit in force stays.
    for (const char *typed : {"40000", "324.6"}) {
        // The answer is queued first because the message opens inside Leave(). 40000 fails as
        // larger than 32767 and 324.6 as not whole; the limit that stays is the 325 put back by
        // the empty entry above.
        dialogs.QueueAnswer(ui::Answer::OK);
        Leave(bus, QLatin1String(typed));
        EXPECT_TRUE(dialogs.Shown().back().text.startsWith("Bus Voltage (maximum) ")) << typed;
        EXPECT_EQ(bus->text(), QStringLiteral("325")) << typed;
        EXPECT_EQ(Session().filters.BusVoltsLimit, 325) << typed;
    }
    auto *rise = ControlNeeded<QLineEdit>(*window, "txtTempRiseLimit");
    dialogs.QueueAnswer(ui::Answer::OK);
    // 1e30 is a valid number in exponent form, so it has to be refused for its size and not as
    // unreadable text. Converting it to a 16-bit integer without the check would have no defined
    // result.
    Leave(rise, QStringLiteral("1e30"));
    EXPECT_EQ(dialogs.Shown().back().text, QStringLiteral("Temperature rise (maximum) cannot be greater than 32767."));
    EXPECT_EQ(rise->text(), QStringLiteral("55"));
    EXPECT_EQ(Session().filters.TempRiseLimit, 55);
}

// A limit box holding a text it refuses as the window is minimised and restored, whose showing again fills the
// boxes from the limits in force: the text stays as typed, with its edited mark and the focus, and leaving the box
// then gives its message and the limit in force back.
TEST_F(SizingWindow, ARestoredWindowKeepsARefusedLimitAsTyped)
{
    // The guard is installed for this test and removed by the scope guard, which also runs when an
    // ASSERT leaves the test early. Otherwise it would stay in place for the tests that follow.
    keyfilters::InstallNumberBoxGuard();
    const auto guardOff = qScopeGuard([] { keyfilters::RemoveNumberBoxGuard(); });
    auto window = Open();
    window->setLinearMode(true);
    window->show();
    // The focus checks below mean something only in an active window, so the test stops here if
    // the activation fails.
    ASSERT_TRUE(fixtures::Activate(window.get()));
    auto *bus = ControlNeeded<QLineEdit>(*window, "txtBusVoltsLimit");
    bus->setFocus(Qt::TabFocusReason);
    bus->selectAll();
    // Typed with key clicks after selectAll(), so the digits replace the 325 and the box gets its
    // modified mark, which is checked after the restore.
    QTest::keyClicks(bus, QStringLiteral("99999"));
    // The lambda runs while the window is minimised. It catches a message or a rewrite that
    // happens on the way down, which a check after the restore could not tell from one on the way
    // up.
    ASSERT_TRUE(fixtures::MinimisedAndRestored(window.get(), [&] {
        EXPECT_EQ(bus->text(), QStringLiteral("99999")) << "rewritten as the window went down";
        EXPECT_TRUE(dialogs.Shown().empty());
    }));
    EXPECT_EQ(bus->text(), QStringLiteral("99999")) << "rewritten as the window came back";
    EXPECT_TRUE(bus->isModified());
    EXPECT_TRUE(bus->hasFocus());
    EXPECT_TRUE(dialogs.Shown().empty());

    dialogs.QueueAnswer(ui::Answer::OK);
    // A real Tab moves the focus on and so counts as leaving the box, unlike the minimising
    // before. The number of messages is asserted to be one, so being told twice for one mistake
    // fails too.
    QTest::keyClick(bus, Qt::Key_Tab);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown().back().text, QStringLiteral("Bus Voltage (maximum): 99999 is too large a number."));
    EXPECT_EQ(bus->text(), QStringLiteral("325"));
    EXPECT_EQ(Session().filters.BusVoltsLimit, 325);
}

// Follows the family options, the obsolete box and the linear mode on one window. They act on each
// other: the obsolete box locks choices that the "preferred" pairs offer, and the linear mode
// hides the family options altogether.
TEST_F(SizingWindow, FamiliesObsoleteAndLinearMode)
{
    // Set before the window is opened and shown, because the obsolete box is expected to be
    // visible further down.
    Flags().ShowObsolete = true;
    auto window = Open();
    window->show();
    // Option 2 is the step family. Choosing it sets the flag in the session and swaps the visible
    // list; both are checked because either could change without the other.
    ControlNeeded<QRadioButton>(*window, "optSearchSystem", 2)->setChecked(true);
    EXPECT_TRUE(Session().family.SizingSteppers);
    EXPECT_TRUE(ControlNeeded<QListWidget>(*window, "lstSteppers")->isVisible());
    EXPECT_FALSE(ControlNeeded<QListWidget>(*window, "lstSystems")->isVisible());

    auto *obsolete = ControlNeeded<QCheckBox>(*window, "chkIncludeObsolete");
    EXPECT_TRUE(obsolete->isVisible());
    obsolete->setChecked(true);
    for (const char *pair : {"optPreferredFilter", "optStepPreferredFilter", "optGearmotorPreferred", "optQTWPreferred",
                             "optLinearPreferredFilter"}) {
        // Index 0 of a pair is "Preferred products". While obsolete products are included that
        // choice is locked in all five pairs and index 1 is checked instead, also in the pairs of
        // families not shown.
        EXPECT_TRUE(ControlNeeded<QRadioButton>(*window, pair, 1)->isChecked()) << pair;
        EXPECT_FALSE(ControlNeeded<QRadioButton>(*window, pair, 0)->isEnabled()) << pair;
    }
    // Clearing the obsolete box makes "Preferred products" usable again but does not choose it:
    // index 1, forced a moment ago, stays checked.
    obsolete->setChecked(false);
    EXPECT_TRUE(ControlNeeded<QRadioButton>(*window, "optPreferredFilter", 0)->isEnabled());
    EXPECT_TRUE(ControlNeeded<QRadioButton>(*window, "optPreferredFilter", 1)->isChecked());

    // Choosing "Preferred products" for gearmotors makes the servo and step pairs follow.
    ControlNeeded<QRadioButton>(*window, "optGearmotorPreferred", 0)->setChecked(true);
    // The pairs show one shared setting, PreferredOnly. That is why a click in the gearmotor pair
    // has to reach the step pair too: two pairs showing different choices would contradict the
    // session.
    EXPECT_TRUE(Session().family.PreferredOnly);
    EXPECT_TRUE(ControlNeeded<QRadioButton>(*window, "optStepPreferredFilter", 0)->isChecked());

    // The linear mode is switched on with the window already showing, so the controls have to
    // change at once and not at the next show().
    window->setLinearMode(true);
    for (int option : {0, 2, 3, 4, 5})
        EXPECT_FALSE(ControlNeeded<QRadioButton>(*window, "optSearchSystem", option)->isVisible()) << option;
    EXPECT_FALSE(ControlNeeded<QCheckBox>(*window, "chkIgnoreDuviriProfile")->isVisible());
    EXPECT_FALSE(ControlNeeded<QPushButton>(*window, "cmdMargins")->isVisible());
    EXPECT_TRUE(ControlNeeded<QListWidget>(*window, "lstLinear")->isVisible());
    EXPECT_EQ(window->WhereClause(), QStringLiteral("SystemTypeID = 40")); // the first linear type
    // Leaving the linear mode has to bring the family options back, since the same window object
    // can serve both modes.
    window->setLinearMode(false);
    EXPECT_TRUE(ControlNeeded<QRadioButton>(*window, "optSearchSystem", 0)->isVisible());
}

// SearchSetup() answers false when the mechanism cannot be sized. The test follows everything that
// goes with that answer: the message, the cancelled flag, the opener shown again, and a window
// that does not stay up even if it is shown afterwards.
TEST_F(SizingWindow, SetUpFromTheMechanismRow)
{
    // The caller is not shown by the test, so finding it visible later proves that the window
    // brought it back.
    QWidget caller;
    // A mechanism whose results are not up to date sends the user back.
    AddRotaryMechanism({{QStringLiteral("logResultsCalculated"), false}});
    auto window = Open(&caller);
    dialogs.QueueAnswer(ui::Answer::OK);
    EXPECT_FALSE(window->SearchSetup(fixtures::NewestMechanism()));
    EXPECT_EQ(dialogs.Shown().back().text,
              QStringLiteral("You may not use this mechanism - the results have not been updated."));
    EXPECT_EQ(dialogs.Shown().back().title, QStringLiteral("Invalid data"));
    EXPECT_TRUE(Flags().OperationCancelled);
    EXPECT_TRUE(caller.isVisible());
    window->show(); // the opener shows it anyway: it goes back at once
    // Lets queued work run before the check, so the window has had the chance to leave again after
    // being shown.
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(caller.isVisible());
}

// A set-up that sends the user back shows no sizing window, not even for a moment: the opener never hides, and the
// user hears why once. The real windows of both kinds, opened as every road opens them.
TEST_F(SizingWindow, ASetUpThatSendsTheUserBackShowsNoSizingWindow)
{
    // The field "gone" tells which of two reasons applies: true means the mechanism's row is
    // deleted before the opening, false means the row is there but its results are not calculated.
    struct Case {
        const char *what;
        const char *mechType;
        bool gone;
    };
    for (const Case &c :
         {Case{"results not calculated", "Rotary", false},
          Case{"a cylinder's results not calculated", "ACTUATOR", false}, Case{"the mechanism gone", "Rotary", true}}) {
        SCOPED_TRACE(c.what);
        // The results flag takes the value of "gone" on purpose. In the deleted case the results
        // count as calculated, so the missing row is the one thing left that can send the user
        // back.
        const std::int32_t mechId = AddMechanism(QLatin1String(c.mechType),
                                                 {{QStringLiteral("logResultsCalculated"), c.gone}}, {});
        if (c.gone)
            Projects().Execute(QStringLiteral("DELETE FROM LeadScrews WHERE MechID = ?"), {mechId});
        QWidget caller;
        caller.show();
        // Every showing of a sizing window and every hiding of the opener, however short.
        class Seen : public QObject {
        public:
            // Installed on the application object, the filter sees the events of every widget,
            // including a sizing window created later that the test has no pointer to. Qt drops
            // the filter when this object is destroyed at the end of the pass.
            explicit Seen(QWidget *caller) : caller_(caller) { qApp->installEventFilter(this); }
            int sizingShown = 0, callerHidden = 0;

        protected:
            // Returns false throughout, so each event goes on to its receiver and the watching
            // changes nothing.
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                // The cast to SizingSearchWindow matches both kinds of sizing window, so one
                // counter serves the rotary and the cylinder case.
                if (event->type() == QEvent::Show && qobject_cast<search::SizingSearchWindow *>(watched))
                    ++sizingShown;
                if (event->type() == QEvent::Hide && watched == caller_)
                    ++callerHidden;
                return false;
            }

        private:
            QWidget *caller_;
        } seen(&caller);
        // One dialogs record spans all the cases, so the count is taken before each opening and
        // exactly one more is expected afterwards.
        const std::size_t told = dialogs.Shown().size();
        dialogs.QueueAnswer(ui::Answer::OK);
        // A null result is how the opening reports that the user was sent back; there is then no
        // window for the caller to use or release.
        EXPECT_EQ(search::SizingWindowOpen(&caller, mechId), nullptr);
        QApplication::processEvents();
        EXPECT_EQ(seen.sizingShown, 0);
        EXPECT_EQ(seen.callerHidden, 0);
        EXPECT_TRUE(caller.isVisible());
        EXPECT_EQ(dialogs.Shown().size(), told + 1);
        // Cleared so that the next case starts without the cancelled flag this one left behind.
        Flags().OperationCancelled = false;
    }
}

TEST_F(SizingWindow, SetUpRestoresTheStoredCriteria)
{
    // The stored family is one the search cannot use without a profile. The last check of the test
    // sees it replaced by Servo.
    settings::SaveSetting(QStringLiteral("Filters"), QStringLiteral("TypeToDisplay"), QStringLiteral("10"));
    Flags().ShowObsolete = true;
    // The criteria of an earlier selection are stored in the mechanism's own row. The values
    // differ from the window's defaults, such as 300 against 325 for the bus voltage and "230
    // V/240 V" against "ALL", so a check can pass only if the row was read.
    const std::int32_t mechId = AddRotaryMechanism({{QStringLiteral("logResultsCalculated"), true},
                                                    {QStringLiteral("SelectedSystem"), 1},
                                                    {QStringLiteral("VoltageFilterActive"), true},
                                                    {QStringLiteral("VoltagesToShow"), QStringLiteral("230 V/240 V")},
                                                    {QStringLiteral("BrakeFilterActive"), true},
                                                    {QStringLiteral("DCServoMode"), false},
                                                    {QStringLiteral("BusVoltsLimit"), 300}});
    // Without a profile the search ignores it, and the gearmotor family gives way to servo systems.
    fixtures::AddRow(Projects(), QStringLiteral("Profiles"), {});
    // Removes the profile of this mechanism alone. SearchSetup() then has to tick "Ignore duviri
    // profile" itself, as checked below.
    Projects().Execute(QStringLiteral("DELETE FROM Profiles WHERE MechID = ?"), {mechId});
    auto window = Open();
    ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
    EXPECT_EQ(ControlNeeded<QComboBox>(*window, "cmbSystemVoltage")->currentText(), QStringLiteral("230 V/240 V"));
    EXPECT_TRUE(ControlNeeded<QCheckBox>(*window, "chkWithBrake")->isChecked());
    EXPECT_FALSE(Session().filters.DCServoMode);
    EXPECT_EQ(ControlNeeded<QLineEdit>(*window, "txtBusVoltsLimit")->text(), QStringLiteral("300"));
    EXPECT_TRUE(ControlNeeded<QCheckBox>(*window, "chkIgnoreDuviriProfile")->isChecked());
    EXPECT_EQ(Session().family.TypeToDisplay, search::Servo);
}

// The last servo-family sizing was for step motors: a linear search still reads the servo systems, where
// linear motors are.
TEST_F(SizingWindow, ALinearSearchDoesNotDependOnTheStepChoice)
{
    auto window = Open();
    // Step is chosen first, then the linear mode, then Step once more, which covers both orders in
    // which the two settings can reach the window.
    window->setTypeToDisplay(search::Step);
    window->setLinearMode(true);
    window->setTypeToDisplay(search::Step); // as a stored family restored after the linear mode does
    // The table name is what matters: with the Step family still set, a query made from the family
    // alone would read StepSystems and find no linear motor.
    EXPECT_TRUE(window->SearchFilterSQL().startsWith(QStringLiteral("SELECT * FROM Systems WHERE ")))
        << window->SearchFilterSQL().toStdString();
    window->setLinearMode(false);
    // After the linear mode is left, the same window reads StepSystems again. The Step choice was
    // overruled in the meantime, not lost.
    EXPECT_TRUE(window->SearchFilterSQL().startsWith(QStringLiteral("SELECT * FROM StepSystems WHERE ")));
}

// An invalid profile does not send the user back: SearchSetup() still returns true, but the
// warning shows in place of the Size system button.
TEST_F(SizingWindow, LinearMechanismNeedsAValidProfile)
{
    AddMechanism(QStringLiteral("Linear"), {{QStringLiteral("logResultsCalculated"), true}}, {});
    // The statement has no WHERE clause, so it reaches whatever profiles the test database holds.
    // Zero is stored for false and -1, further down, for true.
    Projects().Execute(QStringLiteral("UPDATE Profiles SET ValidProfile = 0"));
    auto window = Open();
    window->setLinearMode(true);
    window->show();
    ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
    EXPECT_TRUE(ControlNeeded<QLabel>(*window, "lblLinearSearchWarning")->isVisible());
    EXPECT_FALSE(ControlNeeded<QPushButton>(*window, "cmdSearch")->isVisible());
    Projects().Execute(QStringLiteral("UPDATE Profiles SET ValidProfile = -1"));
    // Setting up the same window again reads the profile anew, so a profile repaired meanwhile
    // takes the warning away without a new window.
    ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
    EXPECT_FALSE(ControlNeeded<QLabel>(*window, "lblLinearSearchWarning")->isVisible());
    EXPECT_TRUE(ControlNeeded<QPushButton>(*window, "cmdSearch")->isVisible());
}

TEST_F(SizingWindow, ExitSavesTheFamilyAndReturnsToTheOpener)
{
    QWidget caller;
    auto window = Open(&caller);
    window->show();
    // What gets saved is the family's number, not the index of the button: option 5 is stored as
    // "6".
    ControlNeeded<QRadioButton>(*window, "optSearchSystem", 5)->setChecked(true);
    ControlNeeded<QPushButton>(*window, "cmdExit")->click();
    EXPECT_EQ(settings::GetSetting(QStringLiteral("Filters"), QStringLiteral("TypeToDisplay")), QStringLiteral("6"));
    EXPECT_TRUE(caller.isVisible());
    EXPECT_FALSE(window->isVisible());
    // The window drops its pointer to the opener as it leaves, so it holds no address of a widget
    // that may be gone by the time it is used again.
    EXPECT_EQ(window->frmCallingForm(), nullptr);
}

TEST_F(SizingWindow, AnEmptyTypeTableIsReportedOnce)
{
    Catalog().Execute(QStringLiteral("DELETE FROM SystemTypes"));
    std::vector<error_dialog::ReportedError> reports;
    // Has to stand before Open(), because the lists are filled, and the error raised, while the
    // window is being built.
    error_dialog::ExpectErrorReport(dialogs, reports);
    auto window = Open();
    // The window has a list for each family, yet the user is told once. The count is asserted
    // because the next line reads the first report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, QStringLiteral("SystemTypesFill in frmSearch"));
    EXPECT_EQ(ControlNeeded<QListWidget>(*window, "lstSystems")->count(), 0);
}

// Two dialogs, one after the other. The first shows the defaults and is cancelled; the second is
// built afterwards, when nothing has been stored, and is used for the refusals and for Save.
TEST_F(SizingWindow, MarginsDialog)
{
    {
        search::frmSelectionCriteria dialog;
        const char *boxes[] = {"txtMarginSvTc", "txtMarginSvTp", "txtMarginSvN",   "txtMarginSvJ",   "txtMarginStTp",
                               "txtMarginStN",  "txtMarginStJ",  "txtMarginActTc", "txtMarginActTp", "txtMarginActN"};
        // Runs parallel to the array of box names: entry i is the default expected in box i, so a
        // margin added to one array needs its value at the same place in the other.
        const char *shown[] = {"1.0", "1.0", "1.0", "5.0", "2.0", "1.2", "5.0", "1.2", "1.2", "1.2"};
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(ControlNeeded<QLineEdit>(dialog, boxes[i])->text(), QLatin1String(shown[i])) << boxes[i];
        // An emptied margin becomes 1.0, not the box's own default: the inertia box showed 5.0
        // before it was cleared.
        Leave(ControlNeeded<QLineEdit>(dialog, "txtMarginSvJ"), QString());
        EXPECT_EQ(ControlNeeded<QLineEdit>(dialog, "txtMarginSvJ")->text(), QStringLiteral("1.0"));
        ControlNeeded<QLineEdit>(dialog, "txtMarginSvTc")->setText(QStringLiteral("1.25"));
        ControlNeeded<QPushButton>(dialog, "cmdCancel")->click();
    }
    // The 1.25 typed before Cancel must not have reached the settings, so the key is still without
    // a value.
    EXPECT_TRUE(
        settings::GetSetting(QStringLiteral("Search Criteria"), QStringLiteral("Servo Cont. Torque Margin")).isEmpty());
    search::frmSelectionCriteria dialog;
    const auto stored = [](const char *key) {
        return settings::GetSetting(QStringLiteral("Search Criteria"), QLatin1String(key));
    };
    // A margin no search can use is refused with a message and never replaced by another one; while a box
    // holds one, Save writes nothing.
    ControlNeeded<QLineEdit>(dialog, "txtMarginActN")->setText(QStringLiteral("0"));
    // The zero was put in without leaving the box, so it is up to Save to notice it. The answer is
    // queued because the message opens inside the click.
    dialogs.QueueAnswer(ui::Answer::OK);
    ControlNeeded<QPushButton>(dialog, "cmdSave")->click();
    EXPECT_EQ(dialogs.Shown().back().text, QStringLiteral("Speed Margin must be greater than 0."));
    // Nothing was written for the refused margin, and the box is back at 1.2, the last margin it
    // accepted.
    EXPECT_TRUE(stored("Actuator Speed").isEmpty());
    EXPECT_EQ(ControlNeeded<QLineEdit>(dialog, "txtMarginActN")->text(), QStringLiteral("1.2"));
    dialogs.QueueAnswer(ui::Answer::OK);
    // Here the refusal comes on leaving the box and not on Save. Zero above and 1e30 here try the
    // two ends: a margin has to be greater than 0 and no greater than 1000.
    Leave(ControlNeeded<QLineEdit>(dialog, "txtMarginStN"), QStringLiteral("1e30"));
    EXPECT_EQ(dialogs.Shown().back().text, QStringLiteral("Speed Margin cannot be greater than 1000.0."));
    EXPECT_EQ(ControlNeeded<QLineEdit>(dialog, "txtMarginStN")->text(), QStringLiteral("1.2"));

    // What is typed is what is stored, shown with as many digits as it has.
    Leave(ControlNeeded<QLineEdit>(dialog, "txtMarginSvTc"), QStringLiteral("1.25"));
    // The defaults show one decimal, but 0.04 has to keep both of its own. Rounded to one decimal
    // it would turn into 0.0, a margin that is refused.
    Leave(ControlNeeded<QLineEdit>(dialog, "txtMarginStTp"), QStringLiteral("0.04"));
    EXPECT_EQ(ControlNeeded<QLineEdit>(dialog, "txtMarginSvTc")->text(), QStringLiteral("1.25"));
    EXPECT_EQ(ControlNeeded<QLineEdit>(dialog, "txtMarginStTp")->text(), QStringLiteral("0.04"));
    ControlNeeded<QPushButton>(dialog, "cmdSave")->click();
    EXPECT_EQ(stored("Servo Cont. Torque Margin"), QStringLiteral("1.25"));
    EXPECT_EQ(stored("Stepper Peak Torque"), QStringLiteral("0.04"));
    // A box shows 5.0 while the setting holds "5": the stored form is the plain number, without
    // the decimal added for display. The margins nobody touched are written by Save as well.
    EXPECT_EQ(stored("Servo Inertia Margin"), QStringLiteral("5"));
    EXPECT_EQ(stored("Stepper Speed"), QStringLiteral("1.2"));
    EXPECT_EQ(stored("Actuator Speed"), QStringLiteral("1.2"));
}

// A search from the window: progress, results window, selection, details.
class SizingSearch : public SizingWindow {
protected:
    // Everything a search needs: a calculated mechanism, one motor, one drive and two systems
    // built from them. The tests share this set-up and set their own conditions, such as a missing
    // profile, by changing rows before the window reads them.
    SizingSearch()
    {
        // The stored load, sized when the profile is ignored: 1 N-m at 2000 rpm.
        AddRotaryMechanism({{QStringLiteral("logResultsCalculated"), true},
                            {QStringLiteral("sngTqT"), 1.0},
                            {QStringLiteral("sngNmm"), 2000.0}});
        AddServoMotor(1);
        AddAmp(1);
        AddServoSystem(1, 1, 1);
        AddServoSystem(2, 1, 1);
        // Puts the second system under type 2, so each servo type has exactly one. A search with
        // the first type selected then lists one row, System 1, and a search over both types lists
        // two.
        Catalog().Execute(QStringLiteral("UPDATE Systems SET SystemTypeID = 2 WHERE SystemID = 2"));
    }
    // Runs before the base fixtures are taken down, so a results window left by a test that
    // stopped at an ASSERT is gone before what it uses.
    ~SizingSearch() override { CloseResultsWindows(); }

    search::frmSearchResults *ResultsWindow()
    {
        // Only visible windows count: a results window that has been closed but not yet deleted
        // must not be taken for the current one. Without a match the result is null, which the
        // tests also use to prove that no search ran.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *results = qobject_cast<search::frmSearchResults *>(w); results && results->isVisible())
                return results;
        return nullptr;
    }

    // A search over both servo types, its results window shown.
    search::frmSearchResults *SearchBothTypes(search::frmSearch &window)
    {
        // An EXPECT and not an ASSERT, because an ASSERT returns without a value and cannot be
        // used in a function that has a result. Callers therefore assert the returned pointer
        // themselves.
        EXPECT_TRUE(window.SearchSetup(fixtures::NewestMechanism()));
        window.show();
        // After loading, only the first type is selected. The loop adds the others, which the list
        // allows because it takes several selections.
        auto *types = ControlNeeded<QListWidget>(window, "lstSystems");
        for (int i = 0; i < types->count(); ++i)
            types->item(i)->setSelected(true);
        // The handler is called directly. The results window is open by the time it returns, so
        // the lookup below can find it at once.
        window.cmdSearch_Click();
        return ResultsWindow();
    }

    static void ClickRow(search::frmSearchResults &results, int row)
    {
        auto *list = ControlNeeded<lists::ColorListView>(results, "lvResults");
        // Setting the current item moves the selection, as a mouse click would, but raises no
        // click signal. The signal is therefore emitted on the next line, for the handler that
        // reacts to clicks.
        list->setCurrentItem(list->topLevelItem(row));
        emit list->itemClicked(list->topLevelItem(row), 0);
    }

    // Gives the names in column 0 of the selected rows. Names are compared and not row numbers,
    // because a sort may move a row.
    static QStringList SelectedRows(search::frmSearchResults &results)
    {
        QStringList rows;
        for (const QTreeWidgetItem *item : ControlNeeded<lists::ColorListView>(results, "lvResults")->selectedItems())
            rows << item->text(0);
        return rows;
    }

    // The buttons that need a chosen row. Reports, Print and Exit are usable without one, and
    // Power Supply waits for a saved selection, so those four are not in this list.
    static constexpr const char *kRowButtons[] = {"cmdNTCurve", "cmdDetails", "cmdSaveSelection", "cmdMotorSpecs",
                                                  "cmdAmpSpecs"};
};

TEST_F(SizingSearch, TheResultsOpenOnTheStoredSystemAndChooseNoneForTheUser)
{
    // "stored" may be an empty QVariant, which is written to the row as no selection at all;
    // "selected" is the list of row names expected when the window opens.
    struct Case {
        const char *what;
        QVariant stored;
        bool storedIsStep;
        QStringList selected;
    };
    const Case cases[] = {
        {"nothing stored", QVariant(), false, {}},
        {"system 2 stored", 2, false, {QStringLiteral("System 2")}},
        {"step system 2 stored: another table's number", 2, true, {}},
        {"a system no longer listed", 7, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Without a WHERE clause it reaches the one mechanism of the fixture. It has to run before
        // the window is set up, since the stored selection is read from there.
        Projects().Execute(QStringLiteral("UPDATE LeadScrews SET SelectedSystem = ?, SavedSystemIsStepper = ?"),
                           {c.stored, c.storedIsStep});
        auto window = Open();
        search::frmSearchResults *results = SearchBothTypes(*window);
        ASSERT_NE(results, nullptr);
        ASSERT_EQ(ControlNeeded<lists::ColorListView>(*results, "lvResults")->topLevelItemCount(), 2);
        EXPECT_EQ(SelectedRows(*results), c.selected);
        // The buttons follow the selection in both directions: usable exactly when a row is
        // selected, so the second case expects them enabled and the other three expect them
        // disabled.
        for (const char *button : kRowButtons)
            EXPECT_EQ(ControlNeeded<QPushButton>(*results, button)->isEnabled(), !c.selected.isEmpty()) << button;
        // Closed at the end of each pass, otherwise ResultsWindow() could hand the next case the
        // window of this one.
        CloseResultsWindows();
    }
}

// Every button keeps its place: one that does not apply yet is shown unusable, so Select moves none of them.
TEST_F(SizingSearch, TheResultButtonsKeepTheirPlacesWhenASystemIsSelected)
{
    auto window = Open();
    search::frmSearchResults *results = SearchBothTypes(*window);
    ASSERT_NE(results, nullptr);
    const char *buttons[] = {"cmdReports",       "cmdSizePS",     "cmdPrintSearchResults", "cmdNTCurve", "cmdDetails",
                             "cmdSaveSelection", "cmdMotorSpecs", "cmdAmpSpecs",           "cmdExit"};
    // Events are processed first so that pending layout work is done before the geometry is read.
    // Each button is also required to be visible, because a hidden one could keep its old
    // rectangle and pass the comparison.
    const auto places = [&] {
        QCoreApplication::processEvents();
        std::vector<QRect> shown;
        for (const char *name : buttons) {
            const QPushButton *button = ControlNeeded<QPushButton>(*results, name);
            EXPECT_TRUE(button->isVisible()) << name;
            shown.push_back(button->geometry());
        }
        return shown;
    };
    const std::vector<QRect> before = places();
    EXPECT_FALSE(ControlNeeded<QPushButton>(*results, "cmdSizePS")->isEnabled());
    // Three states are compared: no row selected, a row selected, a selection saved. Power Supply
    // becomes usable only with the third, so all nine buttons are expected to be enabled at the
    // end.
    ClickRow(*results, 1);
    EXPECT_EQ(places(), before);
    ControlNeeded<QPushButton>(*results, "cmdSaveSelection")->click();
    EXPECT_EQ(places(), before);
    for (const char *name : buttons)
        EXPECT_TRUE(ControlNeeded<QPushButton>(*results, name)->isEnabled()) << name;
    // A re-sort keeps the row the user chose.
    const QStringList chosen = SelectedRows(*results);
    // Sorting rebuilds or moves the rows, so the selection has to follow the system and not the
    // position it had in the list.
    results->SortBy(QStringLiteral("MA"));
    EXPECT_EQ(SelectedRows(*results), chosen);
}

// The language offset is 0 for English and 20000 for German. The instruction label quotes the
// caption of the Select button, so it has to change together with it.
TEST_F(SizingSearch, TheResultButtonsAndTheirInstructionReadInTheUsersLanguage)
{
    struct Case {
        std::int32_t offset;
        QStringList captions;
        const char *instruction;
    };
    const Case cases[] = {
        {0,
         {"Reports", "Power Supply", "Print", "Curve", "Details", "Select", "Motor", "Drive", "Exit"},
         "click 'Select' button"},
        {20000,
         {"Berichte", "Netzteil", "Drucken", "Kennlinie", "Details", "Auswählen", "Motor", "Antrieb", "Schließen"},
         "click 'Auswählen' button"},
    };
    for (const Case &c : cases) {
        // Set before the windows are opened, so that they are built with their captions in this
        // language.
        Flags().LanguageOffset = c.offset;
        auto window = Open();
        search::frmSearchResults *results = SearchBothTypes(*window);
        ASSERT_NE(results, nullptr);
        QStringList captions;
        for (const char *name : {"cmdReports", "cmdSizePS", "cmdPrintSearchResults", "cmdNTCurve", "cmdDetails",
                                 "cmdSaveSelection", "cmdMotorSpecs", "cmdAmpSpecs", "cmdExit"})
            captions << ControlNeeded<QPushButton>(*results, name)->text();
        EXPECT_EQ(captions, c.captions);
        // The expected text goes through fromUtf8() because the German caption contains an umlaut;
        // a Latin-1 conversion would turn it into two characters.
        EXPECT_TRUE(ControlNeeded<QLabel>(*results, "Label2")->text().contains(QString::fromUtf8(c.instruction)))
            << ControlNeeded<QLabel>(*results, "Label2")->text().toStdString();
        CloseResultsWindows();
    }
    Flags().LanguageOffset = 0;
}

// The margins dialog left with a margin other than it showed, by every way that drops it (Cancel, Escape, the
// close box): the real question box; Cancel keeps the dialog with the margin, No leaves writing nothing. A margin
// changed and put back asks nothing.
TEST_F(SizingWindow, TheMarginsDialogAsksAboutADifferenceAtEveryWayThatDropsIt)
{
    // Each way is a function, so one test body can run all three. Escape goes to the text box,
    // where the focus is, and must find its way from there to the dialog.
    const struct Way {
        const char *name;
        std::function<void(QDialog &, QWidget *box)> leave;
    } ways[] = {
        {"Cancel", [](QDialog &d, QWidget *) { ControlNeeded<QPushButton>(d, "cmdCancel")->click(); }},
        {"Escape", [](QDialog &, QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"close box", [](QDialog &d, QWidget *) { d.close(); }},
    };
    const auto stored = [] {
        return settings::GetSetting(QStringLiteral("Search Criteria"), QStringLiteral("Servo Cont. Torque Margin"));
    };
    for (const Way &way : ways) {
        // Every way is tried twice: with a margin that differs from the one shown, and with the
        // difference typed away again.
        for (const bool putBack : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (putBack ? ", put back" : ""));
            search::frmSelectionCriteria dialog;
            dialog.show();
            auto *box = ControlNeeded<QLineEdit>(dialog, "txtMarginSvTc");
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("1.25"));
            if (putBack) {
                box->selectAll();
                // The box showed 1.0 and now reads "1". The difference is judged by the number, so
                // the other spelling of the same margin must not raise the question.
                QTest::keyClicks(box, QStringLiteral("1"));
                testsupport::RealBoxes boxes;
                way.leave(dialog, box);
                // The streamed text is evaluated only when the check fails, so front() is not
                // called on an empty list.
                EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text.toStdString();
            } else {
                {
                    // Has to exist before the dialog is left, because the question box waits for
                    // an answer inside that call. Its block ends before the second one is made, so
                    // each counts its own single box.
                    testsupport::RealBoxes boxes;
                    boxes.Answer(QMessageBox::Cancel);
                    way.leave(dialog, box);
                    ASSERT_EQ(boxes.Shown().size(), 1u);
                    EXPECT_EQ(boxes.Shown()[0].title, QStringLiteral("Save changes?"));
                }
                // Cancel means back to the dialog: it is still open and the typed margin still
                // stands in the box.
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(box->text(), QStringLiteral("1.25"));
                testsupport::RealBoxes boxes;
                boxes.Answer(QMessageBox::No);
                way.leave(dialog, box);
                EXPECT_EQ(boxes.Shown().size(), 1u);
            }
            // Checked for both variants: the dialog has closed and the setting is still without a
            // value, whether the question was answered with No or was not asked.
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_TRUE(stored().isEmpty());
        }
    }
}

// A margin beyond what a search can use, typed into the margins dialog, which its box alone would take: the dialog
// losing the activation (another window, a menu, minimised) says nothing and keeps the text as typed; the user
// comes back, leaves the box, and hears of the margin then.
TEST_F(SizingWindow, AMarginBeyondItsLimitWaitsForTheUserToComeBack)
{
    // The number-box guard is needed here as in the limit box test, and the scope guard takes it
    // off again however the test ends.
    keyfilters::InstallNumberBoxGuard();
    const auto guardOff = qScopeGuard([] { keyfilters::RemoveNumberBoxGuard(); });
    for (const fixtures::Away way : {fixtures::Away::OtherWindow, fixtures::Away::Menu, fixtures::Away::Minimised}) {
        SCOPED_TRACE(fixtures::AwayName(way));
        search::frmSelectionCriteria dialog;
        dialog.show();
        ASSERT_TRUE(fixtures::Activate(&dialog));
        auto *box = ControlNeeded<QLineEdit>(dialog, "txtMarginSvTc");
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("5000"));
        // Counted anew for each way of leaving, since the dialogs record goes on growing through
        // the loop.
        const std::size_t shown = dialogs.Shown().size();
        // The lambda runs while the dialog is away. A message shown at that moment would come up
        // over the other window or the menu, before the user has finished with the box.
        const bool back = fixtures::AwayAndBack(&dialog, way, [&] {
            EXPECT_EQ(dialogs.Shown().size(), shown) << "told as the dialog lost the activation";
            EXPECT_EQ(box->text(), QStringLiteral("5000"));
        });
        ASSERT_TRUE(back);
        EXPECT_EQ(dialogs.Shown().size(), shown) << "told as the dialog came back";
        EXPECT_EQ(box->text(), QStringLiteral("5000"));
        // The Tab below is sent to this box. Had the focus moved while the dialog was away,
        // pressing Tab here would not be leaving the box.
        ASSERT_TRUE(box->hasFocus());

        dialogs.QueueAnswer(ui::Answer::OK);
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_EQ(dialogs.Shown().size(), shown + 1);
        EXPECT_EQ(dialogs.Shown().back().text,
                  QStringLiteral("Continuous torque margin cannot be greater than 1000.0."));
        // Once refused, the margin in force comes back: 5000 is above the limit of 1000, and 1.0
        // is what the box held before.
        EXPECT_EQ(box->text(), QStringLiteral("1.0"));
    }
}

TEST_F(SizingWindow, ALanguageSwitchReachesTheSizingWindowLeftOpen)
{
    auto window = Open();
    window->setLinearMode(false);
    window->show();
    // A lambda, so that the same seven texts are read again after the switch. It covers the title,
    // a frame, a check box, three buttons and the first type, whose name comes from the catalog
    // and not from the program's own texts.
    const auto captions = [&] {
        return QStringList{window->windowTitle(),
                           ControlNeeded<QGroupBox>(*window, "InstructionsFrame")->title(),
                           ControlNeeded<QCheckBox>(*window, "chkIgnoreDuviriProfile")->text(),
                           ControlNeeded<QPushButton>(*window, "cmdSearch")->text(),
                           ControlNeeded<QPushButton>(*window, "cmdMargins")->text(),
                           ControlNeeded<QPushButton>(*window, "cmdExit")->text(),
                           ControlNeeded<QListWidget>(*window, "lstSystems")->item(0)->text()};
    };
    EXPECT_EQ(captions(), (QStringList{"Size system", "Instructions", "Ignore duviri profile", "Size system", "Margins",
                                       "Exit", "VX servo"}));
    // The offset has to change before the event is sent: the window reads its texts again while it
    // handles the event, and sendEvent() returns when that is done.
    Flags().LanguageOffset = 20000;
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &change);
    EXPECT_EQ(captions(), (QStringList{"System auslegen", "Hinweise", "Duviri-Profil nicht berücksichtigen",
                                       "System auslegen", "Reserven", "Schließen", "VX Servo"}));
    // Here the first type reads "VX Servo" in place of "VX servo". Renaming the items must not
    // cost the user the chosen type.
    EXPECT_TRUE(ControlNeeded<QListWidget>(*window, "lstSystems")->item(0)->isSelected()) << "the selection stays";
    // The instructions stay English but name the controls as they now read.
    EXPECT_TRUE(
        ControlNeeded<QLabel>(*window, "lblInstructions", 0)->text().contains("click \"System auslegen\" below"));
    EXPECT_TRUE(ControlNeeded<QLabel>(*window, "lblInstructions", 1)->text().endsWith("by clicking \"Reserven\"."));
    Flags().LanguageOffset = 0;
}

// In linear mode the instructions speak only of what the window shows.
TEST_F(SizingWindow, LinearModeInstructionsNameNoHiddenControl)
{
    // Compares the window before, during and after the linear mode. The second instruction line
    // speaks of a button that the linear mode hides, so the line has to go and come back with it.
    auto window = Open();
    window->show();
    QLabel *second = ControlNeeded<QLabel>(*window, "lblInstructions", 1);
    EXPECT_TRUE(second->isVisible());
    window->setLinearMode(true);
    EXPECT_FALSE(ControlNeeded<QCheckBox>(*window, "chkIgnoreDuviriProfile")->isVisible());
    EXPECT_FALSE(ControlNeeded<QPushButton>(*window, "cmdMargins")->isVisible());
    EXPECT_FALSE(second->isVisible());
    // Goes through every label of the frame and not just the two known lines, so an instruction
    // added later that names a hidden control is caught as well.
    for (const QLabel *label : ControlNeeded<QGroupBox>(*window, "InstructionsFrame")->findChildren<QLabel *>())
        if (label->isVisible()) {
            EXPECT_FALSE(label->text().contains("Ignore duviri profile") || label->text().contains("Margins"))
                << label->text().toStdString();
        }
    window->setLinearMode(false);
    EXPECT_TRUE(second->isVisible());
}

// What both sizing windows share: two instruction lines (one control array) that name the buttons as they read in
// the user's language, and a close box and Escape that leave for the opener.
TEST_F(SizingWindow, BothSizingWindowsShareTheirInstructionsAndTheirWayOut)
{
    // "make" builds one of the two windows and hands it over as a plain QWidget, so the body can
    // use only what both share: object names, properties and events.
    struct Case {
        const char *window;
        std::function<QWidget *()> make;
        const char *firstLineEnd;
        const char *secondLineEnd;
    };
    const Case cases[] = {
        {"frmSearch", [] { return new search::frmSearch; }, "click \"System auslegen\" below.  ",
         "by clicking \"Reserven\"."},
        {"frmActuatorSearch", [] { return new search::frmActuatorSearch; }, "then press System auslegen.",
         "can be changed with Reserven."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        Flags().LanguageOffset = 20000;
        // Takes over the widget that "make" allocated, so it is deleted at the end of the pass.
        const std::unique_ptr<QWidget> window(c.make());
        EXPECT_EQ(window->objectName(), QLatin1String(c.window));
        // The two labels carry the same object name and are told apart by index. The count is
        // asserted so that a third label, or a missing one, shows up here.
        ASSERT_EQ(window->findChildren<QLabel *>(QStringLiteral("lblInstructions")).size(), 2);
        QLabel *first = ControlNeeded<QLabel>(*window, "lblInstructions", 0);
        QLabel *second = ControlNeeded<QLabel>(*window, "lblInstructions", 1);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first, second);
        EXPECT_TRUE(first->text().endsWith(QLatin1String(c.firstLineEnd))) << first->text().toStdString();
        EXPECT_TRUE(second->text().endsWith(QLatin1String(c.secondLineEnd))) << second->text().toStdString();
        EXPECT_EQ(ControlNeeded<QPushButton>(*window, "cmdSearch")->toolTip(), QStringLiteral("System auslegen"));
        Flags().LanguageOffset = 0;

        for (const bool escape : {false, true}) {
            QWidget caller;
            // The opener is set through the property because the pointer is a plain QWidget. The
            // type is spelled out as QObject * so that the value read back below has the same
            // type.
            window->setProperty("frmCallingForm", QVariant::fromValue<QObject *>(&caller));
            window->show();
            if (escape) {
                // The key goes to the window itself and not to a control in it, so the window's
                // own handling of Escape is what gets tried.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(window.get(), &press);
            } else {
                window->close();
            }
            EXPECT_FALSE(window->isVisible()) << (escape ? "Escape" : "close box");
            EXPECT_TRUE(caller.isVisible()) << (escape ? "Escape" : "close box");
            // Each pass has its own caller, which is destroyed at the end of the pass while the
            // window lives on. A pointer kept here would be dangling by then.
            EXPECT_EQ(window->property("frmCallingForm").value<QObject *>(), nullptr);
        }
    }
}

// A drive line un-picked in the list the search reads leaves nothing to size: Size system is disabled (its handler,
// run by any road, searches nothing) until one is picked again; picks in a list not shown change nothing.
TEST_F(SizingSearch, SizeSystemIsUsableOnlyWithADriveLinePicked)
{
    auto window = Open();
    // The set-up is completed first, so the missing pick is the one thing that can keep the search
    // from running.
    ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
    window->show();
    auto *search = ControlNeeded<QPushButton>(*window, "cmdSearch");
    struct Case {
        std::int32_t family;
        const char *list;
    };
    for (const Case &c : {Case{search::Servo, "lstSystems"}, Case{search::Step, "lstSteppers"},
                          Case{search::Gearmotor, "lstGearmotors"}}) {
        SCOPED_TRACE(c.list);
        window->setTypeToDisplay(c.family);
        auto *list = ControlNeeded<QListWidget>(*window, c.list);
        ASSERT_TRUE(list->isVisible());
        ASSERT_GT(list->count(), 0);
        // Starts with an item picked, so the check for a disabled button below sees a change and
        // not a state that was there before.
        list->item(0)->setSelected(true);
        EXPECT_TRUE(search->isEnabled());
        list->clearSelection();
        EXPECT_FALSE(search->isEnabled());
        // Calling the handler directly goes past the disabled button, as another road to it might.
        // It has to check the picks itself: no message, no query opened and no results window.
        window->cmdSearch_Click();
        EXPECT_TRUE(dialogs.Shown().empty());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Databases().rsSearchResults, nullptr);
        EXPECT_EQ(ResultsWindow(), nullptr);
        // Another family whose list holds a pick makes Size system usable; back here it is not.
        window->setTypeToDisplay(search::Servo == c.family ? search::Step : search::Servo);
        ControlNeeded<QListWidget>(*window, search::Servo == c.family ? "lstSteppers" : "lstSystems")
            ->item(0)
            ->setSelected(true);
        EXPECT_TRUE(search->isEnabled());
        window->setTypeToDisplay(c.family);
        EXPECT_FALSE(search->isEnabled());
        list->item(0)->setSelected(true);
        EXPECT_TRUE(search->isEnabled());
        // Showing the window again runs its show handling, which must not leave the button
        // disabled while a pick stands.
        window->hide();
        window->show();
        EXPECT_TRUE(search->isEnabled()) << "shown again";
    }
}

// The sizing window sizes the mechanism its opener names, whatever mechanism is current meanwhile (another one, not
// calculated, which would send the user back), and hands it to its results window.
TEST_F(SizingSearch, TheSearchWindowsSizeTheMechanismTheirOpenerNamed)
{
    // Taken before the second mechanism is added, because NewestMechanism() would answer with that
    // one afterwards.
    const std::int32_t named = fixtures::NewestMechanism();
    const std::int32_t other = AddMechanism(QStringLiteral("Rotary"), {{QStringLiteral("logResultsCalculated"), false}},
                                            {});
    ASSERT_NE(other, named);
    QWidget caller;
    caller.show();
    // SizingWindowOpen() can give either kind of sizing window, so the cast also checks that a
    // rotary mechanism gets this kind.
    auto *sizing = qobject_cast<search::frmSearch *>(search::SizingWindowOpen(&caller, named));
    ASSERT_NE(sizing, nullptr) << "the current mechanism decided instead of the named one";
    EXPECT_EQ(sizing->MechID(), named);
    EXPECT_TRUE(sizing->isVisible());
    ControlNeeded<QListWidget>(*sizing, "lstSystems")->item(0)->setSelected(true);
    sizing->cmdSearch_Click();
    search::frmSearchResults *results = ResultsWindow();
    ASSERT_NE(results, nullptr);
    // The results window carries the mechanism as a property of its own, which is what lets it
    // store a choice without asking which mechanism is current.
    EXPECT_EQ(results->property("MechID").toInt(), named);
    // Another window left the shared row on the other mechanism: Select stores the choice with the named one.
    Databases().tblLeadScrews->Seek(QStringLiteral("="), {other});
    ClickRow(*results, 0);
    ControlNeeded<QPushButton>(*results, "cmdSaveSelection")->click();
    // Reads the row through a query of its own and not through the shared recordset, whose
    // position is the very thing under test. -1 stands for no selection, so it cannot be mistaken
    // for a system.
    const auto selected = [this](std::int32_t mechId) {
        auto row = Projects().OpenRecordset(QStringLiteral("SELECT SelectedSystem FROM LeadScrews WHERE MechID = ?"),
                                            dao::RecordsetType::Snapshot, {mechId});
        const dao::Value value = row->Get(QStringLiteral("SelectedSystem"));
        return dao::IsNull(value) ? -1 : dao::ToLong(value);
    };
    EXPECT_EQ(selected(named), 1);
    // The decoy is checked as well: storing the choice in both rows would pass a test that looked
    // at the named one alone.
    EXPECT_EQ(selected(other), -1);
    results->close();
    QApplication::processEvents();
    sizing->cmdExit_Click();
}

// The plain run from start to end: set up, search, click, save, details, exit. The sizing window
// is hidden while the results are open and comes back when they are closed.
TEST_F(SizingSearch, SearchListsSelectsAndDetails)
{
    QWidget caller;
    auto window = Open(&caller);
    ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
    window->show();
    window->cmdSearch_Click();
    search::frmSearchResults *results = ResultsWindow();
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(window->isVisible());
    auto *list = ControlNeeded<lists::ColorListView>(*results, "lvResults");
    // Only the first type is selected after loading, so System 2, which belongs to type 2, is not
    // in the list.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("System 1"));
    EXPECT_EQ(ControlNeeded<QLabel>(*results, "lblWithProfile")->text(), QStringLiteral("With Duviri Profile"));
    EXPECT_FALSE(ControlNeeded<QPushButton>(*results, "cmdSizePS")->isEnabled()); // nothing saved yet
    ClickRow(*results, 0);
    // A click moves the shared Systems recordset to the clicked system, so code reading that
    // recordset finds the right row.
    EXPECT_EQ(dao::ToLong(Databases().tblSystems->Get(QStringLiteral("SystemID"))), 1);

    ControlNeeded<QPushButton>(*results, "cmdSaveSelection")->click();
    dao::Recordset &mechanism = *Databases().tblLeadScrews;
    // Saving writes more than the system's number: whether the profile was used, and the filters
    // of the search, go into the mechanism's row, from which SearchSetup() restores them later.
    EXPECT_EQ(dao::ToLong(mechanism.Get(QStringLiteral("SelectedSystem"))), 1);
    EXPECT_TRUE(dao::ToBool(mechanism.Get(QStringLiteral("logSelectionUsesProfile"))));
    EXPECT_FALSE(dao::ToBool(mechanism.Get(QStringLiteral("logIgnoreDuviriProfile"))));
    EXPECT_EQ(mechanism.Get(QStringLiteral("VoltagesToShow")).toString(), QStringLiteral("ALL"));
    EXPECT_TRUE(ControlNeeded<QPushButton>(*results, "cmdSizePS")->isEnabled());
    EXPECT_EQ(ControlNeeded<QLabel>(*results, "lblSelectedSystem")->text(), QStringLiteral("System 1"));

    QString shownTc, shownName;
    // The lambda runs while the details dialog is open. The texts are copied into local strings
    // because the dialog cannot be relied on once the click below has returned.
    dialogs.QueueModal(QStringLiteral("frmSearchDetails"), [&](QWidget *details) {
        shownName = ControlNeeded<QLabel>(*details, "lblSystemName")->text();
        shownTc = ControlNeeded<QLabel>(*details, "lblRatioTc")->text();
    });
    ControlNeeded<QPushButton>(*results, "cmdDetails")->click();
    EXPECT_EQ(shownName, QStringLiteral("System 1"));
    EXPECT_FALSE(shownTc.isEmpty());

    ControlNeeded<QPushButton>(*results, "cmdExit")->click();
    // Closing leaves work in the event queue, so events are processed before the test looks for
    // the results window and the sizing window.
    QApplication::processEvents();
    EXPECT_EQ(ResultsWindow(), nullptr);
    EXPECT_TRUE(window->isVisible());
    // Closing the results window also stores its width, for which a value must now exist.
    EXPECT_FALSE(settings::GetSetting(QStringLiteral("LUMBRECT"), QStringLiteral("SEARCHRESULTWIDTH")).isEmpty());
}

// Return, as the window system delivers it to the control with the focus, after a search that hid the window and
// its results' Exit that showed it again: it searches again (the disabled Size system passed the focus on to Exit
// while the search ran), and on Exit it does nothing.
TEST_F(SizingSearch, ReturnAfterASearchSearchesAgainAndOnExitDoesNothing)
{
    // focusWidget() names the control that holds the focus within the window, whether or not the
    // window is active. Press and release are both sent, so a control that acts on either one gets
    // its chance.
    const auto pressReturn = [](QWidget &window) {
        QWidget *focus = window.focusWidget() ? window.focusWidget() : &window;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(focus, &key);
        }
    };
    // Ends one round: it asserts that a results window opened, leaves it through Exit and checks
    // that the sizing window is back. An ASSERT that fails here leaves this lambda only, not the
    // test.
    const auto backFromResults = [this](search::frmSearch &window) {
        search::frmSearchResults *results = ResultsWindow();
        ASSERT_NE(results, nullptr) << "no search ran";
        ControlNeeded<QPushButton>(*results, "cmdExit")->click();
        QApplication::processEvents();
        EXPECT_TRUE(window.isVisible());
    };
    QWidget caller;
    auto window = Open(&caller);
    ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
    window->show();
    ControlNeeded<QPushButton>(*window, "cmdSearch")->setFocus();
    pressReturn(*window);
    backFromResults(*window);
    // The focus has to be on Size system again. Had it stayed on Exit, the second Return would not
    // start a search.
    EXPECT_EQ(window->focusWidget(), ControlNeeded<QPushButton>(*window, "cmdSearch"));

    pressReturn(*window);
    backFromResults(*window);

    const struct {
        const char *focus;
        bool searches;
    } cases[] = {{"lstSystems", true}, {"cmdExit", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.focus);
        // Looked up as a plain QWidget because the two cases name controls of different types, a
        // list and a button.
        window->findChild<QWidget *>(QLatin1String(c.focus))->setFocus();
        pressReturn(*window);
        EXPECT_EQ(ResultsWindow() != nullptr, c.searches);
        if (c.searches) {
            backFromResults(*window);
        } else {
            EXPECT_TRUE(window->isVisible()) << "Return on Exit left the window";
        }
    }
}

// The search has finished when the row goes, so the failure can only come from the saving. The
// window is expected to survive it and remain usable.
TEST_F(SizingSearch, ACriteriaSaveThatFailsIsReportedAndWarnedAbout)
{
    auto window = Open();
    ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
    window->show();
    window->cmdSearch_Click();
    search::frmSearchResults *results = ResultsWindow();
    ASSERT_NE(results, nullptr);

    // The mechanism is deleted behind the window's back: neither write can be made, both are reported.
    Projects().Execute(QStringLiteral("DELETE FROM LeadScrews WHERE MechID = ?"), {fixtures::NewestMechanism()});
    std::vector<error_dialog::ReportedError> reports;
    // The queue has to match the order of events: the report on the criteria, then the warning
    // that is answered with OK, then the report on the selection itself.
    error_dialog::ExpectErrorReport(dialogs, reports);
    dialogs.QueueAnswer(ui::Answer::OK);
    error_dialog::ExpectErrorReport(dialogs, reports);
    ClickRow(*results, 0);
    ControlNeeded<QPushButton>(*results, "cmdSaveSelection")->click();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].proc, QStringLiteral("SearchCriteriaSave"));
    EXPECT_EQ(reports[1].proc, QStringLiteral("cmdSaveSelection_Click in frmSearchResults"));
    // The warning is the last box but one, since the report on the selection follows it. Going by
    // the end of the record keeps boxes shown earlier out of it.
    const ui::ShownBox &warning = dialogs.Shown().at(dialogs.Shown().size() - 2);
    EXPECT_EQ(warning.title, QStringLiteral("Search Criteria Save Failed"));
    EXPECT_EQ(warning.icon, ui::Icon::Exclamation);
    EXPECT_TRUE(warning.text.startsWith(QStringLiteral("Failed to save search criteria.  The system will still")));
    EXPECT_TRUE(ControlNeeded<QPushButton>(*results, "cmdSaveSelection")->isVisible()); // the window goes on
}

// At most ten of the systems a run could not evaluate are named, and the message says how many more there are,
// in the user's language.
TEST_F(SizingSearch, SystemsThatCannotBeEvaluatedAreNamedAfterTheRun)
{
    // The cases are in rising order of "lost" because systems are added and not taken away again
    // between them. A new case with a smaller number would have to go before the larger ones.
    const struct {
        int lost;
        bool german;
        const char *says;    // the message's first line, in the one or the many form
        const char *andMore; // its last line, when not every system is named
    } cases[] = {
        {1, false, "1 of the 2 systems searched could not be evaluated; it is listed as failing:", nullptr},
        {1, true,
         "1 der 2 durchsuchten Systeme konnte nicht bewertet werden; es wird als nicht geeignet geführt:", nullptr},
        {10, false, "10 of the 11 systems searched could not be evaluated; they are listed as failing:", nullptr},
        {14, false,
         "14 of the 15 systems searched could not be evaluated; they are listed as failing:", "... and 4 more"},
        {14, true,
         "14 der 15 durchsuchten Systeme konnten nicht bewertet werden; sie werden als nicht geeignet geführt:",
         "... und 4 weitere"},
    };
    // Counts over all the cases: a pass adds only the systems still missing. From the second case
    // to the third it goes from 1 to 10, so nine are added.
    int added = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.says);
        for (; added < c.lost; ++added)
            fixtures::AddSystem(3 + added, QStringLiteral("Lost motor %1").arg(added + 1), 1,
                                {{QStringLiteral("MotorID"), 90 + added}, {QStringLiteral("AmpID"), 1}});
        // German only while the window is opened and the search runs. The offset is put back
        // before the checks, so one that stops the test does not leave it set.
        Flags().LanguageOffset = c.german ? 20000 : 0;
        auto window = Open();
        ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
        window->show();
        dialogs.QueueAnswer(ui::Answer::OK);
        window->cmdSearch_Click();
        Flags().LanguageOffset = 0;
        const ui::ShownBox &told = dialogs.Shown().back();
        if (!c.german) {
            EXPECT_EQ(told.title, QStringLiteral("Search"));
        }
        const QStringList lines = told.text.split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.at(0), QString::fromUtf8(c.says));
        // One headline, up to ten names, and a last line if some were left out. For 14 lost
        // systems that makes 1 + 10 + 1 = 12 lines, for 10 it makes 11, and for one it makes 2.
        // The total in the headline is one higher than "lost", because System 1 is searched along
        // with them.
        EXPECT_EQ(lines.size(), 1 + std::min(c.lost, 10) + (c.andMore ? 1 : 0)) << told.text.toStdString();
        EXPECT_TRUE(lines.at(1).contains(QStringLiteral("Lost motor 1"))) << told.text.toStdString();
        if (c.andMore) {
            EXPECT_EQ(lines.back(), QString::fromUtf8(c.andMore));
        }
        ASSERT_NE(ResultsWindow(), nullptr);
        CloseResultsWindows();
    }
}

// A mechanism without a valid profile can only be sized without one: "Ignore duviri profile" stays ticked and
// cannot be cleared, by the user or from code, and the selection is stored as made without the profile. The
// next mechanism, which has a profile, gets the box cleared and usable again.
TEST_F(SizingSearch, AMechanismWithoutAProfileIsNeverSizedAgainstOne)
{
    // The profile has to be gone before SearchSetup() runs, which is where the box is ticked and
    // locked.
    Projects().Execute(QStringLiteral("DELETE FROM Profiles WHERE MechID = ?"), {fixtures::NewestMechanism()});
    auto window = Open();
    ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
    window->show();
    auto *ignore = ControlNeeded<QCheckBox>(*window, "chkIgnoreDuviriProfile");
    EXPECT_TRUE(ignore->isChecked());
    EXPECT_FALSE(ignore->isEnabled());
    // Two attempts to clear the box. click() does nothing on a disabled box, while
    // setChecked(false) does change it, so the window has to tick it again by itself.
    ignore->click();
    EXPECT_TRUE(ignore->isChecked());
    ignore->setChecked(false);
    EXPECT_TRUE(ignore->isChecked());
    EXPECT_FALSE(ignore->isEnabled());
    EXPECT_TRUE(Session().ignoreProfile);

    window->cmdSearch_Click();
    search::frmSearchResults *results = ResultsWindow();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(ControlNeeded<QLabel>(*results, "lblWithProfile")->text(), QStringLiteral("Without Duviri Profile"));
    ClickRow(*results, 0);
    ControlNeeded<QPushButton>(*results, "cmdSaveSelection")->click();
    dao::Recordset &mechanism = *Databases().tblLeadScrews;
    EXPECT_EQ(dao::ToLong(mechanism.Get(QStringLiteral("SelectedSystem"))), 1);
    EXPECT_FALSE(dao::ToBool(mechanism.Get(QStringLiteral("logSelectionUsesProfile"))));
    // The fixture stored a load of 1 N-m for the case without a profile, so that is the peak
    // torque that has to be saved with the selection.
    EXPECT_NEAR(dao::ToSingle(mechanism.Get(QStringLiteral("sngPeakTorqueRequired"))), 1.0f, 1e-5f);
    ControlNeeded<QPushButton>(*results, "cmdExit")->click();
    QApplication::processEvents();

    AddRotaryMechanism({{QStringLiteral("logResultsCalculated"), true}});
    // The same window goes on to a mechanism with a profile. The lock and the tick belonged to the
    // mechanism before it, so both have to be lifted, and the session's flag with them.
    ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
    EXPECT_FALSE(ignore->isChecked());
    EXPECT_TRUE(ignore->isEnabled());
    EXPECT_FALSE(Session().ignoreProfile);
}

// The power supply sizes the project of the mechanism the results show, whichever project and mechanism the main
// window and the shared rows have moved to meanwhile.
TEST_F(SizingSearch, PowerSupplyTakesOverFromTheResults)
{
    // Kept in a variable, because the decoy added below becomes the newest mechanism.
    const std::int32_t sized = fixtures::NewestMechanism();
    auto window = Open();
    ASSERT_TRUE(window->SearchSetup(sized));
    window->show();
    window->cmdSearch_Click();
    search::frmSearchResults *results = ResultsWindow();
    ASSERT_NE(results, nullptr);
    const std::int32_t otherProject = fixtures::AddProject(QStringLiteral("Other line"));
    // The decoy and its project become current after the search. Power Supply would pick them up
    // if it asked for the current ones and not for those of the results.
    MakeCurrent(fixtures::AddMechanism(otherProject, QStringLiteral("Decoy"), QStringLiteral("Rotary")));
    Current().CurrentProjectID = otherProject;
    // A QPointer turns null if the widget is deleted, so the assertion below fails cleanly should
    // the window not be made or not survive.
    QPointer<QWidget> power;
    // While this object lives, a plain widget is built under the name frmPowerSupplySize.
    // Properties set on it are kept as dynamic properties, so the test can read what was handed
    // over without the real window.
    ui::ScopedWindowFactory factory(QStringLiteral("frmPowerSupplySize"), [&](QWidget *) -> QWidget * {
        power = new QWidget;
        return power;
    });
    results->cmdSizePS_Click();
    QApplication::processEvents();
    ASSERT_FALSE(power.isNull());
    EXPECT_EQ(power->property("MechID").toInt(), sized);
    EXPECT_EQ(power->property("ProjectID").toInt(), projectId_);
    EXPECT_TRUE(power->isVisible());
    // The power supply window takes the results window's place in the chain: it stands in for the
    // sizing window, which therefore stays hidden for now.
    EXPECT_EQ(ui::StoodInFor(power), window.get()); // its going brings the sizing window back
    EXPECT_EQ(ResultsWindow(), nullptr);            // closed, its geometry kept
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(settings::GetSetting(QStringLiteral("LUMBRECT"), QStringLiteral("SEARCHRESULTSTOP")).isEmpty());
    delete power;
}

// The catalog browser stays usable beside the results: a system clicked there after a results row does not
// change which motor and drive the results window's buttons open.
TEST_F(SizingSearch, MotorAndDriveShowTheClickedRowWhateverTheBrowserBesideItSelects)
{
    // A second motor and drive, given to System 2, so the two rows lead to different data sheets.
    // With the fixture's shared motor and drive a mix-up could not be seen.
    AddServoMotor(2);
    AddAmp(2);
    Catalog().Execute(QStringLiteral("UPDATE Systems SET MotorID = 2, AmpID = 2 WHERE SystemID = 2"));
    Catalog().Execute(QStringLiteral("UPDATE SystemTypes SET logPush = True, logActive = True"));
    auto window = Open();
    search::frmSearchResults *results = SearchBothTypes(*window);
    ASSERT_NE(results, nullptr);
    auto *rows = ControlNeeded<lists::ColorListView>(*results, "lvResults");
    // The row is looked up by name, because the position of System 2 depends on how the list is
    // sorted. -1 means that it is not listed.
    int systemTwo = -1;
    for (int i = 0; i < rows->topLevelItemCount(); ++i)
        if (rows->topLevelItem(i)->text(0) == QStringLiteral("System 2"))
            systemTwo = i;
    ASSERT_GE(systemTwo, 0);

    catalog_admin::frmSystemList::ForgetChoices();
    catalog_admin::frmSystemList browser;
    browser.setProperty("IncludeQTV", false);
    browser.show();
    auto *types = ControlNeeded<QComboBox>(browser, "cmbSystemTypes");
    auto *systems = ControlNeeded<QListWidget>(browser, "lstSystems");
    // Steps through the system types until the browser lists System 1. The selection is cleared
    // before the item is picked, so the second call raises a change too, although the same item is
    // chosen again.
    const auto browserSelectsSystemOne = [&] {
        for (int i = 0;
             i < types->count() && systems->findItems(QStringLiteral("System 1"), Qt::MatchExactly).isEmpty(); ++i)
            types->setCurrentIndex(i);
        const auto found = systems->findItems(QStringLiteral("System 1"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        systems->clearSelection();
        systems->setCurrentItem(found.first());
        ASSERT_EQ(found.first()->data(Qt::UserRole).toInt(), 1);
    };

    // The factories are held by pointer so that both stay in force until the end of the test. Each
    // builds an empty dialog with the expected object name, by which the queued handler finds it.
    std::vector<std::unique_ptr<ui::ScopedWindowFactory>> doubles;
    for (const char *name : {"frmMotorSpecs", "frmAmpSpecs"})
        doubles.push_back(
            std::make_unique<ui::ScopedWindowFactory>(QLatin1String(name), [name](QWidget *) -> QWidget * {
                auto *shown = new QDialog;
                shown->setObjectName(QLatin1String(name));
                return shown;
            }));
    ClickRow(*results, systemTwo);
    // The order is the point of the test: first the row in the results, then the system in the
    // browser, which moves the shared recordset away from the clicked row.
    browserSelectsSystemOne();
    QString motor, drive;
    // The motor's number is read while the dialog is open, which is when a real data sheet would
    // take its values from the shared row.
    dialogs.QueueModal(QStringLiteral("frmMotorSpecs"),
                       [&](QWidget *) { motor = Databases().tblMotors->Get(QStringLiteral("lngMotorID")).toString(); });
    ControlNeeded<QPushButton>(*results, "cmdMotorSpecs")->click();
    EXPECT_EQ(motor, QStringLiteral("2"));
    // The shared Systems row has to be moved back to System 2 as well. The motor alone could be
    // right while the sheet carried the name of the system chosen in the browser.
    EXPECT_EQ(Databases().tblSystems->Get(QStringLiteral("SystemID")).toInt(), 2); // the sheet's heading

    // Picked in the browser once more, because the motor button has just moved the shared row
    // back. Without this the drive button would pass with nothing to correct.
    browserSelectsSystemOne();
    dialogs.QueueModal(QStringLiteral("frmAmpSpecs"),
                       [&](QWidget *) { drive = Databases().tblAmps->Get(QStringLiteral("lngAmpID")).toString(); });
    ControlNeeded<QPushButton>(*results, "cmdAmpSpecs")->click();
    EXPECT_EQ(drive, QStringLiteral("2"));
    browser.close();
}

TEST_F(SizingSearch, DetailsWindowShowsTheProfileInTheChosenUnits)
{
    // The window made here lives only until the end of the statement. Its set-up is needed for
    // what it leaves in the session, not for the window.
    ASSERT_TRUE(Open()->SearchSetup(fixtures::NewestMechanism()));
    search::frmSearchDetails details;
    // The three properties say what to show and have to be set before show(), which is when the
    // details are worked out.
    details.setProperty("UsesProfile", true);
    details.setProperty("MechID", fixtures::NewestMechanism());
    details.setProperty("SelectedSystem", 1);
    details.show();
    EXPECT_EQ(ControlNeeded<QLabel>(details, "lblSystemName")->text(), QStringLiteral("System 1"));
    EXPECT_FALSE(ControlNeeded<QLabel>(details, "lblTcAltCaption")->isVisible()); // no alternate-temperature curve
    auto *profile = ControlNeeded<QTreeWidget>(details, "lvDuviriDetails");
    ASSERT_EQ(profile->topLevelItemCount(), 5);
    QLabel *torqueUnit = ControlNeeded<QLabel>(details, "lblDisplayUnits", 4);
    EXPECT_EQ(torqueUnit->text(), QStringLiteral("N-m"));
    // The text is kept before the unit changes, so the value shown afterwards can be compared with
    // it.
    const QString peak = profile->topLevelItem(1)->text(4);

    // Choosing another unit for the torque column lists every point again in it.
    binding::ScopedPopupPresenter choose([](QMenu *menu) -> QAction * {
        // Stands in for the user at the unit menu: it picks the entry by its text, with blanks
        // around it ignored, and returns null if there is none, as if nothing had been chosen.
        for (QAction *action : menu->actions())
            if (action->text().trimmed() == QLatin1String("N-cm"))
                return action;
        return nullptr;
    });
    // The label reacts to the button's release, so no press is sent. The event goes to the fifth
    // unit label, the one for the torque column.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(torqueUnit, &release);
    EXPECT_EQ(torqueUnit->text(), QStringLiteral("N-cm"));
    // One N-m is 100 N-cm, so a peak shown as 1 has to read 100 after the change.
    EXPECT_EQ(profile->topLevelItem(1)->text(4).toDouble(), peak.toDouble() * 100);

    search::frmSearchDetails withoutProfile;
    withoutProfile.setProperty("UsesProfile", false);
    withoutProfile.setProperty("MechID", fixtures::NewestMechanism());
    withoutProfile.setProperty("SelectedSystem", 1);
    withoutProfile.show();
    // Without a profile there are no points to list, so the unit labels disappear and the tree
    // stays empty.
    EXPECT_FALSE(ControlNeeded<QLabel>(withoutProfile, "lblDisplayUnits", 0)->isVisible());
    EXPECT_EQ(ControlNeeded<QTreeWidget>(withoutProfile, "lvDuviriDetails")->topLevelItemCount(), 0);
}

// The unit labels of the details windows say in the user's language that a click on one chooses its unit.
TEST_F(SizingSearch, DetailsUnitLabelsTellTheirClickInTheUsersLanguage)
{
    ASSERT_TRUE(Open()->SearchSetup(fixtures::NewestMechanism()));
    // Puts English back at the end of the test, however the loop below is left.
    const auto english = qScopeGuard([] { Flags().LanguageOffset = 0; });
    for (const auto &[offset, tip] :
         {std::pair{0, "Click to choose the unit"}, std::pair{20000, "Klicken, um die Einheit zu w\u00e4hlen"}}) {
        // Set before the window is built; the window is not shown here, so the tips have to be in
        // place after construction.
        Flags().LanguageOffset = offset;
        search::frmSearchDetails details;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ControlNeeded<QLabel>(details, "lblDisplayUnits", i)->toolTip(), QString::fromUtf8(tip))
                << offset;
    }
}

TEST_F(SizingSearch, DetailsOfASystemWithoutItsMotorTellTheCalculationsNoticeFirst)
{
    // The system refers to motor 9, which does not exist in the catalog, while its drive does, so
    // the motor is the one thing missing.
    fixtures::AddSystem(3, QStringLiteral("Lost motor"), 1,
                        {{QStringLiteral("MotorID"), 9}, {QStringLiteral("AmpID"), 1}});
    ASSERT_TRUE(Open()->SearchSetup(fixtures::NewestMechanism()));
    const std::size_t before = dialogs.Shown().size();
    // Two answers for two boxes that appear one after the other during show(): first the
    // calculation's notice naming the system, then the window's own message.
    dialogs.QueueAnswer(ui::Answer::OK);
    dialogs.QueueAnswer(ui::Answer::OK);
    search::frmSearchDetails details;
    details.setProperty("UsesProfile", false);
    details.setProperty("MechID", fixtures::NewestMechanism());
    details.setProperty("SelectedSystem", 3);
    details.show();
    ASSERT_EQ(dialogs.Shown().size(), before + 2);
    // Read by position from the count taken before, because the order of the two messages is what
    // this test is about.
    EXPECT_EQ(dialogs.Shown()[before].text, QStringLiteral("Error - motor not found for Lost motor"));
    EXPECT_EQ(dialogs.Shown()[before].title, QStringLiteral("Database error"));
    EXPECT_EQ(dialogs.Shown()[before + 1].text, QStringLiteral("Missing motor data in database."));
}

TEST_F(SizingSearch, SearchSummaryReport)
{
    auto window = Open();
    ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
    window->show();
    window->cmdSearch_Click();
    search::frmSearchResults *results = ResultsWindow();
    ASSERT_NE(results, nullptr);
    // Records the requests to open a file while it exists, so the test can tell whether the report
    // was shown and which file was asked for.
    desktop::ScopedOpenRecorder opened;
    const QString pdf = folder_.File(QStringLiteral("SearchResults.pdf"));

    // Cancel in the setup dialog: nothing is written.
    dialogs.QueueModal(QStringLiteral("frmReportSetup"),
                       [](QWidget *setup) { ControlNeeded<QPushButton>(*setup, "cmdCancel")->click(); });
    ControlNeeded<QPushButton>(*results, "cmdPrintSearchResults")->click();
    EXPECT_FALSE(QFile::exists(pdf));

    // A style file or template that cannot be read is one message naming it; the report ends there and
    // nothing is shown as made.
    for (const char *file : {"pdfstyles.rpt", "SRCHSMRY.RPT"}) {
        // The first pass lacks both files and stops at the style file. That one is then copied, so
        // the second pass gets past it and stops at the template. With both in place the print
        // after the loop succeeds.
        dialogs.QueueModal(QStringLiteral("frmReportSetup"),
                           [](QWidget *setup) { ControlNeeded<QPushButton>(*setup, "cmdPrint")->click(); });
        const std::size_t before = dialogs.Shown().size();
        dialogs.QueueAnswer(ui::Answer::OK);
        ControlNeeded<QPushButton>(*results, "cmdPrintSearchResults")->click();
        // The setup dialog counts as shown too, so two entries mean the setup and a single
        // message, not two messages.
        ASSERT_EQ(dialogs.Shown().size(), before + 2) << "the setup and one message";
        EXPECT_TRUE(dialogs.Shown().back().text.contains(QLatin1String(file)))
            << dialogs.Shown().back().text.toStdString();
        EXPECT_TRUE(opened.Requests().isEmpty());
        EXPECT_FALSE(QFile::exists(pdf));
        // Puts in place the file this pass complained about; the order of the names in the loop
        // has to match the order in which the report reads them.
        ASSERT_TRUE(QFile::copy(fixtures::SourceDataFolder() + QStringLiteral("/reports/") + QLatin1String(file),
                                folder_.File(QLatin1String(file))));
    }
    dialogs.QueueModal(QStringLiteral("frmReportSetup"),
                       [](QWidget *setup) { ControlNeeded<QPushButton>(*setup, "cmdPrint")->click(); });
    ControlNeeded<QPushButton>(*results, "cmdPrintSearchResults")->click();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    ASSERT_EQ(opened.Requests().size(), 1);
    EXPECT_TRUE(opened.Requests().at(0).endsWith(QStringLiteral("SearchResults.pdf")));
}

TEST_F(SizingSearch, TheSelectionOutlivesTheProgramAndItsDetailsMatchTheList)
{
    auto window = Open();
    ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
    window->show();
    window->cmdSearch_Click();
    search::frmSearchResults *results = ResultsWindow();
    ASSERT_NE(results, nullptr);
    // The four column texts are copied at once, by a lambda called on the spot, because the row
    // goes with the results window a few lines further on.
    const QStringList listed = [&] {
        QTreeWidgetItem *row = ControlNeeded<lists::ColorListView>(*results, "lvResults")->topLevelItem(0);
        return QStringList{row->text(1), row->text(2), row->text(3), row->text(4)};
    }();
    ClickRow(*results, 0);
    ControlNeeded<QPushButton>(*results, "cmdSaveSelection")->click();
    CloseResultsWindows();
    window.reset();

    // The program starts again: the databases are opened anew and nothing of the session is left.
    database::DatabasesClose();
    // The session is emptied between closing and reopening the databases, so what the details show
    // below can only come from what was stored.
    search::ResetSession();
    database::DatabasesOpen();
    // Freshly opened recordsets do not stand on the rows of this test, so both are moved to the
    // mechanism and the project that were in use.
    Databases().tblLeadScrews->Seek(QStringLiteral("="), {fixtures::NewestMechanism()});
    Databases().tblProjects->Seek(QStringLiteral("="), {Current().CurrentProjectID});
    ASSERT_EQ(dao::ToLong(Databases().tblLeadScrews->Get(QStringLiteral("SelectedSystem"))), 1);

    QStringList detailed;
    QString header;
    dialogs.QueueModal(QStringLiteral("frmSearchDetails"), [&](QWidget *details) {
        header = ControlNeeded<QLabel>(*details, "lblSelectedSystem")->text();
        // The details show more digits than the list. Each margin is rounded to a whole number, so
        // that 12.3 and a listed 12 would agree.
        for (const char *margin : {"lblRatioTc", "lblRatioTp", "lblRatioN", "lblRatioPower"})
            detailed << QString::number(std::lround(ControlNeeded<QLabel>(*details, margin)->text().toDouble()));
    });
    search::SearchDetailsShow(fixtures::NewestMechanism(), 1, true, false);
    EXPECT_EQ(header, QStringLiteral("System 1"));
    EXPECT_EQ(detailed, listed); // the same margins, the list's rounded to whole percent
}

TEST_F(SizingSearch, ASecondClickDuringARunDoesNothing)
{
    auto window = Open();
    ASSERT_TRUE(window->SearchSetup(fixtures::NewestMechanism()));
    window->show();
    int opened = 0;
    // The factory is called in the middle of a run, at the moment the results window is to be
    // made. That gives the test a place from which to act while the search is still under way.
    ui::ScopedWindowFactory results(QStringLiteral("frmSearchResults"), [&](QWidget *) -> QWidget * {
        ++opened;
        EXPECT_FALSE(ControlNeeded<QPushButton>(*window, "cmdSearch")->isEnabled());
        // Calls the handler from inside itself. If the second call were not turned away it would
        // reach this factory again, and "opened" would go past 1.
        window->cmdSearch_Click(); // a click that arrives while the run is under way
        return new QWidget;
    });
    window->cmdSearch_Click();
    EXPECT_EQ(opened, 1);
    // The button has to be usable again after the run; left disabled, it would allow no further
    // search from this window.
    EXPECT_TRUE(ControlNeeded<QPushButton>(*window, "cmdSearch")->isEnabled());
}

} // namespace

namespace {

// The demo catalog and a lead-screw axis: 10 mm/rev screw, 0.4 N-m friction, moving 250 mm/s.
class DemoLeadScrew : public sizing_fixture::DemoAxis {
protected:
    // Adds the axis to the demo catalog in the constructor, so NewestMechanism() already names it
    // when the test body starts.
    DemoLeadScrew() { AddLeadScrew(); }
};

// Runs one search over the larger catalog, where the exact list of systems is not written down.
// The test checks rules that hold for each row instead: it passes, its colour fits its flags, and
// the order fits the chosen column.
TEST_F(DemoLeadScrew, SearchFromTheWindowListsThePassingSystemsWithTheirMargins)
{
    QWidget caller;
    search::frmSearch window;
    window.setFrmCallingForm(&caller);
    ASSERT_TRUE(window.SearchSetup(fixtures::NewestMechanism()));
    window.show();
    // All types are selected, so the search runs over the whole servo part of the catalog and not
    // just the first type.
    auto *types = ControlNeeded<QListWidget>(window, "lstSystems");
    for (int i = 0; i < types->count(); ++i)
        types->item(i)->setSelected(true);
    window.cmdSearch_Click();

    search::frmSearchResults *results = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *r = qobject_cast<search::frmSearchResults *>(w); r && r->isVisible())
            results = r;
    ASSERT_NE(results, nullptr);
    auto *list = ControlNeeded<lists::ColorListView>(*results, "lvResults");
    ASSERT_GT(list->topLevelItemCount(), 0);
    EXPECT_FALSE(ControlNeeded<QCheckBox>(*results, "chkShowAll")->isChecked());

    // Every listed system passes its torques and speed: each margin is shown as a whole percent of 0 or more,
    // and its band is the colour of its flags in the catalog row.
    dao::Recordset &systems = *Databases().tblSystems;
    // Counts the rows of the best class, so the colour check is known to have covered at least one
    // of them.
    int green = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = list->topLevelItem(i);
        // A row carries its system as a key in its data, not in its text. The number taken from
        // the key finds the catalog row to compare with.
        const std::int32_t id = search::SystemIdOfKey(row->data(0, lists::ColorListView::KeyRole).toString());
        systems.Seek(QStringLiteral("="), {id});
        ASSERT_FALSE(systems.NoMatch());
        // A flag without a value counts as false, so a row the search left incomplete cannot pass
        // by accident.
        const auto yes = [&](const char *c) { return dao::ToBool(dao::ValueOr(systems.Get(QLatin1String(c)), false)); };
        // The class is worked out again from the flags stored in the catalog, and the colour
        // expected for it is compared with the one the list shows.
        const search::ResultClass expected = search::ClassOf({yes("logMarratSvTp"), yes("logMarratSvTc"),
                                                              yes("logMarratSvN"), yes("logMarratSvJ"),
                                                              yes("logValidAmpFoldback")});
        EXPECT_NE(expected, search::ResultClass::Fail);
        EXPECT_EQ(list->BandColor(row), lists::ColorFromCode(search::BandColor(expected)))
            << row->text(0).toStdString();
        for (int c = 1; c <= 3; ++c) {
            bool ok = false;
            // "ok" is checked after the conversion because toInt() returns 0 for text that is not
            // a whole number, and 0 alone would satisfy the comparison.
            EXPECT_GE(row->text(c).toInt(&ok), 0) << row->text(0).toStdString();
            EXPECT_TRUE(ok);
        }
        // The percent in the first margin column has to come from the stored ratio through the
        // same formatting as elsewhere, so the two texts are equal.
        EXPECT_EQ(row->text(1), search::MarginText(systems.Get(QStringLiteral("sngRatioTc"))));
        green += expected == search::ResultClass::Pass;
    }
    EXPECT_GT(green, 0);

    // A click on a column header orders the list by that column's ratio, or by name; ascending.
    const auto listedInOrderOf = [&](const char *column) {
        // The ratios are read from the catalog in the order of the rows, not from the list's
        // texts. Rounded to whole percents, two different ratios can look equal and hide a wrong
        // order.
        std::vector<QVariant> values;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            systems.Seek(
                QStringLiteral("="),
                {search::SystemIdOfKey(list->topLevelItem(i)->data(0, lists::ColorListView::KeyRole).toString())});
            values.push_back(systems.Get(QLatin1String(column)));
        }
        // One comparison serves both kinds of column: names are compared without regard to case,
        // the rest as numbers. is_sorted() accepts equal neighbours, so ties in either order pass.
        return std::is_sorted(values.begin(), values.end(), [](const QVariant &a, const QVariant &b) {
            return a.typeId() == QMetaType::QString ? a.toString().compare(b.toString(), Qt::CaseInsensitive) < 0
                                                    : a.toDouble() < b.toDouble();
        });
    };
    // Checked before a header is clicked: the list opens in the order of this ratio.
    EXPECT_TRUE(listedInOrderOf("sngRatioTc"));
    for (const auto &[key, column] :
         std::vector<std::pair<QString, const char *>>{{QStringLiteral("MS"), "sngRatioN"},
                                                       {QStringLiteral("MA"), "SystemName"},
                                                       {QStringLiteral("IR"), "sngRatioJ"}}) {
        // Asserted, because a click that found no such column would leave the order of the column
        // before it and make the next check misleading.
        ASSERT_TRUE(sizing_fixture::ClickColumn(list, key));
        EXPECT_TRUE(listedInOrderOf(column)) << column;
    }
}

} // namespace

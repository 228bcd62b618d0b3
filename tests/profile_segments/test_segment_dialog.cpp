// The block dialog driven through its controls, in the profile editor's calling order, with the boxes
// it opens scripted.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/TestDialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/units/UnitCodes.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "database/Databases.h"
#include "engineering/ProfilePoints.h"
#include "profile/windows/segments/RegisterSegmentDialog.h"
#include "profile/windows/segments/SegmentDialog.h"
#include "profile/windows/segments/frmTriangleSegments.h"
#include "SegmentTestSupport.h"
#include "fixtures/Rows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

using profile::SegmentDialog;

namespace {

// Drives the real dialog with modal boxes replaced by scripts. A test selects a mechanism, opens
// the dialog, plays the user inside ShowAndDo and then reads the flag, the points and the stored
// keys.
class SegmentDialogTest : public SegmentFixture {
protected:
    // Open creates the dialog by its registered name, so the registration has to come first.
    SegmentDialogTest() { profile::RegisterSegmentDialog(); }

    // Adds a mechanism of the given type and makes it the current record. Call it before Open: the
    // type decides whether the dialog works with linear or rotary units.
    void UseMechanism(const char *mechType)
    {
        const std::int32_t project = fixtures::AddProject(QStringLiteral("P1"));
        const std::int32_t id = fixtures::AddMechanism(project, QStringLiteral("M"), QLatin1String(mechType));
        Databases().tblLeadScrews->Seek(QStringLiteral("="), {id});
    }

    // Loads the dialog as the profile editor does, up to the point where it is shown.
    std::unique_ptr<QWidget> Open(int type, float startingTime = 0.0f, const char *speedUnits = "mm/s",
                                  float startingSpeed = 0.0f)
    {
        std::unique_ptr<QWidget> window(ui::Windows().Create(QStringLiteral("frmTriangleSegments")));
        SegmentDialog *dialog = SegmentDialog::Of(window.get());
        EXPECT_NE(dialog, nullptr);
        // Set before the dialog is shown, as the caller does: a completed Plot clears it, so
        // closing in another way leaves it set.
        dialog->setCancelFlag(true);
        dialog->setProfileType(type);
        dialog->setStartingTime(startingTime);
        dialog->setStartingSpeedUnits(units::DisplayUnits(QLatin1String(speedUnits)));
        dialog->setStartingSpeed(startingSpeed);
        // Comes after the setters, because the stored section it reads depends on the profile
        // type.
        dialog->SettingsLoad();
        return window;
    }

    // Shows the dialog modally; `action` plays the user.
    void ShowAndDo(QWidget *window, const std::function<void(QWidget *)> &action)
    {
        // Queued before the window is shown, since the action runs while ShowModal is in progress.
        dialogs.QueueModal(QStringLiteral("frmTriangleSegments"), action);
        ui::ShowModal(window);
    }

    template <typename W>
    static W *Find(QWidget *window, const char *name)
    {
        W *w = window->findChild<W *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Type(QWidget *window, const char *box, const char *text)
    {
        // setText raises textChanged but not textEdited, and it also works on a disabled box.
        Find<QLineEdit>(window, box)->setText(QLatin1String(text));
    }
    // A click toggles, so marking the same box twice clears it, and it has no effect on a disabled
    // box.
    static void Mark(QWidget *window, const char *box) { Find<QCheckBox>(window, box)->click(); }
    // A given quantity: its value typed, its mark clicked.
    static void Give(QWidget *window, const char *mark, const char *box, const char *text)
    {
        Type(window, box, text);
        Mark(window, mark);
    }
    static void ExpectTimes(const engineering::ProfilePoints &points, std::initializer_list<float> seconds)
    {
        // This assertion leaves only the helper, not the calling test. A test that goes on to read
        // points by position needs its own check of the count.
        ASSERT_EQ(points.Count(), static_cast<int>(seconds.size()));
        int position = 1;
        for (float t : seconds) {
            EXPECT_NEAR(points.Item(position)->Time(), t, 1e-5) << "point " << position;
            EXPECT_EQ(points.Item(position)->TimeUnits(), "sec");
            ++position;
        }
    }

    ui::TestDialogs dialogs;
};

const char *const kMarks[] = {"chkMaximumSpeed", "chkDisplacement", "chkMoveTime", "chkAccelerationRate",
                              "chkAccelTime"};
// Values and unit lists are in the same order as the marks, followed by the dwell, which has a
// value and a unit but no mark.
const char *const kValues[] = {"txtNmLTri", "txtDispLTri", "txtTmTri", "txtAlTri", "txtAccelTime", "txtDwellTime"};
const char *const kLists[] = {"cmbNmLTriUnits", "cmbDispLTriUnits",  "cmbTmTriUnits",
                              "cmbAlTriUnits",  "cmbAccelTimeUnits", "cmbDwellTimeUnits"};

} // namespace

TEST_F(SegmentDialogTest, FirstUseShowsNoMarksZeroValuesAndTheFirstUnitOfEveryList)
{
    // With a default that is not the first entry, index 0 below shows that the lists do not start
    // from the default unit.
    SetDefaultUnit(QStringLiteral("Linear Speed"), QStringLiteral("m/s")); // not the list's first entry
    UseMechanism("Leadscrew");
    auto window = Open(0, 0.0f, "mm/s", 0.1f);

    EXPECT_EQ(window->windowTitle(), "Triangular Segment");
    EXPECT_FALSE(Find<QGroupBox>(window.get(), "TriangleFrame")->isHidden());
    EXPECT_TRUE(Find<QGroupBox>(window.get(), "ThirdTrapFrame")->isHidden());
    EXPECT_TRUE(Find<QLineEdit>(window.get(), "txtAccelTime")->isHidden());
    EXPECT_EQ(Find<QCheckBox>(window.get(), "chkMaximumSpeed")->text(), "Maximum Speed *");
    for (const char *mark : kMarks)
        EXPECT_FALSE(Find<QCheckBox>(window.get(), mark)->isChecked()) << mark;
    for (const char *value : kValues)
        EXPECT_EQ(Find<QLineEdit>(window.get(), value)->text(), "0.0") << value;
    for (const char *list : kLists) {
        QComboBox *units = Find<QComboBox>(window.get(), list);
        // With one entry, index 0 would prove nothing.
        EXPECT_GT(units->count(), 1) << list;
        EXPECT_EQ(units->currentIndex(), 0) << list;
    }
    EXPECT_EQ(Find<QLabel>(window.get(), "lblStartSpeed")->text(), "100.0") << "0.1 m/s shown in mm/s";
}

TEST_F(SegmentDialogTest, SpeedMarkBeyondTheLimitIsTakenBackSilentlyOtherMarksAreNot)
{
    UseMechanism("Leadscrew");
    struct Case {
        int type;
        // The order is kept: these marks are set one after the other, and the speed mark always
        // comes last.
        std::vector<const char *> marked; // marked from code before the speed mark
        bool speedStays;
    };
    const Case cases[] = {
        {0, {"chkDisplacement"}, true},
        {0, {"chkDisplacement", "chkMoveTime"}, false},
        {1, {"chkMoveTime", "chkDisplacement"}, false},
        {2, {"chkDisplacement", "chkMoveTime"}, true},
        {2, {"chkDisplacement", "chkMoveTime", "chkAccelTime"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        auto window = Open(c.type);
        // setChecked works on disabled boxes as well, which the variable trapezoid needs: its
        // displacement mark cannot be clicked on first use.
        for (const char *box : c.marked)
            Find<QCheckBox>(window.get(), box)->setChecked(true);
        QCheckBox *speed = Find<QCheckBox>(window.get(), "chkMaximumSpeed");
        // Setting the mark from code raises toggled but not clicked, so the limit has to act on
        // the change of state. For type 2, displacement, time and speed make three marks and stay;
        // the accel time as a fourth makes the speed mark fall back.
        speed->setChecked(true);
        EXPECT_EQ(speed->isChecked(), c.speedStays);
    }

    // A third mark on another box stays; the triangle solver then takes the first pair.
    auto window = Open(0);
    Mark(window.get(), "chkDisplacement");
    Mark(window.get(), "chkMoveTime");
    Mark(window.get(), "chkAccelerationRate");
    EXPECT_TRUE(Find<QCheckBox>(window.get(), "chkAccelerationRate")->isChecked());
    EXPECT_TRUE(dialogs.Shown().empty()) << "no message";
}

TEST_F(SegmentDialogTest, VariableTrapezoidOnFirstUseLeavesSpeedAndDisplacementUnmarkedAndDisabled)
{
    UseMechanism("Leadscrew");
    auto window = Open(2, 1.0f);
    QCheckBox *speed = Find<QCheckBox>(window.get(), "chkMaximumSpeed");
    QCheckBox *displacement = Find<QCheckBox>(window.get(), "chkDisplacement");
    EXPECT_FALSE(speed->isChecked() || displacement->isChecked());
    EXPECT_FALSE(speed->isEnabled() || displacement->isEnabled());
    EXPECT_EQ(window->windowTitle(), "Variable Trapezoidal Segment");

    // Plot still works: the variable trapezoid always takes speed and displacement as given.
    ShowAndDo(window.get(), [&](QWidget *w) {
        // Speed and displacement are only typed. Their marks are disabled, so Give would click
        // them without effect.
        Type(w, "txtNmLTri", "100");
        Type(w, "txtDispLTri", "150");
        Give(w, "chkMoveTime", "txtTmTri", "2");
        Find<QPushButton>(w, "cmdPlot")->click();
    });
    SegmentDialog *dialog = SegmentDialog::Of(window.get());
    ASSERT_FALSE(dialog->CancelFlag());
    // 150 mm at 100 mm/s needs 1.5 s at full speed, so a move of 2 s has ramps of 0.5 s. The
    // points at 0.5, 1.5 and 2 s are moved by the starting time of 1 s.
    ExpectTimes(dialog->SegmentPoints(), {1.5f, 2.5f, 3.0f});
    EXPECT_EQ(Find<QLineEdit>(window.get(), "txtAccelTime")->text(), "0.5000");
}

TEST_F(SegmentDialogTest, PlotWritesTheInputsAndHandsOverPointsOnTheProfileClock)
{
    UseMechanism("Leadscrew");
    // The linear starting speed is passed in m/s even though it is shown in mm/s: 0.05 stands for
    // 50 mm/s.
    auto window = Open(0, 2.0f, "mm/s", 0.05f);
    ShowAndDo(window.get(), [&](QWidget *w) {
        Give(w, "chkDisplacement", "txtDispLTri", "100");
        Give(w, "chkMoveTime", "txtTmTri", "0.5");
        // The second entry is msec. The dwell value stays 0.0, so this adds no point and matters
        // only for the unit that is stored.
        Find<QComboBox>(w, "cmbDwellTimeUnits")->setCurrentIndex(1);
        Find<QPushButton>(w, "cmdPlot")->click();
        EXPECT_FALSE(w->isVisible()) << "a completed Plot closes the dialog";
    });

    SegmentDialog *dialog = SegmentDialog::Of(window.get());
    EXPECT_FALSE(dialog->CancelFlag());
    const engineering::ProfilePoints &points = dialog->SegmentPoints();
    ExpectTimes(points, {2.25f, 2.5f});
    // Repeated here because the assertion inside ExpectTimes does not stop this test.
    ASSERT_EQ(points.Count(), 2);
    // 100 mm in 0.5 s needs a peak of 400 mm/s, which is added to the starting speed. The speed
    // box and its stored value hold the 400 of the block itself.
    EXPECT_NEAR(points.Item(1)->Speed(), 450.0f, 1e-3) << "peak above the starting speed of 50 mm/s";
    EXPECT_NEAR(points.Item(2)->Speed(), 50.0f, 1e-3);

    EXPECT_EQ(Stored("TriangleSegment", "SpeedChecked"), "No");
    EXPECT_EQ(Stored("TriangleSegment", "DisplacementChecked"), "Yes");
    EXPECT_EQ(Stored("TriangleSegment", "TimeChecked"), "Yes");
    EXPECT_EQ(Stored("TriangleSegment", "SpeedValue"), "400.0") << "the computed value is kept as shown";
    EXPECT_EQ(Stored("TriangleSegment", "TimeValue"), "0.5");
    EXPECT_EQ(Stored("TriangleSegment", "DwellTimeUnits").trimmed(), "msec");
    // A linear mechanism leaves the rotary unit keys unwritten.
    EXPECT_EQ(Stored("TriangleSegment", "RotarySpeedUnits"), "");

    // The next opening shows the kept inputs.
    auto again = Open(0);
    EXPECT_TRUE(Find<QCheckBox>(again.get(), "chkDisplacement")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(again.get(), "txtNmLTri")->text(), "400.0");
}

TEST_F(SegmentDialogTest, CancelEscAndCloseBoxWriteNothingAndLeaveCancelFlagSet)
{
    UseMechanism("Leadscrew");
    const std::pair<const char *, std::function<void(QWidget *)>> endings[] = {
        {"Cancel", [](QWidget *w) { Find<QPushButton>(w, "cmdCancel")->click(); }},
        {"Esc",
         [](QWidget *w) {
             // sendEvent delivers at once and does not take ownership, so the event can live on
             // the stack and its effect can be checked right after.
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(w, &press);
         }},
        {"close box", [](QWidget *w) { w->close(); }},
    };
    for (const auto &entry : endings) {
        SCOPED_TRACE(entry.first);
        // A new dialog for each ending, so that the flag and the points cannot carry over.
        auto window = Open(1);
        ShowAndDo(window.get(), [&](QWidget *w) {
            // The inputs would make a valid trapezoid, so the missing points come from the
            // cancelling and not from a refusal.
            Give(w, "chkDisplacement", "txtDispLTri", "90");
            Give(w, "chkMoveTime", "txtTmTri", "3");
            entry.second(w);
            EXPECT_FALSE(w->isVisible());
        });
        EXPECT_TRUE(SegmentDialog::Of(window.get())->CancelFlag());
        EXPECT_EQ(SegmentDialog::Of(window.get())->SegmentPoints().Count(), 0);
        // "" means that the key was never written; a stored unmarked box would read "No".
        EXPECT_EQ(Stored("TrapezoidSegment", "DisplacementChecked"), "");
    }
}

TEST_F(SegmentDialogTest, RefusedBlockShowsInvalidPlotAndKeepsTheDialogOpenWithTheInputs)
{
    UseMechanism("Leadscrew");
    auto window = Open(0);
    ShowAndDo(window.get(), [&](QWidget *w) {
        Give(w, "chkDisplacement", "txtDispLTri", "100");
        // A marked speed of 0 from a standing start can never cover 100 mm, so the solver refuses
        // the pair.
        Give(w, "chkMaximumSpeed", "txtNmLTri", "0");
        // The answer must be waiting before the click, because the message box opens inside it.
        dialogs.QueueAnswer(ui::Answer::OK);
        Find<QPushButton>(w, "cmdPlot")->click();
        EXPECT_TRUE(w->isVisible()) << "the dialog stays open";
        // The time was not given and would have been computed; "0.0" shows that the refusal wrote
        // nothing.
        EXPECT_EQ(Find<QLineEdit>(w, "txtTmTri")->text(), "0.0");
        EXPECT_EQ(Find<QLineEdit>(w, "txtDispLTri")->text(), "100");
    });
    // The dialog is itself recorded as the first box shown, so the message is the second, at index
    // 1.
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    const ui::ShownBox &box = dialogs.Shown()[1];
    EXPECT_EQ(box.title, "Invalid Plot");
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    EXPECT_EQ(box.text, "Invalid speed value.\r\nYou must enter a non-zero speed value.");
    EXPECT_TRUE(SegmentDialog::Of(window.get())->CancelFlag());
    EXPECT_EQ(Stored("TriangleSegment", "SpeedChecked"), "");
}

TEST_F(SegmentDialogTest, InGermanOnlyTheSpeedMarkFollowsTheLanguage)
{
    // Set before Open, because the captions are chosen while the dialog loads. The fixture's
    // destructor sets it back to 0.
    Flags().LanguageOffset = 20000;
    UseMechanism("Leadscrew");
    auto window = Open(1);
    EXPECT_EQ(Find<QCheckBox>(window.get(), "chkMaximumSpeed")->text(), "max.Geschwindigkeit *");
    EXPECT_EQ(Find<QCheckBox>(window.get(), "chkDisplacement")->text(), "Displacement");
    EXPECT_EQ(window->windowTitle(), "Trapezoidal Segment");
    EXPECT_EQ(Find<QGroupBox>(window.get(), "ThirdTrapFrame")->title(), "1/3 Trapezoid directions");
}

TEST_F(SegmentDialogTest, RotaryMechanismUsesRotaryListsAndWritesOnlyTheRotaryUnitKeys)
{
    // A linear unit kept from earlier use, there to show below that a rotary Plot does not
    // overwrite it.
    settings::SaveSetting(QStringLiteral("TriangleSegment"), QStringLiteral("LinearSpeedUnits"),
                          QStringLiteral("m/min"));
    UseMechanism("Direct Entry");
    // The rotary starting speed is passed in RPM and shown without conversion.
    auto window = Open(0, 0.0f, "RPM", 30.0f);
    EXPECT_EQ(Find<QLabel>(window.get(), "lblStartSpeed")->text(), "30.00");
    EXPECT_EQ(units::StandardizedUnits(Find<QComboBox>(window.get(), "cmbNmLTriUnits")->currentText()).trimmed(),
              "RPM");
    ShowAndDo(window.get(), [&](QWidget *w) {
        Give(w, "chkDisplacement", "txtDispLTri", "1");
        Give(w, "chkMoveTime", "txtTmTri", "1");
        Find<QPushButton>(w, "cmdPlot")->click();
    });
    ASSERT_FALSE(SegmentDialog::Of(window.get())->CancelFlag());
    // 1 rev in 1 s is a mean of 1 rev/s and a peak of 2 rev/s, or 120 RPM. It is reached in 0.5 s,
    // which makes 4 rev/s^2 or 25.13 rad/s^2. The starting speed of 30 RPM does not enter into
    // these boxes.
    EXPECT_EQ(Find<QLineEdit>(window.get(), "txtNmLTri")->text(), "120.0");
    EXPECT_EQ(Find<QLineEdit>(window.get(), "txtAlTri")->text(), "25.13");
    EXPECT_EQ(units::StandardizedUnits(Stored("TriangleSegment", "RotarySpeedUnits")).trimmed(), "RPM");
    EXPECT_EQ(units::StandardizedUnits(Stored("TriangleSegment", "RotaryAccelRateUnits")).trimmed(), "rad/s^2");
    EXPECT_EQ(Stored("TriangleSegment", "LinearSpeedUnits"), "m/min");
    EXPECT_EQ(Stored("TriangleSegment", "LinearAccelRateUnits"), "");
}

TEST_F(SegmentDialogTest, StoredUnitMissingFromItsListIsReportedAndTheLaterSettingsAreNotApplied)
{
    // The three units are read in the order speed, displacement, time. The first is in its list,
    // the second is not, and the third is valid but comes after the failure.
    settings::SaveSetting(QStringLiteral("TriangleSegment"), QStringLiteral("LinearSpeedUnits"),
                          QStringLiteral("m/min"));
    settings::SaveSetting(QStringLiteral("TriangleSegment"), QStringLiteral("LinearDisplacementUnits"),
                          QStringLiteral("parsec"));
    settings::SaveSetting(QStringLiteral("TriangleSegment"), QStringLiteral("TimeUnits"), QStringLiteral("min"));
    UseMechanism("Leadscrew");
    std::vector<error_dialog::ReportedError> reports;
    // Both reports are queued before Open, since the stored units are read twice while it runs and
    // each reading fails on the same unit.
    error_dialog::ExpectErrorReport(dialogs, reports); // the Load's own reading
    error_dialog::ExpectErrorReport(dialogs, reports); // the caller's
    auto window = Open(0);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].proc, "SettingsLoad");
    // The speed unit was applied before the failure and is not taken back.
    EXPECT_EQ(units::StandardizedUnits(Find<QComboBox>(window.get(), "cmbNmLTriUnits")->currentText()).trimmed(),
              "m/min");
    // Reading stopped at the displacement unit, so the stored "min" never reached the time list.
    EXPECT_NE(units::StandardizedUnits(Find<QComboBox>(window.get(), "cmbTmTriUnits")->currentText()).trimmed(), "min");
}

// The servo speed-torque entry window through its controls: the point lists and their gestures, the
// chart, Solve, the custom mode, the large window, the peak computation, the alternate-temperature panel
// and the curve copy.
#include "platform/dao/Database.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "database/Databases.h"
#include "catalog_lookups/windows/RecordWindows.h"
#include "catalog_admin/windows/curves/PointList.h"
#include "catalog_admin/windows/curves/frmSpeedTorqueEntry.h"
#include "CurveWindowFixture.h"
#include "fixtures/EngineFaults.h"
#include "support/ShownOrder.h"

#include <QGroupBox>

using namespace catalog_test;

namespace {

// Drives the speed-torque entry window as a user would, through its named controls, and checks
// what comes out in the catalog tables, the list lines, the chart and the recorded dialogs. The
// fixture picks one system and stores a small curve set; a test may add rows or settings, and then
// opens the window, which loads what is stored at that moment. Answers and dialog handlers are
// queued before the click that needs them, since the dialogs come up during that click. Most
// checks compare a shown value with the stored rows, so the window and the catalog have to agree.
class ServoCurveWindow : public CurveWindowTest {
protected:
    // The continuous curve gets three points and the peak curve only two, one short of what the
    // chart draws. The peak rows are in oz-in, so a test can tell a list's own units from the N-m
    // of the display. Many expected lines and counts below rest on exactly these five rows.
    void SetUp() override
    {
        Pick(kServo, "VD-G1 / BLM-40");
        StorePoint("ContinuousCurves", kServo, 0, 3);
        StorePoint("ContinuousCurves", kServo, 2000, 2.5);
        StorePoint("ContinuousCurves", kServo, 4000, 0);
        StorePoint("PeakCurves", kServo, 0, 9, "RPM", "oz-in");
        StorePoint("PeakCurves", kServo, 1000, 8, "RPM", "oz-in");
    }
    // The window goes here, before the fixture's own members and its base are destroyed, so it
    // does not outlive what they hold for it.
    void TearDown() override { window.reset(); }

    // Mode and system are handed over before Load, which fills the controls. Showing, activating
    // and processing events come last, because the focus and visibility checks need a window that
    // is really up. A test may call this again for a fresh window.
    void OpenWindow(bool customMode = false)
    {
        // The new window is built before the assignment destroys the old one, so for a moment both
        // exist. Control pointers taken from the old window dangle afterwards and must be looked
        // up again.
        window = std::make_unique<catalog_admin::frmSpeedTorqueEntry>();
        window->setCustomMode(customMode);
        Give(*window);
        window->Load();
        window->show();
        window->activateWindow();
        QApplication::processEvents();
    }
    // Looks in the current window at each call, so it needs an OpenWindow first. The pointer it
    // returns belongs to that window.
    template <typename T>
    T *C(const char *name, int index = -1) const
    {
        return Control<T>(window.get(), name, index);
    }
    // Belongs to the window as well: a chart or a picture reference kept over another OpenWindow
    // is no longer valid.
    glintplot::GlintplotControl *Chart() const { return window->SmallChart(); }

    std::unique_ptr<catalog_admin::frmSpeedTorqueEntry> window;
};

TEST_F(ServoCurveWindow, ListsBothCurvesAndDrawsOnlyThoseOfThreePointsOrMore)
{
    OpenWindow();
    EXPECT_EQ(C<QLabel>("lblDriveName")->text(), "VD-G1 / BLM-40");
    // Speed has one decimal and torque three, each padded on the left to seven characters with a
    // tab between them: 2000 and 2.5 give " 2000.0", tab, "  2.500".
    EXPECT_EQ(Lines(C<QListWidget>("lstContinuousCurve")),
              QStringList({"    0.0\t  3.000", " 2000.0\t  2.500", " 4000.0\t  0.000"}));
    EXPECT_EQ(Lines(C<QListWidget>("lstPeakCurve")), QStringList({"    0.0\t  9.000", " 1000.0\t  8.000"}));
    // Each list's unit lists show its first row's units.
    EXPECT_EQ(C<QComboBox>("cmbPeakTorqueUnits")->currentText().trimmed(), "oz-in");
    EXPECT_EQ(C<QLabel>("lblPeakTorqueUnits")->text().trimmed(), "oz-in");
    EXPECT_EQ(C<QComboBox>("cmbContinuousTorqueUnits")->currentText().trimmed(), "N-m");

    // Each text is the set's number and its point count: 1 is the continuous curve, 2 the peak
    // curve, 3 the alternate temperature.
    EXPECT_EQ(DrawnSets(Chart()), QStringList{"1:3"}); // the peak curve has two points: not drawn
    EXPECT_EQ(Chart()->Drawn().sets[0].color, QColor(Qt::blue));
    EXPECT_EQ(Chart()->Drawn().sets[0].symbol, glintplot::Symbol::Plus); // developer mode
    // Sets 2 and 3 have their colors although neither is drawn yet, so a curve that reaches three
    // points later appears in the right color.
    EXPECT_EQ(Chart()->SetColor(2), QColor(Qt::red));
    EXPECT_EQ(Chart()->SetColor(3), QColor(Qt::green));

    // A third peak point: both curves drawn, over one point count.
    Type(C<QLineEdit>("txtNewPeakRPM"), "2000");
    Type(C<QLineEdit>("txtNewPeakTorque"), "0");
    C<QPushButton>("cmdAddPeak")->click();
    EXPECT_EQ(DrawnSets(Chart()), QStringList({"1:3", "2:3"}));
    // The index counts the drawn sets, not the set numbers. Here the second drawn set is number 2,
    // the peak curve; in the temperature test below the same index holds number 3.
    EXPECT_EQ(Chart()->Drawn().sets[1].color, QColor(Qt::red));
}

// The comparison is case-sensitive, so "true" and "TRUE" leave the axes as they are, just like a
// setting that does not exist.
TEST_F(ServoCurveWindow, OnlyTheExactSettingTrueFlipsTheAxes)
{
    const struct {
        // Null stands for no stored setting at all; the loop then deletes the entry, so that the
        // value of an earlier case cannot linger.
        const char *setting;
        bool flipped;
    } cases[] = {{nullptr, false}, {"true", false}, {"TRUE", false}, {"False", false}, {"True", true}};
    for (const auto &c : cases) {
        if (c.setting)
            settings::SaveSetting("Settings", "FlipAxes", c.setting);
        else
            settings::DeleteSetting("Settings", "FlipAxes");
        // Opened anew for each case, after the setting is in place. The picture reference below is
        // taken from this window and is used only until the next round.
        OpenWindow();
        const glintplot::Picture &drawn = Chart()->Drawn();
        if (c.flipped) {
            EXPECT_EQ(drawn.bottomTitle, "Speed (RPM)");
            EXPECT_EQ(drawn.leftTitle, "Torque");
            // Along the left side the torque unit is a text of its own, while along the bottom it
            // is part of the title, as in "Torque (N-m)".
            EXPECT_EQ(drawn.leftUnits.trimmed(), "N-m");
            EXPECT_EQ(drawn.sets[0].points[1], QPointF(2000, 2.5)); // speed along the bottom
        } else {
            EXPECT_EQ(drawn.leftTitle, "Speed") << (c.setting ? c.setting : "none");
            // Unit texts are padded with blanks to ten characters. This line compares the padded
            // text itself; most other checks trim it first.
            EXPECT_EQ(drawn.leftUnits, "RPM       ");
            EXPECT_EQ(drawn.bottomTitle, "Torque (N-m)");
            EXPECT_EQ(drawn.sets[0].points[1], QPointF(2.5, 2000));
        }
    }
}

// Solve interpolates on each curve between the two points around the speed, converts to the
// display unit, and gives zero beyond the last point.
TEST_F(ServoCurveWindow, SolvesBothCurvesAtTheTestSpeedInTheDisplayUnits)
{
    OpenWindow();
    auto *speed = C<QLineEdit>("txtTestSpeed");
    C<QPushButton>("cmdSolve")->click();
    EXPECT_EQ(speed->text(), "0.0"); // empty: its default, and solved at speed 0
    EXPECT_EQ(C<QLabel>("lblContinuousTorqueResult")->text(), "3.0");
    // One oz-in is about 0.00706 N-m, so 9 oz-in come to 0.0636, shown as 0.064. The continuous
    // curve is already in N-m and needs no conversion.
    EXPECT_EQ(C<QLabel>("lblPeakTorqueResult")->text(), "0.064"); // 9 oz-in in N-m

    Type(speed, "1000");
    C<QPushButton>("cmdSolve")->click();
    // 1000 lies halfway between the points 0/3 and 2000/2.5, so the torque is halfway too: 3 -
    // 0.25 = 2.75.
    EXPECT_EQ(C<QLabel>("lblContinuousTorqueResult")->text(), "2.75");
    Type(speed, "5000"); // beyond both curves
    C<QPushButton>("cmdSolve")->click();
    EXPECT_EQ(C<QLabel>("lblContinuousTorqueResult")->text(), "0.0");
    EXPECT_EQ(C<QLabel>("lblPeakTorqueResult")->text(), "0.0");

    // Leaving the box rounds to three significant digits.
    Type(speed, "1234.5");
    // Moving the focus to any other box is what triggers the rounding; the bus voltage plays no
    // part in it.
    C<QLineEdit>("txtBusVoltage")->setFocus();
    EXPECT_EQ(speed->text(), "1230");

    // A lone decimal separator is no speed: refused, nothing solved.
    speed->setText(".");
    // The answer has to be queued before the click, because the message comes up and is answered
    // within it.
    dialogs.QueueAnswer(ui::Answer::OK);
    C<QPushButton>("cmdSolve")->click();
    EXPECT_EQ(dialogs.Shown().back().text, "You must enter a valid number.");
    // This is still the 0.0 from the solve at 5000: a refused speed leaves the earlier results
    // standing.
    EXPECT_EQ(C<QLabel>("lblContinuousTorqueResult")->text(), "0.0");

    // Another display torque unit redraws the chart and clears the test speed and both results.
    Type(speed, "1000");
    // Solved once more so that the box and both results hold text, otherwise finding them empty
    // after the unit change would prove nothing.
    C<QPushButton>("cmdSolve")->click();
    auto *torque = C<QComboBox>("cmbTorqueDisplayUnits");
    // Matched by its beginning, since an entry may carry padding blanks and an exact search for
    // "oz-in" would then find nothing.
    torque->setCurrentIndex(torque->findText("oz-in", Qt::MatchStartsWith));
    EXPECT_EQ(Chart()->Drawn().bottomTitle, "Torque (oz-in)");
    EXPECT_TRUE(speed->text().isEmpty());
    EXPECT_TRUE(C<QLabel>("lblContinuousTorqueResult")->text().isEmpty());
    EXPECT_TRUE(C<QLabel>("lblPeakTorqueResult")->text().isEmpty());
    EXPECT_EQ(C<QLabel>("lblPeakTorqueResultUnits")->text().trimmed(), "oz-in");
}

TEST_F(ServoCurveWindow, CustomModeShowsTheInstructionsInPlaceOfTemperaturesAndComputation)
{
    const char *hidden[] = {"lblAltTemp",           "cmbAltTemp",       "lblAltTempUnits",     "cmbAltTempTorqueUnits",
                            "cmbAltTempSpeedUnits", "lstAltTemp",       "lblAltTempSpeed",     "txtNewAltTempRPM",
                            "lblAltTempSpeedUnits", "lblAltTempTorque", "txtNewAltTempTorque", "lblAltTempTorqueUnits",
                            "cmbAddAltTemp",        "cmdComputeCurve",  "lblBusVoltage",       "txtBusVoltage",
                            "lblSpeedSteps",        "txtSpeedSteps"};
    // Both modes go through the same list of names, so a control hidden in custom mode is also
    // proved to exist and to show in the normal one.
    for (bool custom : {true, false}) {
        OpenWindow(custom);
        for (const char *name : hidden)
            EXPECT_EQ(C<QWidget>(name)->isVisible(), !custom) << name;
        EXPECT_EQ(C<QGroupBox>("fraInstructions")->isVisible(), custom);
        EXPECT_TRUE(C<QPushButton>("cmdCopy")->isVisible()); // developer mode
    }
    // The flag is cleared before the window is opened again. Copy depends on developer mode, not
    // on custom mode: the loop above saw it in both modes.
    Flags().DeveloperMode = false;
    OpenWindow(true);
    EXPECT_FALSE(C<QPushButton>("cmdCopy")->isVisible());
    EXPECT_EQ(C<QLabel>("Label4")->text(),
              "Begin by choosing desired input units.  Starting at 0 speed, input as many torque and speed points as "
              "desired, ending with maximum speed and 0 torque.  ");
}

TEST_F(ServoCurveWindow, TheChartOpensTheLargeWindowOnceWhileItIsOpen)
{
    OpenWindow(true);
    // This handler runs while the large window is open, so its double click is a request made in
    // the middle of the first. If it opened a second window, the count below would be 2.
    dialogs.QueueModal("frmLargeNTCurve", [this](QWidget *) { DoubleClick(Chart()); }); // a second request meanwhile
    DoubleClick(Chart());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].properties.value("logShowPeakPoints"), false);
    EXPECT_EQ(opened[0].properties.value("logShowPeaksFromMech"), false);
    // The custom mode given to the entry window is passed on to the large one, together with the
    // system.
    EXPECT_EQ(opened[0].properties.value("CustomMode"), true);
    EXPECT_EQ(opened[0].systemId, kServo);
    dialogs.QueueModal("frmLargeNTCurve");
    EXPECT_TRUE(window->LargeCurveShow()); // closed again: the next request opens it
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(ServoCurveWindow, AddsAPointInTheUnitsTheListShowsOrSaysWhatIsMissing)
{
    OpenWindow();
    auto *speed = C<QLineEdit>("txtNewPeakRPM");
    auto *torque = C<QLineEdit>("txtNewPeakTorque");
    // Only the torque is filled in, so the first click fails on the missing speed. The next one
    // has both texts, but "-." is no number, and that gets the other message.
    Type(torque, "7");
    dialogs.QueueAnswer(ui::Answer::OK);
    C<QPushButton>("cmdAddPeak")->click();
    EXPECT_EQ(dialogs.Shown().back().text, "You must enter a value for both torque and speed.");
    EXPECT_EQ(dialogs.Shown().back().title, "Invalid data");
    Type(speed, "-.");
    dialogs.QueueAnswer(ui::Answer::OK);
    C<QPushButton>("cmdAddPeak")->click();
    EXPECT_EQ(dialogs.Shown().back().text, "You must enter a valid number.");
    EXPECT_EQ(StoredPoints("PeakCurves", kServo).size(), 2);

    // Only the speed is typed again: the 7 has stayed in its box through both refusals, and the
    // stored row below contains it.
    Type(speed, "1500");
    C<QPushButton>("cmdAddPeak")->click();
    EXPECT_EQ(StoredPoints("PeakCurves", kServo).back(), "1500 RPM/7 oz-in"); // the list's units, not converted
    EXPECT_EQ(Lines(C<QListWidget>("lstPeakCurve")).back(), " 1500.0\t  7.000");
    EXPECT_TRUE(speed->text().isEmpty());
    EXPECT_TRUE(torque->text().isEmpty());
    // After a stored point the focus returns to the speed box, so points can be typed one after
    // another without the mouse.
    EXPECT_EQ(QApplication::focusWidget(), speed);

    // Every key of a number reaches the box, a misplaced minus too: the text is judged as a whole, never
    // silently made another number.
    speed->setText("");
    speed->setCursorPosition(0);
    // Sent as a key event and not with setText, so that it passes whatever filters the box's keys.
    // The second one arrives behind the first, where a number cannot have a minus.
    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    QApplication::sendEvent(speed, &minus);
    EXPECT_EQ(speed->text(), "-");
    QApplication::sendEvent(speed, &minus);
    EXPECT_EQ(speed->text(), "--");
}

TEST_F(ServoCurveWindow, DoubleClickEditsAPointInItsOwnUnitsAndCancelChangesNothing)
{
    OpenWindow();
    auto *list = C<QListWidget>("lstContinuousCurve");
    // The last argument false closes the point dialog with Cancel. The speed in it has been
    // changed by then, so the unchanged row shows that nothing is written before OK.
    QueuePointEdit("2100", QString(), false);
    DoubleClickLine(list, 1);
    EXPECT_EQ(StoredPoints("ContinuousCurves", kServo)[1], "2000 RPM/2.5 N-m");
    QueuePointEdit("2100", "2.25");
    DoubleClickLine(list, 1);
    EXPECT_EQ(StoredPoints("ContinuousCurves", kServo),
              QStringList({"0 RPM/3 N-m", "2100 RPM/2.25 N-m", "4000 RPM/0 N-m"}));
    EXPECT_EQ(Lines(list)[1], " 2100.0\t  2.250");
    // With the axes not flipped, a chart point is torque first and speed second, the reverse of a
    // list line.
    EXPECT_EQ(Chart()->Drawn().sets[0].points[1], QPointF(2.25, 2100)); // redrawn at once
    // The table object is shared, so an edit has to leave it on the index by system, whatever
    // index it used to find its row.
    EXPECT_EQ(Databases().tblContinuousCurves->Index(), "SystemID");
}

TEST_F(ServoCurveWindow, InsertPutsAPointInFrontOfTheSelectedOneAndDeleteTakesItOnce)
{
    OpenWindow();
    auto *list = C<QListWidget>("lstContinuousCurve");
    list->setFocus();
    list->setCurrentRow(1);
    QueuePointEdit("1000", "2.8", false); // Cancel: nothing changes
    KeyUp(list, Qt::Key_Insert);
    // Cancel also leaves its mark in the shared flags, which other code can read after the dialog
    // is gone.
    EXPECT_TRUE(Flags().OperationCancelled);
    EXPECT_EQ(StoredPoints("ContinuousCurves", kServo).size(), 3);
    EXPECT_EQ(Lines(list).size(), 3);

    list->setCurrentRow(1);
    QueuePointEdit("1000", "2.8");
    KeyUp(list, Qt::Key_Insert);
    // The new point is second in stored order, not added at the end, so the rows from the selected
    // one onward have to move behind it.
    EXPECT_EQ(StoredPoints("ContinuousCurves", kServo),
              QStringList({"0 RPM/3 N-m", "1000 RPM/2.8 N-m", "2000 RPM/2.5 N-m", "4000 RPM/0 N-m"}));
    EXPECT_EQ(Lines(list)[1], " 1000.0\t  2.800");
    // The table has four points now while the chart still shows three. Edits and adds redraw at
    // once, so a check of the chart after an insert must not expect the new count.
    EXPECT_EQ(DrawnSets(Chart()), QStringList{"1:3"}); // an insert does not redraw

    // Delete acts on the release; the releases of a key held down are passed over.
    list->setCurrentRow(0);
    KeyUp(list, Qt::Key_Delete, true);
    KeyUp(list, Qt::Key_Delete, true);
    EXPECT_EQ(StoredPoints("ContinuousCurves", kServo).size(), 4);
    KeyUp(list, Qt::Key_Delete);
    EXPECT_EQ(StoredPoints("ContinuousCurves", kServo).front(), "1000 RPM/2.8 N-m");
    EXPECT_EQ(Lines(list).size(), 3);
    KeyUp(list, Qt::Key_Delete); // no selection after the rebuild: nothing more
    EXPECT_EQ(StoredPoints("ContinuousCurves", kServo).size(), 3);
}

TEST_F(ServoCurveWindow, OneLineOfThePeakAndContinuousListsIsSelectedAtATime)
{
    OpenWindow();
    auto *peak = C<QListWidget>("lstPeakCurve");
    auto *continuous = C<QListWidget>("lstContinuousCurve");
    peak->setFocus();
    peak->setCurrentRow(0);
    // The focus has to move really from one list to the other here, as the selection is cleared by
    // the change of focus and not by choosing a line.
    continuous->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(peak->selectedItems().isEmpty());
    continuous->setCurrentRow(1);
    C<QLineEdit>("txtNewContinuousRPM")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(continuous->selectedItems().isEmpty());
}

TEST_F(ServoCurveWindow, ComputeAsksChecksItsInputsAndKeepsTheCurveWhenItCannotCompute)
{
    OpenWindow();
    const QStringList before = StoredPoints("PeakCurves", kServo);
    // The texts are set directly, so entries such as "-" or "." get into the boxes without passing
    // through the keyboard.
    auto compute = [this](const char *voltage, const char *step) {
        C<QLineEdit>("txtBusVoltage")->setText(QString::fromLatin1(voltage));
        C<QLineEdit>("txtSpeedSteps")->setText(QString::fromLatin1(step));
        C<QPushButton>("cmdComputeCurve")->click();
    };
    // No and Cancel count the same: neither may touch the curve. The stored rows are compared
    // after the invalid inputs further down, which covers both groups.
    for (ui::Answer answer : {ui::Answer::No, ui::Answer::Cancel}) {
        dialogs.QueueAnswer(answer);
        compute("320", "500");
    }
    EXPECT_EQ(dialogs.Shown().back().text,
              "Are you sure you want to compute this curve?\r\nDoing so will eliminate the current peak curve points, "
              "and cannot be undone.");
    EXPECT_EQ(dialogs.Shown().back().title, "Confirm compute");
    EXPECT_EQ(dialogs.Shown().back().buttons, ui::Buttons::YesNoCancel);
    // Inputs that cannot compute are named at once: the user is not first asked to give up the curve.
    for (const auto &[voltage, step] : {std::pair{"", "500"}, std::pair{"320", ""}, std::pair{"-", "500"},
                                        std::pair{"320", "."}, std::pair{"320", "0"}, std::pair{"320", "-500"}}) {
        // Exactly one more dialog may appear. A confirm question shown before the refusal would
        // make it two and fail the count.
        const std::size_t shownBefore = dialogs.Shown().size();
        dialogs.QueueAnswer(ui::Answer::OK);
        compute(voltage, step);
        ASSERT_EQ(dialogs.Shown().size(), shownBefore + 1) << voltage << "/" << step;
        EXPECT_EQ(dialogs.Shown().back().text,
                  "You must input a Bus Voltage and Speed Steps factor before a curve can be computed.")
            << voltage << "/" << step;
        EXPECT_EQ(dialogs.Shown().back().title, "Invalid data");
    }
    EXPECT_EQ(StoredPoints("PeakCurves", kServo), before);

    // A step too small for a chart (3000 RPM in steps of 20) is refused after the question, by the window.
    dialogs.QueueAnswer(ui::Answer::Yes);
    // The two answers are used in this order: Yes for the confirm question, then OK for the
    // refusal. 3000 RPM in steps of 20 would make 150 steps.
    dialogs.QueueAnswer(ui::Answer::OK);
    compute("320", "20");
    EXPECT_EQ(dialogs.Shown().back().text, texts::LoadLanguageString(2689));
    EXPECT_EQ(dialogs.Shown().back().title, texts::LoadLanguageString(2566));
    EXPECT_EQ(dialogs.Shown().back().icon, ui::Icon::Exclamation);
    EXPECT_EQ(StoredPoints("PeakCurves", kServo), before);

    // A system whose drive is gone keeps its curve, and the user is told, also before any question.
    Databases().dbSystems->Execute("DELETE FROM Amps");
    const std::size_t shownBefore = dialogs.Shown().size();
    dialogs.QueueAnswer(ui::Answer::OK);
    compute("320", "500");
    ASSERT_EQ(dialogs.Shown().size(), shownBefore + 1);
    EXPECT_TRUE(dialogs.Shown().back().text.contains("missing from the catalog"));
    EXPECT_EQ(StoredPoints("PeakCurves", kServo), before);
}

// The first step already passes the top speed, so it is cut to 3000. The curve then has its start,
// the point at 3000 and a closing point at 3000 with zero torque: three points, just enough to be
// drawn.
TEST_F(ServoCurveWindow, AComputedPeakCurveReplacesTheStoredOneAndIsDrawn)
{
    OpenWindow();
    dialogs.QueueAnswer(ui::Answer::Yes);
    C<QLineEdit>("txtBusVoltage")->setText("320");
    C<QLineEdit>("txtSpeedSteps")->setText("5000"); // beyond the motor's 3000 RPM
    C<QPushButton>("cmdComputeCurve")->click();
    // Read with plain SQL to see the units as stored, padded to ten characters; StoredPoints gives
    // them without the blanks.
    const QStringList rows = Column(
        QStringLiteral("SELECT printf('%g|%s|%s', sngSpeed, sngSpeedUnits, sngTorqueUnits) AS r FROM PeakCurves "
                       "WHERE SystemID = %1 ORDER BY PointID")
            .arg(kServo),
        "r");
    EXPECT_EQ(rows,
              QStringList({"0|RPM       |N-m       ", "3000|RPM       |N-m       ", "3000|RPM       |N-m       "}));
    EXPECT_EQ(StoredPoints("PeakCurves", kServo).back(), "3000 RPM/0 N-m");
    EXPECT_EQ(Lines(C<QListWidget>("lstPeakCurve")).size(), 3);
    EXPECT_EQ(DrawnSets(Chart()), QStringList({"1:3", "2:3"}));
}

TEST_F(ServoCurveWindow, TheTemperatureChooserListsTheStoredTemperaturesAndChoosesNone)
{
    // 60 is stored before 40, so the order 40, 60 in the chooser comes from sorting and not from
    // the order of the rows.
    const QVariantMap at40{{"AltTemp", 40}}, at60{{"AltTemp", 60}};
    StorePoint("AltTempCurves", kServo, 0, 2.5, "RPM", "N-m", at60);
    StorePoint("AltTempCurves", kServo, 0, 2.8, "RPM", "N-m", at40);
    // The odd units stand in the middle row on purpose: the unit lists follow the last row, and
    // the line still shows 1500 and 2.00 as stored, without conversion.
    StorePoint("AltTempCurves", kServo, 1500, 2, "rev/s", "oz-in", at60);
    StorePoint("AltTempCurves", kServo, 3000, 0, "RPM", "N-m", at60);
    OpenWindow();
    auto *chooser = C<QComboBox>("cmbAltTemp");
    QStringList lines;
    for (int i = 0; i < chooser->count(); ++i)
        lines << chooser->itemText(i);
    EXPECT_EQ(lines, QStringList({"<NONE>", "40", "60"}));
    EXPECT_EQ(window->AltTemp(), "<NONE>");
    EXPECT_EQ(C<QListWidget>("lstAltTemp")->count(), 0);
    EXPECT_EQ(DrawnSets(Chart()), QStringList{"1:3"});

    // Picking 60: its points, the last row's units, and the green curve.
    chooser->setCurrentIndex(2);
    // Setting the index from code does not emit activated, which Qt sends only for a choice by the
    // user, so the test sends it itself.
    emit chooser->activated(2);
    EXPECT_EQ(Lines(C<QListWidget>("lstAltTemp")),
              QStringList({"    0.0\t   2.50", " 1500.0\t   2.00", " 3000.0\t   0.00"}));
    EXPECT_EQ(C<QComboBox>("cmbAltTempSpeedUnits")->currentText().trimmed(), "RPM");
    EXPECT_EQ(DrawnSets(Chart()), QStringList({"1:3", "3:3"}));
    EXPECT_EQ(Chart()->Drawn().sets[1].color, QColor(Qt::green));
}

// The typed temperature is taken over when the chooser loses the focus, and it is judged only when
// a point is added. Each refused text thus reaches AltTemp unchanged, and the refusal comes from
// the Add button.
TEST_F(ServoCurveWindow, PointsOfANewTemperatureAreStoredAtItAndNeedANumericTemperature)
{
    OpenWindow();
    auto *chooser = C<QComboBox>("cmbAltTemp");
    auto *speed = C<QLineEdit>("txtNewAltTempRPM");
    auto *torque = C<QLineEdit>("txtNewAltTempTorque");
    Type(speed, "0");
    Type(torque, "2.5");
    // 40.5 is refused like the plain words: a temperature with a fraction does not count as valid
    // here.
    for (const char *temperature : {"<NONE>", "abc", "40.5"}) {
        chooser->setFocus();
        chooser->setEditText(QString::fromLatin1(temperature));
        speed->setFocus(); // leaving the chooser takes the typed text
        EXPECT_EQ(window->AltTemp(), QString::fromLatin1(temperature));
        dialogs.QueueAnswer(ui::Answer::OK);
        C<QPushButton>("cmbAddAltTemp")->click();
        EXPECT_EQ(dialogs.Shown().back().title, "Invalid temperature") << temperature;
        EXPECT_EQ(dialogs.Shown().back().text,
                  "A valid numeric temperature must be input before adding points to the alternate temperature curve.");
    }
    EXPECT_EQ(Count("SELECT Count(*) FROM AltTempCurves"), 0);

    chooser->setFocus();
    chooser->setEditText(" 80 ");
    speed->setFocus();
    // The blanks around the text are dropped when it is taken over, so the row is stored under 80
    // and found under it again.
    EXPECT_EQ(window->AltTemp(), "80");
    Type(speed, "0");
    Type(torque, "2.5");
    C<QPushButton>("cmbAddAltTemp")->click();
    EXPECT_EQ(StoredPoints("AltTempCurves", kServo, "AND AltTemp = 80"), QStringList{"0 RPM/2.5 N-m"});
    EXPECT_EQ(Lines(C<QListWidget>("lstAltTemp")), QStringList{"    0.0\t   2.50"});
    EXPECT_EQ(chooser->findText("80"), -1); // a line of the chooser only at the next opening
    EXPECT_EQ(QApplication::focusWidget(), speed);

    // These boxes are never negative: a minus reaches the box, which refuses it when left.
    speed->setText("");
    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    QApplication::sendEvent(speed, &minus);
    EXPECT_EQ(speed->text(), "-");
    keyfilters::KeyFilterKind kind{};
    ASSERT_TRUE(HasKeyFilter(speed, &kind));
    EXPECT_EQ(kind, keyfilters::KeyFilterKind::PositiveNumber);
    speed->setText("");

    // Missing data has its own message.
    Type(torque, "1");
    dialogs.QueueAnswer(ui::Answer::OK);
    C<QPushButton>("cmbAddAltTemp")->click();
    EXPECT_EQ(dialogs.Shown().back().title, "Missing data");

    // Opening again reads the temperatures from the table. The earlier chooser pointer went with
    // the old window, which is why the control is looked up anew.
    OpenWindow();
    EXPECT_NE(C<QComboBox>("cmbAltTemp")->findText("80"), -1);
}

TEST_F(ServoCurveWindow, AnAlternateTemperatureInsertLeavesTheOtherTemperaturesAlone)
{
    const QVariantMap at40{{"AltTemp", 40}}, at60{{"AltTemp", 60}};
    StorePoint("AltTempCurves", kServo, 0, 3, "RPM", "N-m", at40);
    StorePoint("AltTempCurves", kServo, 0, 2, "RPM", "N-m", at60);
    StorePoint("AltTempCurves", kServo, 1000, 2.5, "RPM", "N-m", at40);
    StorePoint("AltTempCurves", kServo, 2000, 0, "RPM", "N-m", at40);
    StorePoint("AltTempCurves", kServo, 1000, 1, "RPM", "N-m", at60);
    OpenWindow();
    auto *chooser = C<QComboBox>("cmbAltTemp");
    chooser->setCurrentIndex(1);
    emit chooser->activated(1);
    auto *list = C<QListWidget>("lstAltTemp");
    list->setFocus();
    list->setCurrentRow(1);
    QueuePointEdit("500", "2.75");
    KeyUp(list, Qt::Key_Insert);
    EXPECT_EQ(StoredPoints("AltTempCurves", kServo, "AND AltTemp = 40"),
              QStringList({"0 RPM/3 N-m", "500 RPM/2.75 N-m", "1000 RPM/2.5 N-m", "2000 RPM/0 N-m"}));
    EXPECT_EQ(StoredPoints("AltTempCurves", kServo, "AND AltTemp = 60"),
              QStringList({"0 RPM/2 N-m", "1000 RPM/1 N-m"}));
    EXPECT_EQ(Lines(list).size(), 4);
}

TEST_F(ServoCurveWindow, CopyAppendsTheChosenSystemsCurvesAndRefreshesTheLists)
{
    // System 8 has the type of the picked system and system 9 another, so only the first may be
    // offered. The type holds an apostrophe, which would end an SQL text early if it were put
    // there undoubled.
    Add("Systems", {{"SystemID", 8}, {"SystemName", "VD-G2 / BLM-60"}, {"SystemType", "G's 230V"}});
    Add("Systems", {{"SystemID", 9}, {"SystemName", "Other type"}, {"SystemType", "K 400V"}});
    StorePoint("ContinuousCurves", 8, 0, 6, "RPM", "lb-in");
    StorePoint("PeakCurves", 8, 0, 12);
    OpenWindow();
    QStringList offered;
    dialogs.QueueModal("frmCopyCurve", [&](QWidget *dialog) {
        auto *systems = dialog->findChild<QListWidget *>("lstSystems");
        offered = Lines(systems);
        // The dialog's button has the same name as the one in the window, so it is searched for
        // under the dialog.
        dialog->findChild<QPushButton *>("cmdCopy")->click(); // nothing chosen: nothing, and it stays open
        EXPECT_TRUE(dialog->isVisible());
        systems->setCurrentRow(1);
        dialog->findChild<QPushButton *>("cmdCopy")->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    C<QPushButton>("cmdCopy")->click();
    EXPECT_EQ(offered, QStringList({"VD-G1 / BLM-40", "VD-G2 / BLM-60"})); // the type's systems, own one included
    // The copied point goes behind the existing ones and keeps its own unit, lb-in, although the
    // rows before it are in N-m.
    EXPECT_EQ(StoredPoints("ContinuousCurves", kServo).back(), "0 RPM/6 lb-in");
    EXPECT_EQ(StoredPoints("PeakCurves", kServo).back(), "0 RPM/12 N-m");
    EXPECT_EQ(Lines(C<QListWidget>("lstContinuousCurve")).size(), 4);
    EXPECT_EQ(Lines(C<QListWidget>("lstPeakCurve")).size(), 3);
    // The peak curve has only three points but is drawn with four: all drawn sets share one point
    // count, that of the longest curve.
    EXPECT_EQ(DrawnSets(Chart()), QStringList({"1:4", "2:4"}));
}

// A system's name that begins from right to left and holds digits and Latin reads in the list of systems to copy
// from, which lays its rows out from left to right, in its own order, as in a label.
TEST_F(ServoCurveWindow, TheSystemsToCopyFromReadInTheirOwnOrder)
{
    // The first letter is Hebrew, so the name by itself runs from right to left, while the list is
    // laid out from left to right. Digits and Latin in between make a wrong base direction visible
    // as a changed order.
    const QString name = QString::fromUtf8("\u05e6\u05d9\u05e8 12 Axis \u05e8\u05d0\u05e9\u05d9 B");
    Add("Systems", {{"SystemID", 8}, {"SystemName", name}, {"SystemType", "G's 230V"}});
    OpenWindow();
    QString shown;
    dialogs.QueueModal("frmCopyCurve", [&](QWidget *dialog) {
        auto *systems = dialog->findChild<QListWidget *>("lstSystems");
        // The row is found by the system number it carries as data. If there were none, the text
        // would stay empty and the comparison at the end would fail.
        for (int i = 0; i < systems->count(); ++i)
            if (systems->item(i)->data(Qt::UserRole).toInt() == 8)
                shown = testsupport::ShownFromTheLeft(systems->item(i)->text(), systems->layoutDirection());
        dialog->findChild<QPushButton *>("cmdCancel")->click();
    });
    C<QPushButton>("cmdCopy")->click();
    EXPECT_EQ(shown, testsupport::ShownFromTheLeft(name));
}

// A system's own curves copied onto it would only double them: refused with a message, and the dialog
// stays for another choice.
TEST_F(ServoCurveWindow, CopyOntoTheSameSystemIsRefused)
{
    // A second system of the same type gives the dialog another line to choose, so staying open
    // has a point.
    Add("Systems", {{"SystemID", 8}, {"SystemName", "VD-G2 / BLM-60"}, {"SystemType", "G's 230V"}});
    OpenWindow();
    const QStringList continuous = StoredPoints("ContinuousCurves", kServo);
    const QStringList peak = StoredPoints("PeakCurves", kServo);
    dialogs.QueueModal("frmCopyCurve", [&](QWidget *dialog) {
        dialog->findChild<QListWidget *>("lstSystems")->setCurrentRow(0); // the window's own system
        // Queued inside the handler, since the refusal comes up while the copy dialog is still
        // open.
        dialogs.QueueAnswer(ui::Answer::OK);
        dialog->findChild<QPushButton *>("cmdCopy")->click();
        EXPECT_TRUE(dialog->isVisible());
        // The refusal leaves the dialog open, so the handler has to close it itself.
        dialog->findChild<QPushButton *>("cmdCancel")->click();
    });
    C<QPushButton>("cmdCopy")->click();
    EXPECT_EQ(dialogs.Shown().back().text, "A system's curves cannot be copied onto the same system. Choose another "
                                           "system to copy from.");
    EXPECT_EQ(StoredPoints("ContinuousCurves", kServo), continuous);
    EXPECT_EQ(StoredPoints("PeakCurves", kServo), peak);
}

// An Add that fails because another program holds the catalog is reported once, and the list keeps
// showing the stored points; once the catalog is free again, the same Add stores the point.
TEST_F(ServoCurveWindow, AFailedAddIsReportedOnceAndTheListKeepsItsPoints)
{
    fixtures::EngineFaults faults; // a busy file is answered at once
    // The catalog is opened again with the faults in place and the system picked anew, before the
    // window is built on it.
    database::DatabasesOpen();
    Pick(kServo, "VD-G1 / BLM-40");
    OpenWindow();
    auto *list = C<QListWidget>("lstPeakCurve");
    const QStringList before = Lines(list);
    Type(C<QLineEdit>("txtNewPeakRPM"), "1500");
    Type(C<QLineEdit>("txtNewPeakTorque"), "7");
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    {
        // Another program has changed the catalog and holds it now: the list cannot be read again either.
        dao::Database::Open(database::SystemsPath())->Execute("UPDATE System SET DataVersion = DataVersion");
        // The lock lasts until the end of this block, so the click inside meets a held file and
        // the one after the block a free one.
        fixtures::LockHolder other(database::SystemsPath(), fixtures::LockHolder::Kind::Exclusive);
        C<QPushButton>("cmdAddPeak")->click();
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].number, 3260);
    EXPECT_EQ(Lines(list), before);

    // Nothing is typed again: the failed Add has left both boxes filled, so a second click is
    // enough to store the point.
    C<QPushButton>("cmdAddPeak")->click();
    EXPECT_EQ(Lines(list).size(), before.size() + 1);
}

TEST_F(ServoCurveWindow, TheCatalogOpenerShowsItModalWithTheCustomMode)
{
    // The opener makes its own window; the fixture's stays empty here, and the parameter hides it
    // by name.
    dialogs.QueueModal("frmSpeedTorqueEntry", [](QWidget *window) {
        EXPECT_TRUE(window->property("CustomMode").toBool());
        EXPECT_EQ(window->findChild<QLabel *>("lblDriveName")->text(), "VD-G1 / BLM-40");
        // isVisibleTo asks whether the group would show along with its window, so the check does
        // not depend on the window being on the screen at that moment.
        EXPECT_TRUE(window->findChild<QGroupBox *>("fraInstructions")->isVisibleTo(window));
    });
    catalog_lookups::CurveEntryShow(QStringLiteral("frmSpeedTorqueEntry"), {kServo, "VD-G1 / BLM-40", true});
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(ServoCurveWindow, EscapeLeavesTheWindow)
{
    OpenWindow();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the window itself and not to a control in it, so no box or list can take it
    // first.
    QApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isVisible());
}

} // namespace

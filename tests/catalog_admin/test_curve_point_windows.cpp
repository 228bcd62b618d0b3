// The point edit dialog, the linear speed-force and step speed-torque windows through their controls, and
// the small chart as the curve plotters address it.
#include "foundation/errors/AppError.h"
#include "platform/windows/ui/TitleBar.h"
#include "common/windows/FormCenter.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/TagValue.h"
#include "catalog_lookups/windows/CurveGraph.h"
#include "catalog_admin/curves/CurvePoints.h"
#include "catalog_admin/windows/curves/PointList.h"
#include "catalog_admin/windows/curves/SmallChart.h"
#include "catalog_admin/windows/curves/frmEditSpeedTorquePoint.h"
#include "catalog_admin/windows/curves/frmSpeedForceEntry.h"
#include "catalog_admin/windows/curves/frmStepSpeedTorqueEntry.h"
#include "CurveWindowFixture.h"

using namespace catalog_test;

namespace {

// --- the point edit dialog ------------------------------------------------------------------------------

class PointEditDialog : public CurveWindowTest {
protected:
    // Opens the dialog on the row of `speed` in `table`, as the point lists do.
    std::unique_ptr<catalog_admin::frmEditSpeedTorquePoint> OpenOn(const char *table, double speed,
                                                                   const QString &curve)
    {
        // The name picks one of the four shared tables. The dialog saves through this same shared
        // recordset, so the row made current here is the row a later click on cmdSave changes.
        dao::Recordset &rs = catalog_admin::SharedTable(catalog_admin::CurveOfName(curve));
        rs.SetIndex("PointID");
        // Seek compares with the current index, so PointID has to be chosen first. PointIdOf looks
        // the row up by kServo and speed, which means a test must store its point before it opens
        // the dialog.
        rs.Seek("=", {PointIdOf(table, kServo, speed)});
        auto dialog = std::make_unique<catalog_admin::frmEditSpeedTorquePoint>();
        dialog->setStrCurve(curve);
        dialog->Load();
        // The curve name is set before Load, and the row's values go into the boxes after it. A
        // failed binding is only recorded here, so the test goes on with whatever the boxes hold.
        EXPECT_TRUE(binding::RecordToForm(rs, dialog.get()));
        dialog->show();
        dialog->activateWindow();
        // Activation and focus arrive as events. Without this pass a test that asks for the focus
        // widget right after opening could still see none.
        QApplication::processEvents();
        return dialog;
    }
    // findChild gives null for a name that no line edit carries, and the tests use the result
    // without asking, so renaming a box in the dialog breaks them here.
    static QLineEdit *Box(QWidget *dialog, const char *name) { return dialog->findChild<QLineEdit *>(name); }
};

TEST_F(PointEditDialog, ShowsThePointInItsOwnUnitsAndSavesWhatWasTyped)
{
    // The torque is stored in oz-in because StorePoint falls back to RPM and N-m. A label reading
    // oz-in can therefore only come from the row.
    StorePoint("PeakCurves", kServo, 3000, 1.25, "RPM", "oz-in");
    auto dialog = OpenOn("PeakCurves", 3000, "Peak");
    EXPECT_EQ(dialog->windowTitle(), "Edit speed torque point");
    // Its size is fixed, yet wide enough for a window manager to show the title whole.
    EXPECT_EQ(dialog->minimumWidth(), dialog->maximumWidth());
    EXPECT_GE(dialog->width(), ui::TitleBarWidth(dialog.get()));
    EXPECT_EQ(Box(dialog.get(), "txtSpeed")->text(), "3000.0");
    EXPECT_EQ(Box(dialog.get(), "txtTorque")->text(), "1.25");
    EXPECT_EQ(dialog->findChild<QLabel *>("lblTorqueUnits")->text().trimmed(), "oz-in");
    // The dialog opens with the cursor in the torque box, not in the speed box.
    EXPECT_EQ(QApplication::focusWidget(), Box(dialog.get(), "txtTorque"));

    // Leaving a box shows it by "0.0##"; a lone sign or separator is emptied.
    const struct {
        // The picture keeps at least one decimal and at most three: 3 gains a zero and becomes
        // 3.0, while 0.12345 is cut to 0.123. The last three texts hold no digit and end up empty.
        const char *typed;
        const char *shown;
    } cases[] = {{"3", "3.0"}, {"0.12345", "0.123"}, {"-", ""}, {".", ""}, {"-.", ""}};
    for (const auto &c : cases) {
        // The text is put in while the speed box has the focus, and moving the focus to the torque
        // box is what makes the dialog rewrite it. Each round ends in the torque box, so the next
        // one enters the speed box afresh.
        Box(dialog.get(), "txtSpeed")->setFocus();
        Box(dialog.get(), "txtSpeed")->setText(QString::fromLatin1(c.typed));
        Box(dialog.get(), "txtTorque")->setFocus();
        EXPECT_EQ(Box(dialog.get(), "txtSpeed")->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // An emptied speed keeps the stored one; the torque is saved in the row's units.
    Box(dialog.get(), "txtTorque")->setText("1.5");
    // The flag is shared state, so it is put to a known value first. The check after the click
    // then shows that saving does not raise it.
    Flags().OperationCancelled = false;
    dialog->findChild<QPushButton *>("cmdSave")->click();
    // The last case, "-.", left the speed box empty, so the 3000 in this row can only be the speed
    // stored before.
    EXPECT_EQ(StoredPoints("PeakCurves", kServo), QStringList{"3000 RPM/1.5 oz-in"});
    EXPECT_FALSE(Flags().OperationCancelled);
}

// The box may show fewer digits than typed, never a non-zero number as 0; what is stored is what was typed.
TEST_F(PointEditDialog, SavesTheNumberTypedNotTheOneShown)
{
    // Three decimals turn 0.846876 into 0.847. The same rounding would turn 0.0000474 into 0.000,
    // so the box changes to the exponent form 4.74E-05 instead. In both cases the stored column
    // keeps every digit that was typed.
    const struct {
        double speed;
        const char *typed;
        const char *shown;
        const char *stored;
    } cases[] = {{3000, "0.846876", "0.847", "3000 RPM/0.846876 N-m"},
                 {4000, "0.0000474", "4.74E-05", "4000 RPM/4.74e-05 N-m"}};
    for (const auto &c : cases) {
        StorePoint("PeakCurves", kServo, c.speed, 1.25);
        auto dialog = OpenOn("PeakCurves", c.speed, "Peak");
        QLineEdit *torque = Box(dialog.get(), "txtTorque");
        torque->setFocus();
        // With the old 1.25 selected, the first key replaces it. Otherwise the typed digits would
        // be added to the old number.
        torque->selectAll();
        KeyPresses(torque, QString::fromLatin1(c.typed)); // through the box's key filter, as typed
        // Leaving the box before the save is the point of the test: by then the box shows the
        // short form, and a save that read the visible text would store 0.847.
        Box(dialog.get(), "txtSpeed")->setFocus();
        EXPECT_EQ(torque->text(), QString::fromLatin1(c.shown)) << c.typed;
        dialog->findChild<QPushButton *>("cmdSave")->click();
        // The first round's row at 3000 is still in the table during the second round, so the
        // query is narrowed to the speed of the current case.
        EXPECT_EQ(StoredPoints("PeakCurves", kServo, QStringLiteral("AND sngSpeed = %1").arg(c.speed)),
                  QStringList{QString::fromLatin1(c.stored)})
            << c.typed;
    }
}

TEST_F(PointEditDialog, EscapeCancelsAndWritesNothing)
{
    StorePoint("ContinuousCurves", kServo, 3000, 1.25);
    auto dialog = OpenOn("ContinuousCurves", 3000, "Continuous");
    // This value is entered but not saved. If Escape wrote anything, the row would read 9 instead
    // of 1.25.
    Box(dialog.get(), "txtTorque")->setText("9");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the box, not to the dialog, as it would while someone is typing, so the
    // dialog has to react to a key pressed inside a child. sendEvent delivers at once and does not
    // take the event over, so a local object will do.
    QApplication::sendEvent(Box(dialog.get(), "txtTorque"), &escape);
    EXPECT_FALSE(dialog->isVisible());
    // A hidden dialog looks the same after a save and after a cancel. This flag is what tells the
    // two apart.
    EXPECT_TRUE(Flags().OperationCancelled);
    EXPECT_EQ(StoredPoints("ContinuousCurves", kServo), QStringList{"3000 RPM/1.25 N-m"});
}

TEST_F(PointEditDialog, TheCurveNameChoosesTheTableSaveWrites)
{
    // The dialog writes the current row of the recordset its curve name names, whatever opened it.
    const struct {
        // Names are matched exactly and the rest falls to the peak table, which is why "peak" and
        // the empty name are listed next to "Peak".
        const char *curve;
        const char *table;
    } cases[] = {{"Peak", "PeakCurves"},
                 {"peak", "PeakCurves"},
                 {"", "PeakCurves"},
                 {"Step", "StepCurves"},
                 {"Continuous", "ContinuousCurves"},
                 {"AltTemp", "AltTempCurves"}};
    for (const auto &c : cases) {
        // The first three cases all write PeakCurves. Without emptying the tables, the second
        // round would find the first round's 1000 RPM row beside its own and the stored list would
        // have two entries.
        for (const char *table : {"PeakCurves", "StepCurves", "ContinuousCurves", "AltTempCurves"})
            Databases().dbSystems->Execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        StorePoint(c.table, kServo, 1000, 2);
        auto dialog = OpenOn(c.table, 1000, QString::fromLatin1(c.curve));
        Box(dialog.get(), "txtTorque")->setText("4");
        dialog->findChild<QPushButton *>("cmdSave")->click();
        EXPECT_EQ(StoredPoints(c.table, kServo), QStringList{"1000 RPM/4 N-m"}) << c.curve;
    }
}

// --- the linear speed-force window ------------------------------------------------------------------------

class LinearCurveWindow : public CurveWindowTest {
protected:
    void SetUp() override
    {
        // The continuous curve has three points, falling from 250 N at rest to nothing at 3 m/s.
        // The peak curve has a single point, so a test that needs a value between peak points has
        // to add a second one.
        Pick(kLinear, "LM-200 linear");
        StorePoint("ContinuousCurves", kLinear, 0, 250, "m/s", "N");
        StorePoint("ContinuousCurves", kLinear, 1.5, 200, "m/s", "N");
        StorePoint("ContinuousCurves", kLinear, 3, 0, "m/s", "N");
        StorePoint("PeakCurves", kLinear, 0, 600, "m/s", "N");
    }
};

TEST_F(LinearCurveWindow, ListsSpeedsToTwoDecimalsInDeveloperModeAndNeverFlips)
{
    // This is the exact text that asks for flipped axes. The checks below still expect speed on
    // the left axis and force along the bottom, so this window must ignore the setting.
    settings::SaveSetting("Settings", "FlipAxes", "True");
    auto window = Open<catalog_admin::frmSpeedForceEntry>();
    auto *list = Control<QListWidget>(window.get(), "lstContinuousCurve");
    // Developer mode is still on at this point, so the speed is written as 1.50 and padded to
    // seven characters. The second window, opened with the mode off, shows the same point as 1.5.
    EXPECT_EQ(Lines(list)[1], "   1.50\t 200.00");
    EXPECT_EQ(Control<QComboBox>(window.get(), "cmbContinuousSpeedUnits")->currentText().trimmed(), "m/s");
    auto *display = Control<QComboBox>(window.get(), "cmbSpeedDisplayUnits");
    // The unit is chosen explicitly, so the titles and the plotted numbers do not hang on a
    // default. The match is on the start of the text because the entries may carry padding blanks.
    display->setCurrentIndex(display->findText("m/s", Qt::MatchStartsWith));
    // This is a reference into the chart of the first window. It must not be used after window is
    // assigned again below, since that destroys the chart it points into.
    const glintplot::Picture &drawn = window->SmallChart()->Drawn();
    EXPECT_EQ(drawn.leftTitle, "Speed (m/s)");
    EXPECT_EQ(drawn.bottomTitle, "Force (N)");
    EXPECT_EQ(DrawnSets(window->SmallChart()), QStringList{"1:3"});
    // The chart point holds the force first and the speed second, the reverse of the list line.
    // The peak curve with its one point adds no set of its own.
    EXPECT_EQ(drawn.sets[0].points[1], QPointF(200, 1.5));

    Flags().DeveloperMode = false;
    window = Open<catalog_admin::frmSpeedForceEntry>();
    EXPECT_EQ(Lines(Control<QListWidget>(window.get(), "lstContinuousCurve"))[1], "    1.5\t 200.00");
}

TEST_F(LinearCurveWindow, AddsInTheListsUnitsWithoutMovingTheFocusAndSolvesInTheDisplayUnits)
{
    auto window = Open<catalog_admin::frmSpeedForceEntry>();
    auto *speed = Control<QLineEdit>(window.get(), "txtNewPeakRPM");
    auto *force = Control<QLineEdit>(window.get(), "txtNewPeakForce");
    Type(force, "300");
    // The message comes up inside the click, so its answer has to be queued before the button is
    // pressed.
    dialogs.QueueAnswer(ui::Answer::OK);
    Control<QPushButton>(window.get(), "cmdAddPeak")->click();
    EXPECT_EQ(dialogs.Shown().back().text, "You must enter a value for both force and speed.");
    EXPECT_EQ(dialogs.Shown().back().title, "Invalid data");
    EXPECT_EQ(QApplication::focusWidget(), force);

    // Only the speed is typed now. The refused attempt left 300 in the force box, and the stored
    // point below shows that it was used.
    Type(speed, "2");
    Control<QPushButton>(window.get(), "cmdAddPeak")->click();
    EXPECT_EQ(StoredPoints("PeakCurves", kLinear).back(), "2 m/s/300 N");
    EXPECT_TRUE(speed->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), speed); // where the typing was: not moved

    auto *display = Control<QComboBox>(window.get(), "cmbSpeedDisplayUnits");
    // The test speed is read in the display units, so these are set to the units of the stored
    // points before 0.75 is entered.
    display->setCurrentIndex(display->findText("m/s", Qt::MatchStartsWith));
    Type(Control<QLineEdit>(window.get(), "txtTestSpeed"), "0.75");
    Control<QPushButton>(window.get(), "cmdSolve")->click();
    // 0.75 m/s lies halfway between the points at 0 and 1.5 m/s, so the force is halfway between
    // 250 N and 200 N. The peak value is 600 - 300 * 0.75 / 2 = 487.5, which relies on the point
    // added above.
    EXPECT_EQ(Control<QLabel>(window.get(), "lblContinuousForceResult")->text(), "225.0");
    EXPECT_EQ(Control<QLabel>(window.get(), "lblPeakForceResult")->text(),
              "487.5"); // between 600 N at 0 and 300 N at 2 m/s
    EXPECT_EQ(Control<QLabel>(window.get(), "lblPeakForceResultUnits")->text().trimmed(), "N");
}

TEST_F(LinearCurveWindow, BesideTheBrowserItKeepsWorkingOnItsOwnSystem)
{
    auto window = Open<catalog_admin::frmSpeedForceEntry>();
    Add("Systems", {{"SystemID", 12}, {"SystemName", "Another picked"}});
    // From here the current row of tblSystems is system 12, while the window was opened on
    // kLinear. A window that asked for the current system at each click would store the next point
    // under 12.
    Pick(12, "Another picked"); // the browser's next pick, while the window stays open
    Type(Control<QLineEdit>(window.get(), "txtNewContinuousRPM"), "4");
    Type(Control<QLineEdit>(window.get(), "txtNewContinuousForce"), "0");
    Control<QPushButton>(window.get(), "cmdAddContinuous")->click();
    // The unit m/s was not chosen in this test. It comes from the points the window already lists.
    EXPECT_EQ(StoredPoints("ContinuousCurves", kLinear).back(), "4 m/s/0 N");
    EXPECT_TRUE(StoredPoints("ContinuousCurves", 12).isEmpty());
    EXPECT_EQ(Lines(Control<QListWidget>(window.get(), "lstContinuousCurve")).size(), 4);

    // The large window shows this window's system, and the browser's pick comes back afterwards.
    dialogs.QueueModal("frmLargeNFCurve");
    DoubleClick(window->SmallChart());
    // The test must stop here if no window was opened, because the next lines read the first
    // entry.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].systemId, kLinear);
    EXPECT_EQ(opened[0].properties.value("logShowPeakPoints"), false);
    // Two things tell which system is current: CurrentSystemID and the current row of tblSystems.
    // The large window is opened with kLinear, and afterwards both must be as they were, the first
    // on kDecoySystem and the second on 12.
    EXPECT_EQ(Current().CurrentSystemID, kDecoySystem);
    EXPECT_EQ(At(*Databases().tblSystems, "SystemID"), "12");
}

TEST_F(LinearCurveWindow, EscapePressesExit)
{
    auto window = Open<catalog_admin::frmSpeedForceEntry>();
    EXPECT_EQ(Control<QPushButton>(window.get(), "cmdExit")->text(), "E&xit");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Control<QLineEdit>(window.get(), "txtTestSpeed"), &escape);
    // The window is only hidden, not deleted: the test still owns it and asks it for its state
    // after the key.
    EXPECT_FALSE(window->isVisible());
}

// --- the step speed-torque window -------------------------------------------------------------------------

class StepCurveWindow : public CurveWindowTest {
protected:
    // No points are stored, so each test of this group starts from an empty curve.
    void SetUp() override { Pick(kStep, "SD-40 / ST-23", true); }
};

TEST_F(StepCurveWindow, OpensEmptyWithATitledChartAndTheDefaultUnits)
{
    // With no stored row to take units from, the window falls back to this setting. The combo box,
    // the label beside the new-point box and the chart's bottom title must all follow it.
    settings::SaveSetting("Default Units 440", "Torque", fixtures::UnitCode("oz-in"));
    auto window = Open<catalog_admin::frmStepSpeedTorqueEntry>();
    EXPECT_EQ(Control<QListWidget>(window.get(), "lstContinuousCurve")->count(), 0);
    EXPECT_EQ(Control<QComboBox>(window.get(), "cmbContinuousTorqueUnits")->currentText().trimmed(), "oz-in");
    EXPECT_EQ(Control<QLabel>(window.get(), "lblContinuousTorqueUnits")->text().trimmed(), "oz-in");
    const glintplot::Picture &drawn = window->SmallChart()->Drawn();
    // An empty curve is still drawn: the picture exists with its titles, only without a set.
    EXPECT_TRUE(drawn.drawn);
    EXPECT_TRUE(drawn.sets.isEmpty());
    EXPECT_EQ(drawn.leftTitle, "Speed (RPM)");
    EXPECT_EQ(drawn.bottomTitle, "Torque (oz-in)");
    EXPECT_TRUE(Control<QLineEdit>(window.get(), "txtTestSpeed")->text().isEmpty());
}

TEST_F(StepCurveWindow, AddsPointsDrawsTheCurveFromTheThirdAndSolvesBetweenPoints)
{
    settings::SaveSetting("Settings", "FlipAxes", "true"); // not the exact text: not flipped
    auto window = Open<catalog_admin::frmStepSpeedTorqueEntry>();
    auto *speed = Control<QLineEdit>(window.get(), "txtNewContinuousRPM");
    auto *torque = Control<QLineEdit>(window.get(), "txtNewContinuousTorque");
    // The speed is typed first and the torque second, so the focus is in the torque box when the
    // button is clicked. The focus check below depends on that order.
    for (const auto &[s, t] : {std::pair{"0", "1"}, std::pair{"2000", "0.5"}}) {
        Type(speed, QString::fromLatin1(s));
        Type(torque, QString::fromLatin1(t));
        Control<QPushButton>(window.get(), "cmdAddContinuous")->click();
    }
    EXPECT_EQ(Lines(Control<QListWidget>(window.get(), "lstContinuousCurve")).back(), " 2000.0\t   0.50");
    EXPECT_TRUE(speed->text().isEmpty());
    EXPECT_TRUE(torque->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), torque); // not moved
    // Both points are stored and listed by now, yet the chart has no set until a third one is
    // added.
    EXPECT_TRUE(window->SmallChart()->Drawn().sets.isEmpty());
    Type(speed, "4000");
    Type(torque, "0");
    Control<QPushButton>(window.get(), "cmdAddContinuous")->click();
    EXPECT_EQ(DrawnSets(window->SmallChart()), QStringList{"1:3"});
    EXPECT_EQ(window->SmallChart()->Drawn().sets[0].points[1], QPointF(0.5, 2000)); // torque along the bottom
    EXPECT_EQ(StoredPoints("StepCurves", kStep), QStringList({"0 RPM/1 N-m", "2000 RPM/0.5 N-m", "4000 RPM/0 N-m"}));

    // 1000 lies halfway between 0 and 2000 RPM, giving the mean of 1 and 0.5. 2000 hits a stored
    // point. An empty box is solved as speed 0, and 5000 is beyond the last point at 4000, where
    // the result is 0.
    const struct {
        const char *speed;
        const char *torque;
    } cases[] = {{"1000", "0.75"}, {"2000", "0.5"}, {"", "1.0"}, {"5000", "0.0"}};
    for (const auto &c : cases) {
        Control<QLineEdit>(window.get(), "txtTestSpeed")->setText(QString::fromLatin1(c.speed));
        Control<QPushButton>(window.get(), "cmdSolve")->click();
        EXPECT_EQ(Control<QLabel>(window.get(), "lblContinuousTorqueResult")->text(), QString::fromLatin1(c.torque))
            << c.speed;
    }
    // Solving leaves the test speed in its box, unlike adding a point, which empties both
    // new-point boxes.
    EXPECT_EQ(Control<QLineEdit>(window.get(), "txtTestSpeed")->text(), "5000");

    dialogs.QueueModal("frmStepLargeNTCurve");
    DoubleClick(window->SmallChart());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].properties.value("CustomMode"), false);
    EXPECT_EQ(opened[0].systemId, kStep);
}

// --- the rule of a curve point's boxes ---------------------------------------------------------------------

class CurvePointBoxes : public CurveWindowTest {
protected:
    // The boxes of a curve point in the window: its point lists' new-point boxes, and the boxes bound to a
    // point's speed or value.
    static QList<QLineEdit *> PointBoxes(QWidget *window)
    {
        // Boxes are gathered in two ways, because a window may offer a point through a list with
        // its new-point boxes or bind boxes directly to a row. A box found both ways appears
        // twice, which does no harm as the boxes are only read.
        QList<QLineEdit *> boxes;
        for (const curve_windows::PointList *list : window->findChildren<curve_windows::PointList *>())
            boxes << list->Controls().speedBox << list->Controls().valueBox;
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            const QString field = tags::TagValue(box, QStringLiteral("Field"));
            // The linear motor's forces are stored in the same column as torques, so these two
            // field names cover its bound boxes as well.
            if (field == QLatin1String("sngSpeed") || field == QLatin1String("sngTorque"))
                boxes << box;
        }
        return boxes;
    }
};

// A curve's speeds, torques and forces are magnitudes: every point box of every curve entry window and of the
// point dialog refuses a negative number and takes 0, whatever its curve's kind (the linear motor's force boxes
// took -5 without a word).
TEST_F(CurvePointBoxes, RefuseANegativeNumberInEveryCurveWindow)
{
    // Windows without point boxes are passed over silently. This count keeps the test from
    // succeeding when the search finds no boxes at all.
    int windowsWithPoints = 0;
    for (const QString &name : ui::Windows().Names()) {
        // The window is built but neither loaded nor shown, so each box must have its number rule
        // from construction on. A name for which no window is made yields null and counts as
        // having no boxes.
        std::unique_ptr<QWidget> window(ui::Windows().Create(name));
        const QList<QLineEdit *> boxes = window ? PointBoxes(window.get()) : QList<QLineEdit *>();
        windowsWithPoints += boxes.isEmpty() ? 0 : 1;
        for (const QLineEdit *box : boxes) {
            SCOPED_TRACE(name.toStdString() + "." + box->objectName().toStdString());
            // The text is judged by the box's own rule without being typed into it. The refusal
            // must be the Negative verdict, not just some failure, and 0 must pass, since a curve
            // can start at speed 0 and end at torque 0.
            EXPECT_EQ(keyfilters::ReadNumberBox(box, QStringLiteral("-5")).verdict, format::reading::Verdict::Negative);
            EXPECT_EQ(keyfilters::ReadNumberBox(box, QStringLiteral("0")).verdict, format::reading::Verdict::Number);
        }
    }
    // This is a lower limit, so a further window with point boxes is covered without changing the
    // number.
    EXPECT_GE(windowsWithPoints, 4) << "the servo, linear and step curve entries and the point dialog";
}

// --- the small chart as the plotters address it ---------------------------------------------------------

TEST(SmallChartObject, TakesTheCurvePlottersPointsByName)
{
    // The chart object is made from a pointer to this control, so the control is declared first
    // and outlives it.
    glintplot::GlintplotControl control;
    charts::ChartObject chart = curve_windows::SmallChartObject(&control);
    std::int16_t count = 1; // raised to 2
    // One point is passed and count goes in by reference. The plotter raises it to 2 and sends the
    // point twice, which is why the picture below holds (1, 100) two times.
    catalog_lookups::CurveGraph({1.0f}, {100.0f}, 2, count, chart, charts::AutoValue(std::int32_t(4)));
    EXPECT_EQ(count, 2);
    control.GraphDraw();
    ASSERT_EQ(control.Drawn().sets.size(), 1);
    EXPECT_EQ(control.Drawn().sets[0].points, QVector<QPointF>({{1, 100}, {1, 100}}));
    EXPECT_EQ(control.Drawn().sets[0].symbol, glintplot::Symbol::None);
    EXPECT_EQ(chart.Get("NumPoints").i, 2);
    EXPECT_EQ(chart.IdOf("ColorData"), 0x6803000C);
    try {
        // Sets are addressed from 1 through this name, although the drawn picture keeps them in a
        // list that starts at 0. Setting 0 must throw; reaching the next line is the failure.
        chart.Let("ThisSet", std::int16_t(0));
        ADD_FAILURE() << "set 0 taken";
    } catch (const errors::AppError &e) {
        EXPECT_EQ(e.Number(), 9);
    }
}

} // namespace

// The servo speed-torque window and the frame every large curve window shares: deratings, the
// alternate-temperature curve, the data sets with the required points, the axis choice kept in the
// settings, the graph menu and bitmap files, the test-speed box, report pictures and the walk.
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/binding/PopupMenu.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "curves/windows/CurveChart.h"
#include "curves/windows/frmLargeNTCurve.h"
#include "CurveWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <optional>
#include <tuple>
#include <vector>

namespace {

using curvestest::ChartPoint;
using curvestest::FakeChart;

class ServoWindow : public curvestest::CurveWindowTest {
protected:
    void SetUp() override
    {
        CurveWindowTest::SetUp();
        auto &d = Databases();
        fixtures::AddRow(*d.dbSystems, "SystemTypes",
                         {{"SystemTypeID", 1}, {"SystemType", "Servo"}, {"MotorType", "Brushless"}});
        fixtures::AddRow(*d.dbSystems, "SystemTypes",
                         {{"SystemTypeID", 2}, {"SystemType", "Linear"}, {"MotorType", "Linear"}});
        fixtures::AddRow(*d.dbSystems, "Motors",
                         {{"lngMotorID", 7},
                          {"sngBrakeDerate100C", 0.5},
                          {"sngEncodDerate100C", 0.3},
                          {"sngBrakeEncodDerate100C", 0.8}});
        fixtures::AddRow(*d.dbSystems, "Motors", {{"lngMotorID", 8}});
        fixtures::AddSystem(100, "BH servo 100", 1,
                            {{"MotorID", 7},
                             {"sngContinuousTorqueRequired", -2.0},
                             {"sngContinuousSpeedRequired", 1000},
                             {"sngPeakTorqueRequired", 6.0},
                             {"sngPeakSpeedRequired", 1500},
                             {"sngNMax", 2500},
                             {"sngTAtNMax", 3.0}});
        fixtures::AddSystem(101, "WTX servo 101", 1, {{"MotorID", 7}});
        fixtures::AddSystem(102, "No deratings 102", 1, {{"MotorID", 8}});
        AddCurve("ContinuousCurves", 100, 3, 1000, 5, 0.5f); // 5, 4.5, 4 N-m at 0, 1000, 2000 rpm
        AddCurve("PeakCurves", 100, 4, 1000, 10, 1);         // 10, 9, 8, 7 N-m at 0 .. 3000 rpm
        AddCurve("ContinuousCurves", 101, 2, 1000, 5, 0.5f);
        AddCurve("PeakCurves", 101, 2, 1000, 10, 1);
        AddCurve("ContinuousCurves", 102, 2, 1000, 5, 0.5f);
        AddCurve("PeakCurves", 102, 2, 1000, 10, 1);
        fixtures::AddMechanism(fixtures::AddProject("P"), "M", QStringLiteral("Leadscrew"),
                               {{"sngContinuousTorqueRequired", 1.0},
                                {"sngContinuousSpeedRequired", 500},
                                {"sngPeakTorqueRequired", 2.0},
                                {"sngPeakSpeedRequired", 800}});
        Databases().tblLeadScrews->MoveFirst();
    }

    std::unique_ptr<curves::frmLargeNTCurve> OpenServo(std::int32_t systemId, bool points = true, bool fromMech = false)
    {
        SystemCurrent(systemId);
        return Open<curves::frmLargeNTCurve>("frmLargeNTCurve",
                                             {{"logShowPeakPoints", points}, {"logShowPeaksFromMech", fromMech}});
    }

    static QComboBox *Deratings(QWidget *w) { return w->findChild<QComboBox *>("cmbDeratings"); }
};

TEST_F(ServoWindow, SetsOfTheChartWithAndWithoutPoints)
{
    struct Case {
        const char *name;
        bool points, fromMech;
        int sets;
    };
    for (const Case &c : {Case{"points from the system", true, false, 5},
                          Case{"points from the mechanism", true, true, 4}, Case{"no points", false, false, 2}}) {
        SCOPED_TRACE(c.name);
        auto window = OpenServo(100, c.points, c.fromMech);
        const auto &drawn = charts.Last()->last;
        EXPECT_EQ(drawn.numSets, c.sets);
        EXPECT_EQ(drawn.numPoints, 4); // the peak curve's count; the continuous set repeats its last point
        EXPECT_EQ(drawn.sets[0].back(), (ChartPoint{4, 2000})); // torque on X: no FlipAxes setting
        if (c.points && !c.fromMech) {
            // Negative requirements are drawn at their absolute value, each point repeated over the count.
            EXPECT_EQ(drawn.sets[2], std::vector<ChartPoint>(4, ChartPoint{2, 1000}));
            EXPECT_EQ(drawn.sets[3].front(), (ChartPoint{6, 1500}));
            EXPECT_EQ(drawn.sets[4].front(), (ChartPoint{3, 2500}));
            EXPECT_EQ(drawn.legends[4], "Torque at Max. Speed");
        }
        if (c.fromMech) {
            EXPECT_EQ(drawn.sets[2].front(), (ChartPoint{1, 500}));
        }
    }
}

// A system the last search could not evaluate has Null required figures: no points, never points at 0.
TEST_F(ServoWindow, ASystemWithoutRequiredFiguresDrawsNoRequiredPoints)
{
    auto window = OpenServo(101);
    EXPECT_EQ(charts.Last()->last.numSets, 2);
}

TEST_F(ServoWindow, AnAlternateTemperatureCurveIsTheThirdSet)
{
    AddCurve("AltTempCurves", 100, 2, 1000, 4, 0.5f, "RPM", "N-m", {{"AltTemp", 80}});
    auto window = OpenServo(100);
    const auto &drawn = charts.Last()->last;
    EXPECT_EQ(drawn.numSets, 6);
    EXPECT_EQ(drawn.legends[2], "Cont. Torque @ 80 deg C rise");
    EXPECT_EQ(drawn.sets[2][1], (ChartPoint{3.5f, 1000}));
    EXPECT_EQ(drawn.sets[2][3], (ChartPoint{3.5f, 1000})); // padded to the shared count, not run on to 0
    EXPECT_EQ(drawn.sets[0][3], (ChartPoint{4, 2000}));
    auto *caption = window->findChild<QLabel *>("lblAltTemp");
    EXPECT_EQ(caption->text(), "Cont. @ 80°C rise:");
    EXPECT_FALSE(caption->isHidden());
    EXPECT_EQ(drawn.sets[3].front(), (ChartPoint{2, 1000})); // the required points move up by one
}

TEST_F(ServoWindow, DeratingsLowerTheContinuousCurveAndResultsOnly)
{
    AddCurve("AltTempCurves", 100, 3, 1000, 4, 0.5f, "RPM", "N-m", {{"AltTemp", 80}});
    auto window = OpenServo(100, false);
    EXPECT_TRUE(window->DeratingsActive());
    EXPECT_EQ(Deratings(window.get())->count(), 4);
    window->setProperty("CurrentDeratingChosen", 3); // brake with encoder: 0.8 N-m
    const auto &drawn = charts.Last()->last;
    EXPECT_EQ(drawn.sets[0][0].x, 5.0f - 0.8f);
    EXPECT_EQ(drawn.sets[1][0].x, 10.0f); // peak curve untouched
    EXPECT_EQ(drawn.sets[2][0].x, 4.0f);  // alternate curve untouched

    window->findChild<QLineEdit *>("txtTestSpeed")->setText("1000");
    window->findChild<QPushButton *>("cmdSolve")->click();
    EXPECT_EQ(window->findChild<QLabel *>("lblContinuousTorqueResult")->text(), "3.700");
    EXPECT_EQ(window->findChild<QLabel *>("lblPeakTorqueResult")->text(), "9.000");
    EXPECT_EQ(window->findChild<QLabel *>("lblAltTempResult")->text(), "2.700");

    // A new derating, unit or axis choice leaves the results as they were until the next Solve.
    window->setProperty("CurrentDeratingChosen", 0);
    window->findChild<QComboBox *>("cmbTorqueDisplayUnits")->setCurrentIndex(3);
    EXPECT_EQ(window->findChild<QLabel *>("lblContinuousTorqueResult")->text(), "3.700");
    EXPECT_EQ(window->findChild<QLabel *>("lblContinuousTorqueResultUnits")->text().trimmed(), "N-m");
}

TEST_F(ServoWindow, WhatTheMotorsAndNamesOffer)
{
    {
        SCOPED_TRACE("a motor without deratings");
        auto window = OpenServo(102, false);
        EXPECT_FALSE(window->DeratingsActive());
        EXPECT_TRUE(Deratings(window.get())->isHidden());
        window->setProperty("CurrentDeratingChosen", 1);
        EXPECT_EQ(charts.Last()->last.sets[0][0].x, 5.0f);
    }
    {
        SCOPED_TRACE("a WTX system offers none and brake only");
        auto window = OpenServo(101, false);
        EXPECT_EQ(Deratings(window.get())->count(), 2);
        window->setProperty("CurrentDeratingChosen", 2);
        EXPECT_EQ(window->CurrentDeratingChosen(), -1);
        EXPECT_EQ(Deratings(window.get())->currentIndex(), -1);
        EXPECT_EQ(window->CurrentDeratingValue(), 0.0f);
        window->setProperty("CurrentDeratingChosen", 1);
        EXPECT_EQ(window->CurrentDeratingValue(), 0.5f);
        Deratings(window.get())->setCurrentIndex(0); // the list's own choice goes the same way
        EXPECT_EQ(window->CurrentDeratingValue(), 0.0f);
    }
}

TEST_F(ServoWindow, TheAxisChoiceIsSavedAndSwapsTitlesAndPoints)
{
    auto window = OpenServo(100);
    FakeChart *chart = charts.Last();
    EXPECT_EQ(chart->Text("BottomTitle"), "Torque (N-m)");
    EXPECT_EQ(chart->Text("LeftTitle"), "Speed");
    EXPECT_EQ(chart->Text("LeftUnits"), "RPM");
    const int draws = chart->draws;
    window->findChild<QPushButton *>("picSpeedY")->click(); // already so: nothing happens
    EXPECT_EQ(chart->draws, draws);
    window->findChild<QPushButton *>("picSpeedX")->click();
    EXPECT_EQ(chart->Text("BottomTitle"), "Speed (RPM)");
    EXPECT_EQ(chart->Text("LeftTitle"), "Torque");
    EXPECT_EQ(chart->last.sets[3].front(), (ChartPoint{1500, 6}));
    window->findChild<QPushButton *>("picSpeedX")->click();
    EXPECT_EQ(chart->draws, draws + 1);
    window.reset();
    EXPECT_EQ(Setting("FlipAxes"), "True");

    // The next curve window follows the choice.
    auto next = OpenServo(100);
    EXPECT_TRUE(next->SpeedX());
    EXPECT_EQ(charts.Last()->Text("BottomTitle"), "Speed (RPM)");
    next->findChild<QPushButton *>("picSpeedY")->click();
    next->close();
    EXPECT_EQ(Setting("FlipAxes"), "False");
}

TEST_F(ServoWindow, TheGraphMenuAndBitmapFiles)
{
    auto window = OpenServo(100);
    FakeChart *chart = charts.Last();
    QStringList menus;
    binding::ScopedPopupPresenter presenter([&](QMenu *menu) -> QAction * {
        menus << menu->objectName();
        return nullptr;
    });
    chart->MouseUp(1);
    EXPECT_TRUE(menus.isEmpty());
    chart->MouseUp(2);
    window->findChild<QPushButton *>("picSaveGraph")->click();
    EXPECT_EQ(menus, (QStringList{"mnuGraph", "mnuGraph"}));

    auto *save = window->findChild<QAction *>("mnuSaveAsBitmap");
    EXPECT_EQ(save->text(), "Save as bitmap");
    dialogs.QueueSaveFile(QString()); // cancelled: nothing written
    save->trigger();
    const QString file = folder.File("curve");
    QFile old(file + ".bmp");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    dialogs.QueueSaveFile(file); // the extension is added; the old file is replaced
    const int draws = chart->draws;
    save->trigger();
    QFile written(file + ".bmp");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("BM"));
    EXPECT_EQ(chart->draws, draws + 1); // this window draws again after saving
    EXPECT_EQ(dialogs.Shown().back().filter, "Bitmap (*.bmp)");
    EXPECT_EQ(dialogs.Shown().back().title, "Save as bitmap"); // the speed-torque curve's, as its menu says

    // A folder that does not exist: told plainly, naming the file.
    const QString missing = folder.File("no such folder/curve.bmp");
    dialogs.QueueSaveFile(missing);
    dialogs.QueueAnswer(ui::Answer::OK);
    save->trigger();
    EXPECT_EQ(dialogs.Shown().back().text, texts::RefusedWriteText(3912, {QDir::toNativeSeparators(missing)},
                                                                   {errors::RefusalCause::FolderMissing, missing}));
}

TEST_F(ServoWindow, TheTestSpeedBoxKeepsANumber)
{
    auto window = OpenServo(100);
    auto *box = window->findChild<QLineEdit *>("txtTestSpeed");
    struct Case {
        const char *typed, *shown;
    };
    for (const Case &c : {Case{"", "0.00"}, Case{"abc", "0.00"}, Case{"0.12345", "0.123"}, Case{"2468", "2470"}}) {
        box->setText(c.typed);
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(box, &out);
        EXPECT_EQ(box->text(), c.shown) << c.typed;
    }
}

// Two windows side by side each hold the flags and the system they were opened with; a window made later starts
// from its defaults, whatever the others were given.
TEST_F(ServoWindow, EachWindowHoldsItsOwnFlagsAndSystem)
{
    auto first = OpenServo(100, true, true);
    auto second = OpenServo(101, false, false);
    const curves::frmLargeNTCurve fresh;
    const std::vector<std::tuple<const QWidget *, bool, bool, int>> cases = {
        {first.get(), true, true, 100}, {second.get(), false, false, 101}, {&fresh, false, false, 0}};
    for (const auto &[window, points, fromMech, system] : cases) {
        EXPECT_EQ(window->property("logShowPeakPoints").toBool(), points) << system;
        EXPECT_EQ(window->property("logShowPeaksFromMech").toBool(), fromMech) << system;
        EXPECT_EQ(window->property("SystemID").toInt(), system);
    }
}

TEST_F(ServoWindow, ReportPicturesAndTheWalkOverAllSystems)
{
    auto window = OpenServo(100, true);
    window->setProperty("ReportMode", true);
    EXPECT_TRUE(window->ChartPictureSave(folder.File("NTCurve.bmp")));
    EXPECT_TRUE(QFile::exists(folder.File("NTCurve.bmp")));

    fixtures::AddSystem(103, "Custom servo", 1, {{"MotorID", 8}});
    fixtures::AddSystem(104, "a custom servo", 1, {{"MotorID", 8}});
    fixtures::AddSystem(105, "Linear 105", 2, {{"MotorID", 8}});
    window->findChild<QPushButton *>("cmdGraphAllCurves")->click();
    for (int id : {100, 101, 102, 104})
        EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("%1.bmp").arg(id)))) << id;
    for (int id : {103, 105})
        EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("%1.bmp").arg(id)))) << id;
    // The walk drew each system as the window's own: the program's current system is left as it was.
    EXPECT_EQ(window->property("SystemID"), 104);
    EXPECT_EQ(Current().CurrentSystemID, kDecoySystem);
}

// A picture of the walk that cannot be saved (a folder holds its name) ends the walk with one plain box in the
// user's language naming it: the pictures before it stay, none after it is drawn, and no error report.
TEST_F(ServoWindow, TheWalkEndsAtAPictureItCannotSaveWithOnePlainBox)
{
    auto window = OpenServo(100, true);
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        Flags().LanguageOffset = german ? 20000 : 0;
        for (int id : {100, 101, 102})
            QFile::remove(folder.File(QStringLiteral("%1.bmp").arg(id)));
        ASSERT_TRUE(QDir(folder.Path()).mkpath(QStringLiteral("101.bmp")));
        const std::size_t from = dialogs.Shown().size();
        dialogs.QueueAnswer(ui::Answer::OK);
        window->findChild<QPushButton *>("cmdGraphAllCurves")->click();
        ASSERT_EQ(dialogs.Shown().size(), from + 1);
        EXPECT_EQ(dialogs.Shown().back().text,
                  texts::RefusedWriteText(3915, {QDir::toNativeSeparators(folder.File("101.bmp"))},
                                          {errors::RefusalCause::FolderInPlace, folder.File("101.bmp")}));
        EXPECT_TRUE(QFile::exists(folder.File("100.bmp")));
        EXPECT_FALSE(QFile::exists(folder.File("102.bmp")));
        EXPECT_TRUE(QFileInfo(folder.File("101.bmp")).isDir());
        QDir(folder.File("101.bmp")).removeRecursively();
    }
    Flags().LanguageOffset = 0;
}

// A report's picture is drawn while the window is there and read after it is gone; the chart keeps its own
// picture file, and the scratch bitmap goes with the drawn picture.
TEST_F(ServoWindow, AChartPictureIsReadAfterItsWindowIsGone)
{
    auto window = OpenServo(100, true);
    charts::ChartObject &chart = window->Frame().Chart();
    chart.Let(QStringLiteral("ImageFile"), folder.File("user.bmp"));
    std::optional<curves::DrawnChart> drawn(std::in_place, chart, folder.File("NTCurve.bmp"));
    const QString scratch = charts.Last()->savedProperties.at(QStringLiteral("imagefile")).s;
    EXPECT_EQ(chart.Get(QStringLiteral("ImageFile")).s, folder.File("user.bmp"));
    window.reset();

    const QImage picture = drawn->Read();
    EXPECT_EQ(picture.size(), QSize(60, 40)); // what the fake chart draws
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_TRUE(QFile::exists(scratch));
    drawn.reset();
    EXPECT_FALSE(QFile::exists(scratch));
    EXPECT_FALSE(QFile::exists(folder.File("NTCurve.bmp")));
}

TEST_F(ServoWindow, AnErrorWhileDrawingIsReportedWithItsStage)
{
    Databases().tblLeadScrews->MoveLast();
    Databases().tblLeadScrews->MoveNext(); // no current mechanism
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);
    error_dialog::ExpectErrorReport(dialogs, reports);
    auto window = OpenServo(100, true, true);
    ASSERT_EQ(reports.size(), 2u); // the first drawing of the load and the second
    EXPECT_EQ(reports[0].proc, "CGLargeNTCurveShow in mdlCode");
    EXPECT_TRUE(reports[0].description.endsWith("strStage = Setting peak points from mech"));
    EXPECT_EQ(charts.Last()->draws, 0);
    // The window stays usable.
    window->setProperty("logShowPeaksFromMech", false);
    window->Redraw();
    EXPECT_EQ(charts.Last()->draws, 1);
}

} // namespace

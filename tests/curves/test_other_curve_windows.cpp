// The linear-motor, step and actuator curve windows: their data sets and required points, titles, the
// walk's rule of which systems it draws, the solve, and the actuator window's build with its limit lines.
#include "curves/windows/frmLargeActuatorNFCurve.h"
#include "curves/windows/frmLargeNFCurve.h"
#include "curves/windows/frmStepLargeNTCurve.h"
#include "CurveWindowFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using curvestest::ChartPoint;
using curvestest::FakeChart;

// Sets up two linear systems whose types differ in the case of MotorType, "Linear" and "linear".
// Only 900 gets curves and required figures, and it is left as the current system.
class LinearWindow : public curvestest::CurveWindowTest {
protected:
    void SetUp() override
    {
        CurveWindowTest::SetUp();
        auto &d = Databases();
        fixtures::AddRow(*d.dbSystems, "SystemTypes",
                         {{"SystemTypeID", 40}, {"SystemType", "LC"}, {"MotorType", "Linear"}});
        fixtures::AddRow(*d.dbSystems, "SystemTypes",
                         {{"SystemTypeID", 41}, {"SystemType", "LX"}, {"MotorType", "linear"}});
        // The figures are stored in m/s and N but drawn in mm/s and N, so 1.0 becomes 1000. The
        // negative continuous force is there to show that the window draws its magnitude: -100 at
        // 1.0 appears as the point (100, 1000).
        fixtures::AddSystem(900, "LC 900", 40,
                            {{"sngContinuousTorqueRequired", -100},
                             {"sngContinuousSpeedRequired", 1.0},
                             {"sngPeakTorqueRequired", 300},
                             {"sngPeakSpeedRequired", 2.0},
                             {"sngMaxSpeedReqd", 3.0},
                             {"sngMaxSpeedForceReqd", 50}});
        fixtures::AddSystem(901, "LX 901", 41);
        AddCurve("ContinuousCurves", 900, 3, 2, 250, 10, "m/s", "N"); // 250, 240, 230 N at 0, 2, 4 m/s
        // Three points 2 m/s apart, starting at 700 N and losing 50 N each time: 700, 650 and 600
        // N.
        AddCurve("PeakCurves", 900, 3, 2, 700, 50, "m/s", "N");
        // These figures all differ from the system's, so a drawn point shows which of the two it
        // was read from.
        fixtures::AddMechanism(fixtures::AddProject("P"), "M", QStringLiteral("Linear"),
                               {{"sngContinuousTorqueRequired", 20},
                                {"sngContinuousSpeedRequired", 0.5},
                                {"sngPeakTorqueRequired", 40},
                                {"sngPeakSpeedRequired", 0.7}});
        // Leaves tblLeadScrews on its first record and system 900 current, so a test can open the
        // window straight away.
        Databases().tblLeadScrews->MoveFirst();
        SystemCurrent(900);
    }
};

TEST_F(LinearWindow, SetsFollowThePointFlags)
{
    struct Case {
        const char *name;
        bool points, maxSpeed, fromMech;
        int sets;
    };
    // The two curves are drawn in every case. The points flag adds two sets, continuous and peak,
    // and the maximum-speed flag adds a fifth, but only together with the points: on its own it
    // leaves the count at 2.
    for (const Case &c :
         {Case{"points and the maximum-speed point", true, true, false, 5}, Case{"points alone", true, false, false, 4},
          Case{"a maximum-speed flag left from an earlier caller, no points", false, true, false, 2},
          Case{"points from the mechanism", true, true, true, 5}}) {
        SCOPED_TRACE(c.name);
        auto window = Open<curves::frmLargeNFCurve>(
            "frmLargeNFCurve",
            {{"logShowPeakPoints", c.points}, {"MaxSpeedPointShow", c.maxSpeed}, {"logShowPeaksFromMech", c.fromMech}});
        // Each pass opens a new window, so the last chart is the one belonging to this case.
        const auto &drawn = charts.Last()->last;
        EXPECT_EQ(drawn.numSets, c.sets);
        EXPECT_EQ(drawn.legends[1], "Avail. Peak Force");
        if (c.points) {
            // Force on X (no FlipAxes setting), in N and mm/s; the maximum-speed point is always the system's.
            EXPECT_EQ(drawn.sets[2].front(), c.fromMech ? (ChartPoint{20, 500}) : (ChartPoint{100, 1000}));
            // The peak point follows the same choice of source: 300 N at 2.0 m/s from the system,
            // or 40 N at 0.7 m/s from the mechanism.
            EXPECT_EQ(drawn.sets[3].front(), c.fromMech ? (ChartPoint{40, 700}) : (ChartPoint{300, 2000}));
        }
        // The fifth set exists only in these cases, so it must not be indexed in the others.
        if (c.sets == 5) {
            EXPECT_EQ(drawn.sets[4].front(), (ChartPoint{50, 3000}));
        }
    }
}

TEST_F(LinearWindow, TitlesSolveAndTheWalk)
{
    auto window = Open<curves::frmLargeNFCurve>("frmLargeNFCurve", {{"logShowPeakPoints", false}});
    // The same chart is used to the end of the test, so the later checks see changes made to the
    // open window and not a freshly opened one.
    FakeChart *chart = charts.Last();
    EXPECT_EQ(chart->Text("BottomTitle"), "Force (N)");
    EXPECT_EQ(chart->Text("LeftTitle"), "Speed");
    EXPECT_EQ(chart->Text("LeftUnits"), "mm/s");
    EXPECT_EQ(chart->Text("GraphTitle"), "LC 900");
    EXPECT_EQ(chart->Prop("GraphTitleFontSize").r, 12.0);
    EXPECT_NE(chart->Prop("GraphTitleFontBold").i, 0);
    // Swapping the axes must retitle both of them at once. The bottom axis carries its unit inside
    // the title, while the left axis keeps title and unit apart, so three texts change.
    window->setSpeedX(true);
    EXPECT_EQ(chart->Text("BottomTitle"), "Speed (mm/s)");
    EXPECT_EQ(chart->Text("LeftTitle"), "Force");
    EXPECT_EQ(chart->Text("LeftUnits"), "N");

    // An empty test speed solves as 0; a unit change afterwards leaves the results.
    window->findChild<QLineEdit *>("txtTestSpeed")->clear();
    window->findChild<QPushButton *>("cmdSolve")->click();
    EXPECT_EQ(window->findChild<QLineEdit *>("txtTestSpeed")->text(), "0.0");
    // At speed 0 the results are the first points of the two curves, 250 and 700 N.
    EXPECT_EQ(window->findChild<QLabel *>("lblContinuousForceResult")->text(), "250.0");
    EXPECT_EQ(window->findChild<QLabel *>("lblPeakForceResult")->text(), "700.0");
    window->findChild<QComboBox *>("cmbForceDisplayUnits")->setCurrentIndex(1);
    EXPECT_EQ(window->findChild<QLabel *>("lblContinuousForceResult")->text(), "250.0");

    // The walk saves one bitmap for each system it draws, named after the system's ID, in the
    // program folder. The files present afterwards therefore tell which systems it took.
    window->findChild<QPushButton *>("cmdGraphAllCurves")->click();
    EXPECT_TRUE(QFile::exists(folder.File("900.bmp")));
    EXPECT_FALSE(QFile::exists(folder.File("901.bmp"))); // "linear" is not "Linear"
}

// Sets up two step systems: 20 with a three-point curve and required figures, 21 with a single
// point and none. Neither is made current here, so each test part selects its own from
// tblStepSystems.
class StepWindow : public curvestest::CurveWindowTest {
protected:
    void SetUp() override
    {
        CurveWindowTest::SetUp();
        fixtures::AddRow(*Databases().dbSystems, "StepSystems",
                         {{"SystemID", 20},
                          {"SystemName", "SM 20"},
                          {"sngPeakTorqueRequired", -0.3},
                          {"sngPeakSpeedRequired", 500},
                          {"sngNMax", 900},
                          {"sngTAtNMax", 0.1}});
        fixtures::AddRow(*Databases().dbSystems, "StepSystems", {{"SystemID", 21}, {"SystemName", "SM 21"}});
        // Gives 0.5, 0.4 and 0.3 at speeds 0, 500 and 1000.
        AddCurve("StepCurves", 20, 3, 500, 0.5f, 0.1f);
        // One point only, at speed 0, so there is no second point to draw a line to or interpolate
        // with.
        AddCurve("StepCurves", 21, 1, 0, 0.4f, 0);
    }
};

TEST_F(StepWindow, SetsTitlesAndAOnePointCurve)
{
    SystemCurrent(20, "tblStepSystems");
    {
        auto window = Open<curves::frmStepLargeNTCurve>("frmStepLargeNTCurve",
                                                        {{"logShowPeakPoints", true}, {"logShowPeaksFromMech", false}});
        const auto &drawn = charts.Last()->last;
        // A step system has a single curve, so the required peak and the maximum-speed point make
        // three sets, one curve fewer than in the linear window.
        EXPECT_EQ(drawn.numSets, 3);
        EXPECT_EQ(drawn.legends,
                  (std::vector<QString>{"Torque Available", "Peak Torque Required", "Torque at Max. Speed"}));
        // A required point is repeated until its set is as long as the curve, here three times.
        // The stored -0.3 is drawn as 0.3.
        EXPECT_EQ(drawn.sets[1], std::vector<ChartPoint>(3, ChartPoint{0.3f, 500}));
        EXPECT_EQ(drawn.sets[2].front(), (ChartPoint{0.1f, 900}));
        EXPECT_EQ(charts.Last()->Text("GraphTitle"), "SM 20");
    }
    // Set before the window opens, because the titles are checked as they stand right after
    // opening.
    Flags().LanguageOffset = 20000;
    SystemCurrent(21, "tblStepSystems");
    auto window = Open<curves::frmStepLargeNTCurve>("frmStepLargeNTCurve", {{"logShowPeakPoints", false}});
    FakeChart *chart = charts.Last();
    EXPECT_EQ(chart->last.numSets, 1);
    // The single point is doubled, so the chart receives two equal points instead of a set of one.
    EXPECT_EQ(chart->last.numPoints, 2);
    EXPECT_EQ(chart->last.sets[0], std::vector<ChartPoint>(2, ChartPoint{0.4f, 0}));
    // Only the torque title changes with the language offset here; the speed title stays in
    // English.
    EXPECT_EQ(chart->Text("BottomTitle"), "Drehmoment (N-m)");
    EXPECT_EQ(chart->Text("LeftTitle"), "Speed");
    // Both points of the padded curve lie at speed 0, where plain interpolation would divide by a
    // speed difference of zero. The solve must return the point's own torque.
    window->findChild<QLineEdit *>("txtTestSpeed")->setText("0");
    window->findChild<QPushButton *>("cmdSolve")->click();
    EXPECT_EQ(window->findChild<QLabel *>("lblContinuousTorqueResult")->text(), "0.4000");
}

// Sets up two electric cylinders on the same screw. 1001 has curves and required figures; 1002 has
// neither, and the test that needs it adds the curves itself.
class ActuatorWindow : public curvestest::CurveWindowTest {
protected:
    void SetUp() override
    {
        CurveWindowTest::SetUp();
        auto &d = Databases();
        // A screw whose critical speed (1119 mm/s) and column load (5374 N) lie beyond the curves.
        fixtures::AddRow(*d.dbSystems, "Actuators",
                         {{"lngActuatorID", 1},
                          {"sng25kmLoad", 300.0},
                          {"sngLead", 5.0},
                          {"sngCriticalNFactor", 1.0},
                          {"sngRootDia", 10.0},
                          {"sngThreadLengthAdd", 100.0},
                          {"sngFixSFactor", 0.5}});
        // As in the linear fixture, speeds are in m/s and one force is negative: -150 at 0.05 is
        // drawn as (150, 50), and 380 at 0.08 as (380, 80).
        fixtures::AddSystem(1001, "EC 1001", 50,
                            {{"lngActuatorID", 1},
                             {"sngContinuousTorqueRequired", -150},
                             {"sngContinuousSpeedRequired", 0.05},
                             {"sngPeakTorqueRequired", 380},
                             {"sngPeakSpeedRequired", 0.08}});
        fixtures::AddSystem(1002, "EC 1002", 50, {{"lngActuatorID", 1}});
        // The curves differ in length on purpose: 10 points ending at 355 N and 90 mm/s, against
        // 14 points ending at 770 N and 130 mm/s.
        AddCurve("ContinuousCurves", 1001, 10, 10, 400, 5, "mm/s", "N");
        AddCurve("PeakCurves", 1001, 14, 10, 900, 10, "mm/s", "N");
        fixtures::AddMechanism(fixtures::AddProject("P"), "M", QStringLiteral("ACTUATOR"),
                               {{"sngStroke", 200}, {"strStrokeUnits", "mm"}});
        // Puts both tables on their first records, the mechanism's surroundings and the screw,
        // before a test opens the window.
        d.tblLeadScrews->MoveFirst();
        d.tblActuators->MoveFirst();
    }
};

TEST_F(ActuatorWindow, FromTheBrowserAndFromASearchResult)
{
    SystemCurrent(1001);
    {
        // Opened as from the browser, without required points. The inner block closes this window
        // before the second one is opened.
        auto window = Open<curves::frmLargeActuatorNFCurve>(
            "frmLargeActuatorNFCurve", {{"ShowingSearchResult", false}, {"logShowPeakPoints", false}});
        const auto &drawn = charts.Last()->last;
        EXPECT_EQ(drawn.numSets, 3); // the curves and the 25 km line
        // The longest curve, the 14-point peak curve, sets the length for all sets. The continuous
        // curve ends at 400 - 9 * 5 = 355 N and fills its last four places with that point.
        EXPECT_EQ(drawn.numPoints, 14);
        EXPECT_EQ(drawn.sets[0].back(), (ChartPoint{355, 90})); // the 10-point curve repeats its last point
        EXPECT_EQ(drawn.legends[2], "25km/1M inch Limit");
    }
    Flags().LanguageOffset = 20000;
    // The search-result flag alone brings in the required points; logShowPeakPoints is not passed
    // this time.
    auto window = Open<curves::frmLargeActuatorNFCurve>("frmLargeActuatorNFCurve", {{"ShowingSearchResult", true}});
    FakeChart *chart = charts.Last();
    EXPECT_EQ(chart->Text("BottomTitle"), "Force (N)"); // English in every language
    const auto &drawn = chart->last;
    // Stops the test on a wrong count, as the checks below index from the end: the peak point is
    // last and the continuous point just before it.
    ASSERT_EQ(drawn.numSets, 5); // the curves, the 25 km line and the two points; the other lines lie beyond
    EXPECT_EQ(drawn.legends[drawn.numSets - 1], "Peak Force Reqd.");
    EXPECT_EQ(drawn.sets[drawn.numSets - 1].front(), (ChartPoint{380, 80}));
    EXPECT_EQ(drawn.sets[drawn.numSets - 2].front(), (ChartPoint{150, 50}));
}

// A system the last search could not evaluate has Null required figures: its curves are drawn without the
// search's points and limits, as in every other kind's window, and no internal error is shown.
TEST_F(ActuatorWindow, ASystemWithoutRequiredFiguresDrawsNoRequiredPoints)
{
    // The same curves as system 1001 has, so the two systems differ only in the missing required
    // figures.
    AddCurve("ContinuousCurves", 1002, 10, 10, 400, 5, "mm/s", "N");
    AddCurve("PeakCurves", 1002, 14, 10, 900, 10, "mm/s", "N");
    SystemCurrent(1002);
    // For system 1001 this same flag gave five sets; without figures the two required points must
    // drop out and leave three.
    auto window = Open<curves::frmLargeActuatorNFCurve>("frmLargeActuatorNFCurve", {{"ShowingSearchResult", true}});
    const auto &drawn = charts.Last()->last;
    EXPECT_EQ(drawn.numSets, 3); // the curves and the 25 km line
    // Goes through all the legends, so a required point would be noticed by its name and not only
    // by the number of sets.
    for (const QString &legend : drawn.legends)
        EXPECT_FALSE(legend.endsWith(QStringLiteral("Reqd."))) << legend.toStdString();
}

} // namespace

// The in-memory operations of a catalog performance curve: interpolation, thinning, sorting, maxima,
// derating, comparison, plotting and the stamping of the system identifier.
#include "foundation/errors/AppError.h"
#include "common/units/UnitCodes.h"
#include "catalog/CurveChart.h"
#include "catalog/PerfCurve.h"
#include "CatalogDatabase.h"
#include "CatalogTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// Builds small curves from literal points and checks what the curve operations return, change and
// report. Points pass from Pt through MakePoint and Fill into a PerfCurve, and Pairs reads them
// back in stored units for exact comparison. The fixture holds the unit seed and a report
// recorder. Units that do not convert are expected in a separate plain-error capture, while the
// report list stays empty. Positions in a curve count from 1, and the order in which points are
// added matters to interpolation and thinning.
struct Pt {
    float speed;
    const char *speedUnits;
    float torque;
    const char *torqueUnits;
};

// Pads a short code to the form in which units are stored. CurveIsSame treats a unit without its
// trailing blanks as different, so test points and arguments both go through here.
QString Code(const char *code) { return units::UnitCodePad(QString::fromLatin1(code)); }

// Each call makes a new object, so a curve filled from the same Pt values shares no points with
// another one.
std::shared_ptr<catalog::SpeedTorquePoint> MakePoint(const Pt &p)
{
    auto point = std::make_shared<catalog::SpeedTorquePoint>();
    point->setSngSpeed(p.speed);
    point->setSngSpeedUnits(Code(p.speedUnits));
    point->setSngTorque(p.torque);
    point->setSngTorqueUnits(Code(p.torqueUnits));
    return point;
}

// Appends in list order without sorting; a test that needs ascending speeds has to list them that
// way.
void Fill(catalog::PerfCurve &curve, std::initializer_list<Pt> points)
{
    for (const Pt &p : points)
        curve.Add(MakePoint(p));
}

// Speed-force pairs of the curve in stored units.
std::vector<std::pair<float, float>> Pairs(const catalog::PerfCurve &curve)
{
    std::vector<std::pair<float, float>> pairs;
    for (const auto &point : curve)
        pairs.emplace_back(point->sngSpeed(), point->sngTorque());
    return pairs;
}

using Pairs_t = std::vector<std::pair<float, float>>;

class PerfCurveTest : public ::testing::Test {
protected:
    CatalogDatabase units; // the unit seed
    // Collects error reports. A test that provokes one calls Expect() beforehand; the others check
    // at the end that the list is still empty.
    ReportRecorder reports;
};

TEST_F(PerfCurveTest, TorqueFromSpeedInterpolatesOnlyInsideTheCurve)
{
    catalog::PerfCurve curve;
    // Two points share the speed 100, which makes a vertical step from 10 N down to 4 N.
    Fill(curve, {{0, "mm/s", 10, "N"}, {100, "mm/s", 10, "N"}, {100, "mm/s", 4, "N"}, {200, "mm/s", 0, "N"}});
    struct Case {
        float speed;
        const char *speedUnits;
        const char *torqueUnits;
        float expected;
    };
    const Case cases[] = {
        {0.0f, "mm/s", "N", 10.0f},   // exactly the first speed
        {200.0f, "mm/s", "N", 0.0f},  // exactly the last speed
        {-0.001f, "mm/s", "N", 0.0f}, // just below the curve
        {200.01f, "mm/s", "N", 0.0f}, // just above the curve
        {50.0f, "mm/s", "N", 10.0f},
        {100.0f, "mm/s", "N", 10.0f}, // a vertical step gives its first point
        {150.0f, "mm/s", "N", 2.0f},  // above the step, interpolation starts from its second point
        {0.15f, "m/s", "N", 2.0f},    // the speed is taken in the asked units
        {150.0f, "mm/s", "lbf", 2.0f / 4.4482216152605f},
    };
    // At 150 mm/s the value lies halfway between (100, 4) and (200, 0), so 2 N; starting from the
    // step's first point would give 5 N. The same speed asked as 0.15 m/s must give the same
    // force.
    for (const Case &c : cases)
        EXPECT_NEAR(curve.TorqueFromSpeed(c.speed, Code(c.speedUnits), Code(c.torqueUnits)), c.expected, 1e-5)
            << c.speed << " " << c.speedUnits << " in " << c.torqueUnits;
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(PerfCurveTest, TorqueFromSpeedReportsUnitsThatDoNotConvert)
{
    catalog::PerfCurve curve;
    Fill(curve, {{0, "RPM", 3, "N-m"}, {3000, "RPM", 1, "N-m"}});
    // The capture has to exist before the call below, because that call tells the error.
    error_dialog::PlainErrorCapture told; // units that do not convert are told plainly
    // A failed conversion returns 0, the same value as a speed outside the curve; only the told
    // error distinguishes the two.
    EXPECT_EQ(curve.TorqueFromSpeed(0.5f, Code("m/s"), Code("N")), 0.0f);
    ASSERT_EQ(told.Told().size(), 1u);
    EXPECT_EQ(told.Told()[0].number, -2147221403);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(PerfCurveTest, ClearDuplicatesRemovesRepeatedAndCollinearPointsButNeverTheLastPair)
{
    struct Case {
        const char *name;
        std::initializer_list<Pt> points;
        Pairs_t expected;
    };
    // Two neighbours are repeats when speed and force both differ by less than 0.01 in mm/s and N:
    // 0.000005 m/s is 0.005 mm/s, so it counts as one. The earlier point of a repeated pair goes.
    // Points also go when they lie on the line between their neighbours, as (5, 5) does between
    // (5, 10) and (5, 0). The last pair is left alone, so (2, 2) stays although it is collinear
    // with (0, 0) and (3, 3).
    const Case cases[] = {
        {"three points: only the pair (1,2) is examined",
         {{0, "mm/s", 10, "N"}, {50, "mm/s", 5, "N"}, {50.005f, "mm/s", 5, "N"}},
         {{0, 10}, {50, 5}, {50.005f, 5}}},
        {"a repeated first pair loses its earlier point",
         {{0, "mm/s", 10, "N"}, {0.005f, "mm/s", 10.005f, "N"}, {100, "mm/s", 0, "N"}},
         {{0.005f, 10.005f}, {100, 0}}},
        {"repeats compare in mm/s and N whatever the stored units",
         {{0, "m/s", 10, "N"}, {0.000005f, "m/s", 10, "N"}, {0.1f, "m/s", 0, "N"}},
         {{0.000005f, 10}, {0.1f, 0}}},
        {"exactly 0.01 mm/s apart is no repeat",
         {{0, "mm/s", 10, "N"}, {0.01f, "mm/s", 10, "N"}, {100, "mm/s", 0, "N"}, {200, "mm/s", 0, "N"}},
         {{0, 10}, {0.01f, 10}, {100, 0}, {200, 0}}},
        {"four collinear points lose point 2 only",
         {{0, "mm/s", 0, "N"}, {1, "mm/s", 1, "N"}, {2, "mm/s", 2, "N"}, {3, "mm/s", 3, "N"}},
         {{0, 0}, {2, 2}, {3, 3}}},
        {"two vertical steps in a row lose the middle point",
         {{0, "mm/s", 10, "N"}, {5, "mm/s", 10, "N"}, {5, "mm/s", 5, "N"}, {5, "mm/s", 0, "N"}, {6, "mm/s", 0, "N"}},
         {{0, 10}, {5, 10}, {5, 0}, {6, 0}}},
        {"two points never change", {{0, "mm/s", 10, "N"}, {0, "mm/s", 10, "N"}}, {{0, 10}, {0, 10}}},
    };
    for (const Case &c : cases) {
        catalog::PerfCurve curve;
        Fill(curve, c.points);
        EXPECT_TRUE(curve.ClearDuplicates()) << c.name;
        // Compares exactly, in stored units: the points that remain must not be rewritten by the
        // conversion to mm/s and N.
        EXPECT_EQ(Pairs(curve), c.expected) << c.name;
    }
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(PerfCurveTest, ClearDuplicatesOnARotaryCurveReportsAndRemovesNothing)
{
    catalog::PerfCurve curve;
    Fill(curve, {{0, "RPM", 3, "N-m"}, {0, "RPM", 3, "N-m"}, {1000, "RPM", 3, "N-m"}, {2000, "RPM", 3, "N-m"}});
    error_dialog::PlainErrorCapture told; // units that do not convert are told plainly
    // The first two points are identical, yet both must survive: RPM does not convert to mm/s, and
    // the failure has to leave the curve as it was. One message is told, not one for each point.
    EXPECT_FALSE(curve.ClearDuplicates());
    EXPECT_EQ(curve.Count(), 4);
    ASSERT_EQ(told.Told().size(), 1u);
    EXPECT_EQ(told.Told()[0].number, -2147221403);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(PerfCurveTest, SortOrdersByStoredSpeedKeepingEqualSpeedsAndObjectPlaces)
{
    catalog::PerfCurve curve;
    // The two points at 200 RPM differ in torque, which shows whether their order survives the
    // sort.
    Fill(curve, {{300, "RPM", 1, "N-m"}, {200, "RPM", 2, "N-m"}, {200, "RPM", 3, "N-m"}, {100, "RPM", 4, "N-m"}});
    const auto firstObject = curve.Item(1);
    EXPECT_TRUE(curve.Sort());
    EXPECT_EQ(Pairs(curve), (Pairs_t{{100, 4}, {200, 2}, {200, 3}, {300, 1}}));
    // The object at position 1 held 300 RPM before and holds 100 RPM now. Code that keeps a
    // pointer to a point across Sort therefore reads another point's values.
    EXPECT_EQ(curve.Item(1), firstObject); // contents move, objects stay
}

TEST_F(PerfCurveTest, MaximaConvertEveryPointIntoTheAskedUnits)
{
    catalog::PerfCurve curve;
    // Stored numbers mislead here: 10 is the largest force number, but 3 lbf is about 13.3 N and
    // wins. In speed, 1000 mm/s beats 30 in/s, which is 762 mm/s.
    Fill(curve, {{1000, "mm/s", 10, "N"}, {0.5f, "m/s", 3, "lbf"}, {30, "in/s", 5, "N"}});
    EXPECT_FLOAT_EQ(curve.MaxSpeed(Code("m/s")), 1.0f);
    EXPECT_FLOAT_EQ(curve.MaxSpeed(Code("in/s")), 1000.0f / 25.4f);
    EXPECT_FLOAT_EQ(curve.MaxForceOrTorque(Code("N")), 3 * 4.4482216152605f);
    EXPECT_FLOAT_EQ(curve.MaxForceOrTorque(Code("lbf")), 3.0f);

    catalog::PerfCurve negative;
    // Zero is the floor of both maxima, so a curve with only negative values gives 0 and not -5 or
    // -2.
    Fill(negative, {{-5, "mm/s", -2, "N"}});
    EXPECT_EQ(negative.MaxSpeed(Code("mm/s")), 0.0f);
    EXPECT_EQ(negative.MaxForceOrTorque(Code("N")), 0.0f);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(PerfCurveTest, DerateScalesStoredTorquesAndKeepsUnits)
{
    catalog::PerfCurve curve;
    Fill(curve, {{0, "RPM", 10, "N-m"}, {1000, "RPM", 5, "lb-in"}});
    // Each torque is scaled in its own unit: 10 N-m becomes 8 N-m and 5 lb-in becomes 4 lb-in.
    EXPECT_TRUE(curve.Derate(0.8f));
    EXPECT_EQ(Pairs(curve), (Pairs_t{{0, 8}, {1000, 4}}));
    EXPECT_EQ(curve.Item(2)->sngTorqueUnits(), Code("lb-in"));
}

TEST_F(PerfCurveTest, AnEmptyCurveAnswersNeutrallyButCannotBePlotted)
{
    catalog::PerfCurve empty;
    catalog::PerfCurve other;
    EXPECT_EQ(empty.TorqueFromSpeed(1, Code("mm/s"), Code("N")), 0.0f);
    EXPECT_EQ(empty.MaxSpeed(Code("mm/s")), 0.0f);
    EXPECT_EQ(empty.MaxForceOrTorque(Code("N")), 0.0f);
    EXPECT_TRUE(empty.Sort());
    EXPECT_TRUE(empty.ClearDuplicates());
    EXPECT_TRUE(empty.Derate(2));
    EXPECT_TRUE(empty.Clear());
    // Two curves without points count as the same.
    EXPECT_TRUE(empty.CurveIsSame(other));
    EXPECT_TRUE(reports.Reports().empty());

    // A chart that fails the test if it is called at all: the empty curve must be refused before
    // anything reaches the chart.
    struct NeverCalled : catalog::CurveChart {
        void CurveGraph(const std::vector<float> &, const std::vector<float> &, std::int16_t, std::int16_t) override
        {
            ADD_FAILURE() << "an empty curve was plotted";
        }
    } chart;
    // Expected only from here on, after the check above that the neutral answers reported nothing.
    reports.Expect();
    EXPECT_FALSE(empty.GraphCurve(Code("mm/s"), Code("N"), true, chart));
    EXPECT_EQ(reports.Procedures(), QStringList{QStringLiteral("GraphCurve")});
}

TEST_F(PerfCurveTest, CurvesAreTheSameOnlyWhenEveryPointIsExactlyEqual)
{
    const Pt base[] = {{0, "mm/s", 10, "N"}, {100, "mm/s", 0, "N"}};
    // Builds a fresh curve from the base points, applies one change and returns it, so a change in
    // one case cannot reach the reference or a later case.
    auto build = [&](auto change) {
        catalog::PerfCurve curve;
        for (const Pt &p : base)
            curve.Add(MakePoint(p));
        change(curve);
        return curve;
    };
    catalog::PerfCurve reference = build([](catalog::PerfCurve &) {});
    struct Case {
        const char *name;
        std::function<void(catalog::PerfCurve &)> change;
        bool same;
    };
    // Each entry differs from the reference in one respect. Units are compared with case and
    // trailing blanks, and speeds without tolerance: nextafter gives the smallest float above 0,
    // and that already makes the curves differ.
    const Case cases[] = {
        {"identical", [](catalog::PerfCurve &) {}, true},
        {"unit in other case", [](catalog::PerfCurve &c) { c.Item(2)->setSngTorqueUnits(Code("n")); }, false},
        {"unit without trailing blanks",
         [](catalog::PerfCurve &c) { c.Item(2)->setSngSpeedUnits(QStringLiteral("mm/s")); }, false},
        {"speed one step apart", [](catalog::PerfCurve &c) { c.Item(1)->setSngSpeed(std::nextafter(0.0f, 1.0f)); },
         false},
        {"other system", [](catalog::PerfCurve &c) { c.Item(1)->setSystemID(7); }, false},
        {"one point more",
         [](catalog::PerfCurve &c) {
             c.Add(MakePoint({200, "mm/s", 0, "N"}));
         },
         false},
    };
    for (const Case &c : cases) {
        catalog::PerfCurve changed = build(c.change);
        EXPECT_EQ(changed.CurveIsSame(reference), c.same) << c.name;
    }
}

// Keeps what the last CurveGraph call passed in, so the test can inspect it afterwards.
struct RecordingChart : catalog::CurveChart {
    std::vector<float> x, y;
    // Starts at -1 so that a chart that was never called cannot match the expected set number or
    // count.
    std::int16_t setNumber = -1, numPoints = -1;
    void CurveGraph(const std::vector<float> &xs, const std::vector<float> &ys, std::int16_t set,
                    std::int16_t count) override
    {
        x = xs;
        y = ys;
        setNumber = set;
        numPoints = count;
    }
};

TEST_F(PerfCurveTest, GraphCurvePlotsConvertedPointsAsItsDataSetWithAxesOnRequest)
{
    catalog::PerfCurve curve;
    Fill(curve, {{0, "mm/s", 10, "N"}, {500, "mm/s", 2, "N"}});
    // The curve hands this number to the chart as the data set to fill.
    curve.setSetNumber(3);

    RecordingChart speedAsX;
    EXPECT_TRUE(curve.GraphCurve(Code("m/s"), Code("N"), true, speedAsX));
    // 500 mm/s arrives as 0.5 m/s; the chart gets converted values, not stored ones.
    EXPECT_EQ(speedAsX.x, (std::vector<float>{0.0f, 0.5f}));
    EXPECT_EQ(speedAsX.y, (std::vector<float>{10.0f, 2.0f}));
    EXPECT_EQ(speedAsX.setNumber, 3);
    EXPECT_EQ(speedAsX.numPoints, 2);

    RecordingChart forceAsX;
    EXPECT_TRUE(curve.GraphCurve(Code("m/s"), Code("N"), false, forceAsX));
    // With the flag false only the axes change places; the converted values are the same as
    // before.
    EXPECT_EQ(forceAsX.x, speedAsX.y);
    EXPECT_EQ(forceAsX.y, speedAsX.x);
    EXPECT_TRUE(reports.Reports().empty());
}

TEST_F(PerfCurveTest, WritingSystemIDStampsOnlyThePointsAlreadyThere)
{
    catalog::PerfCurve curve;
    Fill(curve, {{0, "mm/s", 10, "N"}, {100, "mm/s", 0, "N"}});
    // The identifier is copied into the points present at this moment. A point added later keeps
    // its own, here 0, until the identifier is written again.
    curve.setSystemID(42);
    auto late = curve.Add(MakePoint({200, "mm/s", 0, "N"}));
    EXPECT_EQ(curve.Item(1)->SystemID(), 42);
    EXPECT_EQ(curve.Item(2)->SystemID(), 42);
    EXPECT_EQ(late->SystemID(), 0);
}

TEST_F(PerfCurveTest, CollectionMembersRaiseForPositionsAndKeysThatDoNotExist)
{
    catalog::PerfCurve curve;
    curve.Add(MakePoint({0, "mm/s", 10, "N"}), QStringLiteral("start"));
    // Keys are matched without regard to case, which is why adding "Start" below collides with
    // "start".
    EXPECT_EQ(curve.Item(QStringLiteral("START")), curve.Item(1));
    EXPECT_THROW(curve.Add(MakePoint({1, "mm/s", 1, "N"}), QStringLiteral("Start")), errors::AppError);
    EXPECT_THROW(curve.Item(2), errors::AppError);
    // Positions begin at 1, so 0 is as invalid as 2 in a curve with one point.
    EXPECT_THROW(curve.Item(0), errors::AppError);
    EXPECT_THROW(curve.Remove(QStringLiteral("end")), errors::AppError);
    curve.Remove(QStringLiteral("start"));
    // Removing the single keyed point empties the curve, which also shows that the refused Add
    // left nothing behind.
    EXPECT_EQ(curve.Count(), 0);
}

} // namespace

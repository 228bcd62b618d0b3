// Cutting a speed-force curve by a torque or thrust limit (the lower envelope of the two) and by a
// mechanical speed limit (a vertical drop at the maximum speed).
#include "curves/logic/CurveLimits.h"
#include "curves/logic/CurveSets.h"
#include "fixtures/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

using Points = std::vector<std::pair<float, float>>;

// Adds the points in the order given, all with the same pair of units. The defaults, mm/s and N,
// are also the units a converted result comes out in, so tests that leave them out can compare
// plain numbers.
catalog::PerfCurve Curve(const Points &points, const QString &speedUnits = "mm/s", const QString &forceUnits = "N")
{
    catalog::PerfCurve curve;
    for (const auto &[speed, force] : points)
        curves::AddPoint(curve, speed, speedUnits, force, forceUnits);
    return curve;
}

// Drops the units, so 2 kN and 2 N look alike here. Where units matter, a test must check UnitsOf
// as well.
Points Of(const catalog::PerfCurve &curve)
{
    Points points;
    for (const auto &p : curve)
        points.emplace_back(p->sngSpeed(), p->sngTorque());
    return points;
}

// Gives one text such as "mm/s|N" per point, in curve order, so a single point left unconverted
// shows up in the comparison.
QStringList UnitsOf(const catalog::PerfCurve &curve)
{
    QStringList units;
    for (const auto &p : curve)
        units << p->sngSpeedUnits() + "|" + p->sngTorqueUnits();
    return units;
}

class CurveLimits : public ::testing::Test {
protected:
    fixtures::ProgramFolder folder{{.units = true}};
};

TEST_F(CurveLimits, AZeroLimitLeavesTheInputAsItStands)
{
    // The units differ from the limit's on purpose: a conversion would turn 2 into 2000 and show
    // at once.
    catalog::PerfCurve input = Curve({{0, 2}, {1, 1.5f}}, "m/s", "kN");
    {
        SCOPED_TRACE("a force limit of 0 everywhere");
        // Taken literally, the lower of the two forces would be 0 at every speed. A zero limit has
        // to count as no limit instead.
        catalog::PerfCurve limit = Curve({{0, 0}, {2000, 0}});
        catalog::PerfCurve output;
        curves::ApplyLowerEnvelope(input, output, limit);
        EXPECT_EQ(Of(output), Of(input));
        EXPECT_EQ(UnitsOf(output), UnitsOf(input));
    }
    {
        SCOPED_TRACE("a speed limit of 0");
        // A speed limit is passed as a vertical line: the speed both points share is the limit,
        // here 0, and the forces only give the line its height.
        catalog::PerfCurve limit = Curve({{0, 0}, {0, 3000}});
        // The output starts with a point of its own, which must be gone afterwards for the
        // comparison with the input to hold.
        catalog::PerfCurve output = Curve({{9, 9}});
        curves::ApplySpeedLimit(input, output, limit);
        EXPECT_EQ(Of(output), Of(input));
        EXPECT_EQ(UnitsOf(output), UnitsOf(input));
    }
}

TEST_F(CurveLimits, ALimitThatNeverCrossesGivesTheInputConverted)
{
    catalog::PerfCurve input = Curve({{0, 2}, {1, 1.5f}}, "m/s", "kN");
    // At 5000 N the limit stays above the input's 2000 N over the whole speed range. Unlike a zero
    // limit it is still applied, so the result takes on mm/s and N although no point is cut.
    catalog::PerfCurve above = Curve({{0, 5000}, {1000, 5000}});
    catalog::PerfCurve output;
    curves::ApplyLowerEnvelope(input, output, above);
    EXPECT_EQ(Of(output), (Points{{0, 2000}, {1000, 1500}}));
    EXPECT_EQ(UnitsOf(output), (QStringList{"mm/s|N", "mm/s|N"}));
}

TEST_F(CurveLimits, TheLowerEnvelopeOfInputAndLimit)
{
    struct Case {
        const char *name;
        Points input, limit, expected;
    };
    // The crossings can be worked out by hand. In the first case the input loses 1 N per mm/s
    // after 100, so it meets 60 N at 140. In the third, 90 - 1.6v equals 80 - 0.4v at v = 8.333,
    // where both are 76.667. In the last, the limit runs on to 200 but the result stops at 100,
    // the input's last speed.
    const Case cases[] = {
        {"a flat limit cutting a falling curve: the crossing, then the curve below it",
         {{0, 100}, {100, 100}, {200, 0}},
         {{0, 60}, {200, 60}},
         {{0, 60}, {100, 60}, {140, 60}, {200, 0}}},
        {"the same speeds: one point each, the lower force, the crossing between them",
         {{0, 40}, {100, 80}, {200, 80}},
         {{0, 60}, {100, 60}, {200, 60}},
         {{0, 40}, {50, 60}, {100, 60}, {200, 60}}},
        {"between the limit's points the limit is interpolated",
         {{0, 90}, {50, 10}, {100, 0}},
         {{0, 80}, {100, 40}},
         {{0, 80}, {8.333333f, 76.666664f}, {50, 10}, {100, 0}}},
        {"a limit ending short of the input caps the rest at its last force",
         {{0, 100}, {100, 40}, {200, 60}},
         {{0, 50}, {150, 50}},
         {{0, 50}, {83.333333f, 50}, {100, 40}, {200, 50}}},
        {"a limit wholly below the input without crossing it cuts the whole input",
         {{0, 100}, {100, 90}},
         {{0, 50}, {200, 50}},
         {{0, 50}, {100, 50}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        catalog::PerfCurve input = Curve(c.input);
        catalog::PerfCurve limit = Curve(c.limit);
        catalog::PerfCurve output;
        curves::ApplyLowerEnvelope(input, output, limit);
        const Points got = Of(output);
        // Has to stop the test on a mismatch, since the loop below indexes the expected points by
        // the size of the result.
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Crossings at thirds, such as 8.333333, have no exact float value, hence the
            // tolerance.
            EXPECT_NEAR(got[i].first, c.expected[i].first, 1e-3) << i;
            EXPECT_NEAR(got[i].second, c.expected[i].second, 1e-3) << i;
        }
    }
}

TEST_F(CurveLimits, TheSpeedLimitDropsVerticallyAtTheMaximumSpeed)
{
    struct Case {
        const char *name;
        Points input;
        Points expected;
    };
    const Points limit = {{150, 0}, {150, 100}, {150, 100}};
    // In the third case the input passes 150 halfway between 80 N and 60 N, so a point at 70 N is
    // added there. The points at 200 and 300 then move back to 150 and keep their forces, which
    // makes five points out of four. An input starting beyond the limit has no earlier point to
    // interpolate from, so nothing is added.
    const Case cases[] = {
        {"an input ending below the limit passes", {{0, 90}, {100, 80}}, {{0, 90}, {100, 80}}},
        {"an input ending at the limit passes", {{0, 90}, {150, 80}}, {{0, 90}, {150, 80}}},
        {"points beyond it drop at the limit",
         {{0, 90}, {100, 80}, {200, 60}, {300, 20}},
         {{0, 90}, {100, 80}, {150, 70}, {150, 60}, {150, 20}}},
        {"an input that starts beyond it drops from its first force", {{200, 60}, {300, 20}}, {{150, 60}, {150, 20}}},
        {"an empty input", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        catalog::PerfCurve input = Curve(c.input);
        catalog::PerfCurve limitCurve = Curve(limit);
        // The leftover point must not survive, least of all with the empty input, where the result
        // has to be empty too.
        catalog::PerfCurve output = Curve({{1, 1}});
        curves::ApplySpeedLimit(input, output, limitCurve);
        EXPECT_EQ(Of(output), c.expected);
    }
    // With an empty input the envelope is empty as well; the limit's own points must not be taken
    // over as a curve.
    catalog::PerfCurve empty, output, flat = Curve({{0, 10}, {100, 10}});
    curves::ApplyLowerEnvelope(empty, output, flat);
    EXPECT_EQ(output.Count(), 0);
}

} // namespace

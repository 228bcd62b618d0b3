/*
 * Exercises the tables behind a chart: colour, symbol and legend for each set, X and Y values for
 * each set and point, and one torque value for each point. Sets and points count from 1, and the
 * number of sets depends on the kind of chart. The tests fix which indexes are refused with an
 * error, which are ignored, and which cells the extremes and the reset take in.
 */
#include "charts/core/ChartData.h"
#include "charts/core/ChartError.h"

#include <gtest/gtest.h>

using namespace charts;

namespace {

// Turns a ChartError into its number, with 0 for a call that went through, so that good and bad
// rows can share one expectation. Exceptions of other types pass on to the test framework.
int ErrorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const ChartError &e) {
        return e.number;
    }
    return 0;
}

} // namespace

// A speed-torque chart has sets 1 to 7, a profile chart sets 1 to 6.
TEST(ChartData, PerSetTablesAcceptOnlyTheSetsTheControlHas)
{
    const struct {
        ChartKind kind;
        int set;
        bool stored;
    } cases[] = {
        {ChartKind::SpeedTorque, 7, true},  {ChartKind::Profile, 7, false},     {ChartKind::Profile, 6, true},
        {ChartKind::SpeedTorque, 0, false}, {ChartKind::SpeedTorque, 8, false}, {ChartKind::Profile, 0, false},
    };
    for (const auto &c : cases) {
        ChartData data(c.kind);
        // The first setter that throws skips the others, so a refused row proves the refusal for
        // SetColor only, while a stored row needs all three to succeed.
        const int error = ErrorOf([&] {
            data.SetColor(c.set, 255);
            data.SetSymbol(c.set, 3);
            data.SetLegend(c.set, QStringLiteral("x"));
        });
        EXPECT_EQ(error, c.stored ? 0 : ErrorNumber::SubscriptOutOfRange) << "set " << c.set;
        EXPECT_EQ(ErrorOf([&] { data.Color(c.set); }), c.stored ? 0 : ErrorNumber::SubscriptOutOfRange);
        if (c.stored) {
            EXPECT_EQ(data.Color(c.set), 255);
        }
        // A write to one set, or a refused write, must not reach a neighbour's colour.
        for (int set = 1; set <= data.SetCount(); ++set)
            if (set != c.set) {
                EXPECT_EQ(data.Color(set), 0);
            }
    }
}

// Points run from 1 to 100 in each set.
TEST(ChartData, PointsOutsideTheTablesRaise9ButTorqueIsDropped)
{
    ChartData data(ChartKind::Profile);
    const struct {
        int set, point;
        bool ok;
    } cases[] = {{1, 100, true}, {1, 0, false}, {1, 101, false}, {7, 1, false}, {6, 1, true}};
    for (const auto &c : cases)
        EXPECT_EQ(ErrorOf([&] { data.SetPoint(PointTable::X, c.set, c.point, 1); }),
                  c.ok ? 0 : ErrorNumber::SubscriptOutOfRange)
            << c.set << "/" << c.point;

    // These return without an error, unlike SetPoint with the same point numbers. The extreme
    // staying 0 shows that neither value was stored.
    data.SetTorque(0, 5);
    data.SetTorque(101, 5);
    EXPECT_EQ(data.AltDataMax(), 0);
    data.SetTorque(100, 5);
    data.SetTorque(3, -2);
    EXPECT_EQ(data.AltDataMax(), 5);
    EXPECT_EQ(data.AltDataMin(), -2);
}

// The row {1, 1, 5, 5} shows that untouched cells, which hold 0, do not count towards the minimum.
// In {3, 1} only the first points 5, -3 and 100 are compared. With no sets or no points both
// extremes are 0.
TEST(ChartData, ExtremesCoverOnlyTheSetsAndPointsInUse)
{
    ChartData data(ChartKind::SpeedTorque);
    data.SetPoint(PointTable::Y, 1, 1, 5);
    data.SetPoint(PointTable::Y, 1, 2, 9);
    data.SetPoint(PointTable::Y, 2, 1, -3);
    data.SetPoint(PointTable::Y, 3, 1, 100); // beyond the sets in use below
    const struct {
        int sets, points;
        float min, max;
    } cases[] = {
        {2, 2, -3, 9}, {1, 1, 5, 5}, {1, 2, 5, 9}, {0, 2, 0, 0}, {2, 0, 0, 0}, {3, 1, -3, 100},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(data.DataMin(PointTable::Y, c.sets, c.points), c.min) << c.sets << "x" << c.points;
        EXPECT_EQ(data.DataMax(PointTable::Y, c.sets, c.points), c.max) << c.sets << "x" << c.points;
    }
    // The counts passed in are held to the table limits too: 8 sets and 101 points are each one
    // too many.
    EXPECT_EQ(ErrorOf([&] { data.DataMax(PointTable::Y, 8, 1); }), ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(ErrorOf([&] { data.DataMin(PointTable::X, 1, 101); }), ErrorNumber::SubscriptOutOfRange);
}

// Colours and legends belong to the chart's setup and must survive when the data are cleared;
// torque counts as point data and goes with it.
TEST(ChartData, ResetZeroesThePointsOnly)
{
    ChartData data(ChartKind::Profile);
    data.SetPoint(PointTable::X, 2, 4, 7);
    data.SetTorque(4, 7);
    data.SetColor(2, 99);
    data.SetLegend(2, QStringLiteral("kept"));
    data.ResetPoints();
    EXPECT_EQ(data.Point(PointTable::X, 2, 4), 0);
    EXPECT_EQ(data.AltDataMax(), 0);
    EXPECT_EQ(data.Color(2), 99);
    EXPECT_EQ(data.Legend(2), QStringLiteral("kept"));
}

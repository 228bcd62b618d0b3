// The checks and edits of a custom profile's points: zero end, largest speed, shifting later points,
// splitting a segment at zero speed.
#include "common/units/UnitCodes.h"
#include "profile/CustomProfile.h"
#include "ProfileTestSupport.h"

#include <memory>

using profile::EndsOnZero;
using profile::MaxCustomSpeed;
using profile::SegmentTimesUpdate;
using profile::SolveOutcome;
using profile::SplitAtZero;
using profile::ZeroSplit;

namespace {

// Builds points from rows of speed, speed unit, time and time unit, so that one list can mix
// units. Acceleration and displacement are left as a new point has them, since these tests look at
// speeds and times only.
engineering::ProfilePoints Points(std::initializer_list<std::tuple<float, const char *, float, const char *>> rows)
{
    engineering::ProfilePoints points;
    for (const auto &[speed, speedUnits, time, timeUnits] : rows) {
        auto p = std::make_shared<engineering::ProfilePoint>();
        p->setSpeed(speed);
        p->setSpeedUnits(units::UnitCodePad(QString::fromLatin1(speedUnits)));
        p->setTime(time);
        p->setTimeUnits(units::UnitCodePad(QString::fromLatin1(timeUnits)));
        points.Add(p);
    }
    return points;
}

class CustomProfileTest : public ProfileUnitsFixture {};

} // namespace

TEST_F(CustomProfileTest, EndsOnZeroAndLargestSpeed)
{
    // An empty list has no last point and so does not count as ending on zero.
    EXPECT_FALSE(EndsOnZero(engineering::ProfilePoints()));
    EXPECT_TRUE(EndsOnZero(Points({{0, "mm/s", 0, "sec"}, {100, "mm/s", 1, "sec"}, {0, "mm/s", 2, "sec"}})));
    // No tolerance is applied at this size: a last speed of 0.0001 mm/s is still not zero.
    EXPECT_FALSE(EndsOnZero(Points({{0, "mm/s", 0, "sec"}, {0.0001f, "mm/s", 1, "sec"}})));

    // Mixed units: 0.2 m/s is the largest, whatever sign.
    const engineering::ProfilePoints mixed = Points(
        {{0, "mm/s", 0, "sec"}, {150, "mm/s", 1, "sec"}, {-0.2f, "m/s", 2, "sec"}});
    // -0.2 m/s becomes 200 mm/s without its sign and so beats 150 mm/s. Comparing the bare numbers
    // would have picked 150.
    EXPECT_NEAR(MaxCustomSpeed(mixed, QStringLiteral("mm/s")), 200.0f, 1e-3);
    EXPECT_EQ(MaxCustomSpeed(engineering::ProfilePoints(), QStringLiteral("mm/s")), 0.0f);
}

TEST_F(CustomProfileTest, LaterPointsMoveEachInItsOwnUnit)
{
    engineering::ProfilePoints points = Points(
        {{0, "mm/s", 0, "sec"}, {100, "mm/s", 1, "sec"}, {100, "mm/s", 2000, "msec"}, {0, "mm/s", 3, "sec"}});
    // The index names the end point of the changed segment, which already has its new time. Only
    // the points after it move, so point 2 stays at 1 s. For point 3 the 0.5 s become 500 msec,
    // which takes it from 2000 to 2500.
    SegmentTimesUpdate(points, 2, 0.5f); // segment 1 (points 1-2) grew by 0.5 s
    EXPECT_FLOAT_EQ(points.Item(2)->Time(), 1.0f);
    EXPECT_NEAR(points.Item(3)->Time(), 2500.0f, 1e-2);
    EXPECT_NEAR(points.Item(4)->Time(), 3.5f, 1e-5);
}

TEST_F(CustomProfileTest, SplitAtZeroSpeed)
{
    struct Case {
        // Speeds at both ends of the segment and its duration, followed by the expected answer:
        // whether it splits, and the seconds before and after the zero crossing.
        float start, end, duration;
        bool splits;
        float first, rest;
    } cases[] = {
        {100, -100, 2, true, 1, 1}, {100, -300, 2, true, 0.5f, 1.5f}, {0, -50, 2, false, 0, 0},
        {100, 0, 2, false, 0, 0},   {-10, -50, 2, false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.end);
        SolveOutcome outcome;
        // The speed changes evenly, so zero is reached after the share start / (start - end) of
        // the time. From 100 to -300 in 2 s that is 100 / 400 of 2 s, so 0.5 s, and 1.5 s remain.
        // A segment that only starts or ends at zero, or keeps one sign, is not split and gives 0
        // for both parts.
        const ZeroSplit split = SplitAtZero(c.start, c.end, c.duration, outcome);
        EXPECT_FALSE(outcome.rejected);
        EXPECT_EQ(split.splits, c.splits);
        EXPECT_NEAR(split.firstSeconds, c.first, 1e-6);
        EXPECT_NEAR(split.restSeconds, c.rest, 1e-6);
    }

    // A segment of no duration is refused rather than divided by zero.
    SolveOutcome outcome;
    // The speeds do cross zero here, so the missing duration alone causes the refusal. The reason
    // comes back through the outcome argument, because the returned split can only say that
    // nothing was split.
    EXPECT_FALSE(SplitAtZero(100, -100, 0, outcome).splits);
    EXPECT_TRUE(outcome.rejected);
    EXPECT_EQ(outcome.warning, QStringLiteral("Invalid time value.\r\nYou must enter a non-zero time value."));
}

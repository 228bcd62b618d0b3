// Profile figures, sorting and the collection, in memory.
#include "foundation/errors/AppError.h"
#include "engineering/ProfilePoints.h"
#include "units/UnitCatalog.h"

#include <gtest/gtest.h>

namespace {

// A point in short form: seconds and RPM hold unless a test names other units.
struct P {
    float time;
    float speed;
    const char *timeUnits = "sec";
    const char *speedUnits = "RPM";
};

// Builds a rotary profile with both ratios at 1, so motor speed equals load speed until a test
// changes that. Points go in as listed and are not sorted here.
engineering::ProfilePoints Profile(std::initializer_list<P> points)
{
    engineering::ProfilePoints profile;
    profile.setGr1(1.0f);
    profile.setGr2(1.0f);
    profile.setRotary(true);
    for (const P &p : points) {
        auto point = std::make_shared<engineering::ProfilePoint>();
        point->setTime(p.time);
        point->setTimeUnits(QLatin1String(p.timeUnits));
        point->setSpeed(p.speed);
        point->setSpeedUnits(QLatin1String(p.speedUnits));
        profile.Add(point);
    }
    return profile;
}

class ProfileFigures : public ::testing::Test {
protected:
    UnitCatalog units;
};

TEST_F(ProfileFigures, TriangleWithATrailingDwell)
{
    engineering::ProfilePoints profile = Profile({{0, 0}, {1, 100}, {2, 0}, {3, 0}});
    EXPECT_FLOAT_EQ(profile.TotalProfileTime(), 3.0f);
    // The dwell is the stretch from 2 s to 3 s, where both ends are at zero speed. That leaves 2
    // of 3 seconds moving, a duty of 66.667%.
    EXPECT_FLOAT_EQ(profile.TotalDwellTime(), 1.0f);
    EXPECT_NEAR(profile.DutyCycle(), 66.667, 1e-3);
    EXPECT_EQ(profile.CyclesPerProfile(), 1);
    // 3600 s / 3 s = 1200 cycles per hour, which falls in the band where q is 0.9.
    EXPECT_EQ(profile.CyclesPerHour(), 1200);
    EXPECT_FLOAT_EQ(profile.q(), 0.9f);
    // The mean is weighted by time: (50 x 1 + 50 x 1 + 0 x 1) / 3 = 33.333 RPM.
    EXPECT_NEAR(profile.MeanSpeed(), 33.333, 1e-3);

    profile.setGr1(2.0f);
    profile.setGr2(5.0f);
    // Both ratios multiply the speed: 33.333 x 2 x 5 = 333.33 RPM.
    EXPECT_NEAR(profile.MeanSpeed(), 333.33, 1e-2);
}

TEST_F(ProfileFigures, LinearSpeedsReachTheMotorThroughTheLead)
{
    engineering::ProfilePoints profile = Profile(
        {{0, 0, "sec", "mm/s"}, {1, 100, "sec", "mm/s"}, {2, 0, "sec", "mm/s"}, {3, 0, "sec", "mm/s"}});
    profile.setRotary(false);
    profile.setLead(5.0f);
    // The mean of 33.333 mm/s over a 5 mm lead is 6.667 rev/s, or 400 RPM.
    EXPECT_NEAR(profile.MeanSpeed(), 400.0, 1e-3);
    // A zero lead gives a speed of 0 instead of a division by zero.
    profile.setLead(0.0f);
    EXPECT_EQ(profile.MeanSpeed(), 0.0f);
    // Points held in other units count by their value in seconds and mm/s.
    engineering::ProfilePoints mixed = Profile(
        {{0, 0, "msec", "m/s"}, {1000, 0.1f, "msec", "m/s"}, {2, 0, "sec", "mm/s"}, {0.05f, 0, "min", "mm/s"}});
    mixed.setRotary(false);
    mixed.setLead(5.0f);
    EXPECT_NEAR(mixed.MeanSpeed(), 400.0, 1e-2);
    EXPECT_FLOAT_EQ(mixed.TotalProfileTime(), 3.0f);
}

TEST_F(ProfileFigures, ProfileBeginningWithADwell)
{
    engineering::ProfilePoints profile = Profile({{0, 0}, {1, 0}, {2, 100}, {3, 0}});
    // A dwell at the start counts towards the cycles: the same triangle with its dwell at the end
    // gives 1.
    EXPECT_EQ(profile.CyclesPerProfile(), 2);
    EXPECT_FLOAT_EQ(profile.TotalDwellTime(), 1.0f);
}

TEST_F(ProfileFigures, CyclesPerHourRoundsHalvesToEvenAndSetsQ)
{
    // A half goes to the even neighbour: 3600 / 1440 = 2.5 gives 2, and 3600 / 480 = 7.5 gives 8.
    // The other rows sit near the steps of q: 1000 cycles still give 1.0 but 1001 give 0.9, and
    // 5000 give 0.7 but 5143 give 0.5.
    struct Case {
        float profileTime;
        std::int32_t cyclesPerHour;
        float q;
    } cases[] = {
        {1440, 2, 1.0f}, // 2.5
        {480, 8, 1.0f},  // 7.5
        {0.72f, 5000, 0.7f}, {0.7f, 5143, 0.5f}, {1.44f, 2500, 0.9f}, {3.6f, 1000, 1.0f}, {3.5964036f, 1001, 0.9f},
    };
    for (const Case &c : cases) {
        engineering::ProfilePoints profile = Profile({{0, 0}, {c.profileTime / 2, 100}, {c.profileTime, 0}});
        EXPECT_EQ(profile.CyclesPerHour(), c.cyclesPerHour) << c.profileTime;
        EXPECT_FLOAT_EQ(profile.q(), c.q) << c.profileTime;
    }
}

TEST_F(ProfileFigures, EmptyProfile)
{
    engineering::ProfilePoints profile = Profile({});
    EXPECT_EQ(profile.TotalProfileTime(), 0.0f);
    EXPECT_EQ(profile.TotalDwellTime(), 0.0f);
    EXPECT_EQ(profile.CyclesPerProfile(), 0);
    // Without points there are no cycles in the profile, yet the hourly figure is 1 and not 0, and
    // q stays at 1.
    EXPECT_EQ(profile.CyclesPerHour(), 1);
    EXPECT_EQ(profile.q(), 1.0f);
    EXPECT_EQ(profile.MeanSpeed(), 0.0f);
}

TEST_F(ProfileFigures, WrittenDutyCycleIsNeverReadBack)
{
    engineering::ProfilePoints profile = Profile({{0, 0}, {1, 100}, {2, 0}, {3, 0}});
    // The setter accepts a value, but the getter works the duty out from the points again.
    profile.setDutyCycle(40.0f);
    EXPECT_NEAR(profile.DutyCycle(), 66.667, 1e-3);
}

TEST_F(ProfileFigures, SortOrdersByTimeInSecondsAndKeepsTies)
{
    // In seconds the times are 2, 0.5, 1, 1 and 0. Compared as bare numbers, the 500 msec point
    // would come last instead of second.
    engineering::ProfilePoints profile = Profile({{2, 20}, {500, 5, "msec"}, {1, 10}, {1, 11}, {0, 0}});
    profile.Item(1)->setProfileID(1);
    profile.Item(2)->setProfileID(2);
    const engineering::ProfilePoints::PointPtr first = profile.Item(1);
    ASSERT_TRUE(profile.Sort());
    // 10 stays ahead of 11: both are at 1 s and keep the order in which they were added.
    const float expectedSpeeds[] = {0, 5, 10, 11, 20};
    for (int i = 1; i <= profile.Count(); ++i)
        EXPECT_EQ(profile.Item(i)->Speed(), expectedSpeeds[i - 1]) << i;
    // Contents move; the point objects and their ProfileIDs stay in place.
    EXPECT_EQ(profile.Item(1), first);
    EXPECT_EQ(profile.Item(1)->ProfileID(), 1);
    EXPECT_EQ(profile.Item(2)->ProfileID(), 2);
}

TEST(ProfilePointsCollection, PositionsAndKeys)
{
    // Positions count from 1 and keys ignore case, so "C" finds the point added as "c" and "A" is
    // refused as a duplicate of "a".
    engineering::ProfilePoints profile;
    auto a = profile.Add(std::make_shared<engineering::ProfilePoint>(), QStringLiteral("a"));
    auto b = profile.Add(std::make_shared<engineering::ProfilePoint>());
    auto c = profile.Add(std::make_shared<engineering::ProfilePoint>(), QStringLiteral("c"));
    EXPECT_EQ(profile.Count(), 3);
    EXPECT_EQ(profile.Item(QStringLiteral("C")), c);
    EXPECT_THROW(profile.Add(std::make_shared<engineering::ProfilePoint>(), QStringLiteral("A")), errors::AppError);
    EXPECT_THROW(profile.Item(0), errors::AppError);
    // Position 4 is still empty, so the refused Add above left nothing behind.
    EXPECT_THROW(profile.Item(4), errors::AppError);
    EXPECT_THROW(profile.Item(QStringLiteral("b")), errors::AppError);
    profile.Remove(QStringLiteral("a"));
    // Removing a point closes the gap: b moves from position 2 to 1, and after the next removal c
    // does.
    EXPECT_EQ(profile.Item(1), b);
    profile.Remove(1);
    EXPECT_EQ(profile.Item(1), c);
    int walked = 0;
    // Entries that are not c add nothing, so the sum of 1 shows that c is met once.
    for (const engineering::ProfilePoints::Entry &e : profile)
        walked += e.point == c;
    EXPECT_EQ(walked, 1);
    EXPECT_TRUE(profile.Clear());
    EXPECT_EQ(profile.Count(), 0);
    EXPECT_THROW(profile.Remove(1), errors::AppError);
}

} // namespace

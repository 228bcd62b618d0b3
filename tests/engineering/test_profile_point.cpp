// A profile point in memory: copy and swap.
#include "engineering/ProfilePoint.h"

#include <gtest/gtest.h>

namespace {

// Gives the numbers distinct values, base + 1 to base + 6, so that two fields mixed up in a copy
// or swap show as a mismatch. Base 10 makes speed 11, time 12 and load 16.
engineering::ProfilePoint Filled(std::int32_t id, float base)
{
    engineering::ProfilePoint p;
    p.setProfileID(id);
    p.setSpeed(base + 1);
    p.setTime(base + 2);
    p.setSpeedUnits(QStringLiteral("RPM"));
    p.setTimeUnits(QStringLiteral("msec"));
    p.setDisplacement(base + 3);
    p.setDisplacementUnits(QStringLiteral("rev"));
    p.setAcceleration(base + 4);
    p.setAccelerationUnits(QStringLiteral("rad/s^2"));
    p.setEndSpeedGiven(true);
    p.setDisplacementGiven(true);
    p.setTimeGiven(true);
    p.setAccelerationGiven(true);
    p.setLoadTorqueRequired(true);
    p.setTorqueRequired(base + 5);
    p.setTorqueRequiredUnits(QStringLiteral("lb-in"));
    p.setLoadTorqueValue(base + 6);
    p.setLoadTorqueValueUnits(QStringLiteral("oz-in"));
    return p;
}

// Leaves ProfileID out on purpose: Swap keeps it in place while CopyFrom takes it, so each test
// checks it separately.
void ExpectSameContents(const engineering::ProfilePoint &a, const engineering::ProfilePoint &b)
{
    EXPECT_EQ(a.Speed(), b.Speed());
    EXPECT_EQ(a.Time(), b.Time());
    EXPECT_EQ(a.SpeedUnits(), b.SpeedUnits());
    EXPECT_EQ(a.TimeUnits(), b.TimeUnits());
    EXPECT_EQ(a.Displacement(), b.Displacement());
    EXPECT_EQ(a.DisplacementUnits(), b.DisplacementUnits());
    EXPECT_EQ(a.Acceleration(), b.Acceleration());
    EXPECT_EQ(a.AccelerationUnits(), b.AccelerationUnits());
    EXPECT_EQ(a.EndSpeedGiven(), b.EndSpeedGiven());
    EXPECT_EQ(a.DisplacementGiven(), b.DisplacementGiven());
    EXPECT_EQ(a.TimeGiven(), b.TimeGiven());
    EXPECT_EQ(a.AccelerationGiven(), b.AccelerationGiven());
    EXPECT_EQ(a.LoadTorqueRequired(), b.LoadTorqueRequired());
    EXPECT_EQ(a.TorqueRequired(), b.TorqueRequired());
    EXPECT_EQ(a.TorqueRequiredUnits(), b.TorqueRequiredUnits());
    EXPECT_EQ(a.LoadTorqueValue(), b.LoadTorqueValue());
    EXPECT_EQ(a.LoadTorqueValueUnits(), b.LoadTorqueValueUnits());
}

TEST(ProfilePoint, SwapExchangesEverythingButProfileID)
{
    engineering::ProfilePoint a = Filled(7, 10);
    engineering::ProfilePoint b;
    b.setProfileID(9);
    // Apart from the ID and this speed, b keeps its initial values, so the swap has to carry unset
    // fields over as well as filled ones.
    b.setSpeed(-5);
    // Copies taken before the swap, because Swap changes both points and nothing else would hold
    // the former contents.
    const engineering::ProfilePoint formerA = a;
    const engineering::ProfilePoint formerB = b;

    EXPECT_TRUE(a.Swap(b));
    ExpectSameContents(a, formerB);
    ExpectSameContents(b, formerA);
    // The IDs stay with their objects: a is still 7 although it now holds what b held.
    EXPECT_EQ(a.ProfileID(), 7);
    EXPECT_EQ(b.ProfileID(), 9);
}

TEST(ProfilePoint, CopyFromTakesProfileIDToo)
{
    engineering::ProfilePoint a;
    const engineering::ProfilePoint b = Filled(9, 20);
    EXPECT_TRUE(a.CopyFrom(b));
    ExpectSameContents(a, b);
    // Unlike Swap, the copy replaces the ID as well, here the initial one with 9.
    EXPECT_EQ(a.ProfileID(), 9);
}

TEST(ProfilePoint, LoadValueIsKeptWhateverTheFlag)
{
    engineering::ProfilePoint p;
    EXPECT_EQ(p.ProfileID(), 0);
    EXPECT_TRUE(p.SpeedUnits().isEmpty());
    // The setter and getter do not look at LoadTorqueRequired: 25 reads back while the flag is
    // false. Dropping the load of a segment without one happens when a row is read from the table.
    p.setLoadTorqueValue(25.0f);
    EXPECT_FALSE(p.LoadTorqueRequired());
    EXPECT_EQ(p.LoadTorqueValue(), 25.0f);
}

} // namespace

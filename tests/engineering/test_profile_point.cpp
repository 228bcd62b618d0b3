// A profile point in memory: copy and swap.
#include "engineering/ProfilePoint.h"

#include <gtest/gtest.h>

namespace {

ProfilePoint Filled(std::int32_t id, float base)
{
    ProfilePoint p;
    p.setProfileID(id);
    p.setSpeed(base + 1);
    p.setTime(base + 2);
    p.setSpeedUnits(QStringLiteral("RPM"));
    p.setTimeUnits(QStringLiteral("msec"));
    p.setSngDispL(base + 3);
    p.setSngDispLUnits(QStringLiteral("rev"));
    p.setSngAl(base + 4);
    p.setSngALUnits(QStringLiteral("rad/s^2"));
    p.setLogEndSpeed(true);
    p.setLogDisplacement(true);
    p.setLogTime(true);
    p.setLogAccel(true);
    p.setLoadTorqueRequired(true);
    p.setSngTqRequired(base + 5);
    p.setStrTqRequiredUnits(QStringLiteral("lb-in"));
    p.setLoadTorqueValue(base + 6);
    p.setLoadTorqueValueUnits(QStringLiteral("oz-in"));
    return p;
}

void ExpectSameContents(const ProfilePoint &a, const ProfilePoint &b)
{
    EXPECT_EQ(a.Speed(), b.Speed());
    EXPECT_EQ(a.Time(), b.Time());
    EXPECT_EQ(a.SpeedUnits(), b.SpeedUnits());
    EXPECT_EQ(a.TimeUnits(), b.TimeUnits());
    EXPECT_EQ(a.sngDispL(), b.sngDispL());
    EXPECT_EQ(a.sngDispLUnits(), b.sngDispLUnits());
    EXPECT_EQ(a.sngAl(), b.sngAl());
    EXPECT_EQ(a.sngALUnits(), b.sngALUnits());
    EXPECT_EQ(a.logEndSpeed(), b.logEndSpeed());
    EXPECT_EQ(a.logDisplacement(), b.logDisplacement());
    EXPECT_EQ(a.logTime(), b.logTime());
    EXPECT_EQ(a.logAccel(), b.logAccel());
    EXPECT_EQ(a.LoadTorqueRequired(), b.LoadTorqueRequired());
    EXPECT_EQ(a.sngTqRequired(), b.sngTqRequired());
    EXPECT_EQ(a.strTqRequiredUnits(), b.strTqRequiredUnits());
    EXPECT_EQ(a.LoadTorqueValue(), b.LoadTorqueValue());
    EXPECT_EQ(a.LoadTorqueValueUnits(), b.LoadTorqueValueUnits());
}

TEST(ProfilePoint, SwapExchangesEverythingButProfileID)
{
    ProfilePoint a = Filled(7, 10);
    ProfilePoint b;
    b.setProfileID(9);
    b.setSpeed(-5);
    const ProfilePoint formerA = a;
    const ProfilePoint formerB = b;

    EXPECT_TRUE(a.Swap(b));
    ExpectSameContents(a, formerB);
    ExpectSameContents(b, formerA);
    EXPECT_EQ(a.ProfileID(), 7);
    EXPECT_EQ(b.ProfileID(), 9);
}

TEST(ProfilePoint, CopyFromTakesProfileIDToo)
{
    ProfilePoint a;
    const ProfilePoint b = Filled(9, 20);
    EXPECT_TRUE(a.CopyFrom(b));
    ExpectSameContents(a, b);
    EXPECT_EQ(a.ProfileID(), 9);
}

TEST(ProfilePoint, LoadValueIsKeptWhateverTheFlag)
{
    ProfilePoint p;
    EXPECT_EQ(p.ProfileID(), 0);
    EXPECT_TRUE(p.SpeedUnits().isEmpty());
    p.setLoadTorqueValue(25.0f);
    EXPECT_FALSE(p.LoadTorqueRequired());
    EXPECT_EQ(p.LoadTorqueValue(), 25.0f);
}

} // namespace

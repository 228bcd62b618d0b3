// Energy exchanged with the drive in one segment, positive drawn, negative regenerated.
#include "engineering/SegmentEnergy.h"

#include <gtest/gtest.h>

using namespace engineering;

namespace {

// The size is torque x speed x time / 9.55, with half the speed change as the speed of a ramp: 2 x
// 500 x 0.1 / 9.55 = 10.4712, and 2 x 2000 x 0.1 / 9.55 = 41.8848 at constant speed. There,
// opposite signs of torque and speed make the energy negative.
TEST(SegmentEnergy, MagnitudeAndSignByCase)
{
    const Winding winding{0.5f, 2.0f, 1.41f};
    struct Case {
        const char *name;
        float dN, T, t, N;
        double expected;
    } cases[] = {
        {"ramp up", 1000, 2, 0.1f, 1000, 10.4712},
        {"braking to a stop", -1000, -2, 0.1f, 0, -10.4712},
        {"load decelerating by itself", -1000, 2, 0.1f, 0, 10.4712},
        {"ramp between speeds counts half the change", 1000, 2, 0.1f, 2000, 10.4712},
        {"constant speed against the torque", 0, -2, 0.1f, 2000, -41.8848},
        {"constant speed", 0, 2, 0.1f, -2000, -41.8848},
        {"standstill draws its copper loss", 0, 1, 1, 0, 16.92},
        {"standstill with negative torque", 0, -1, 1, 0, 16.92},
        {"no torque", 1000, 0, 0.1f, 1000, 0.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(eqnSegmentEnergy(c.dN, c.T, c.t, c.N, winding), c.expected, 1e-3) << c.name;
}

// The standstill loss divides the torque by the torque constant, so a constant of 0 has to be
// answered with 0 instead of a division by zero.
TEST(SegmentEnergy, StandstillWithoutTorqueConstantIsZero)
{
    EXPECT_EQ(eqnSegmentEnergy(0, 1, 1, 0, Winding{0.0f, 2.0f, 1.41f}), 0.0f);
    // The heat factor applies only at standstill.
    EXPECT_NEAR(eqnSegmentEnergy(0, 1, 1, 0, Winding{0.5f, 2.0f, 1.0f}), 12.0, 1e-4);
    EXPECT_NEAR(eqnSegmentEnergy(1000, 2, 0.1f, 1000, Winding{0.5f, 2.0f, 1.0f}), 10.4712, 1e-3);
}

TEST(SegmentEnergy, CopperLossIsAddedWithoutClamping)
{
    // The loss is (1 / 0.5)^2 x 2 / 2 x 3 x 1 = 12, and -10 + 12 = 2. The 1.41 does not enter, and
    // squaring drops the sign of the torque.
    const Winding winding{0.5f, 2.0f, 1.41f};
    EXPECT_NEAR(eqnEnergyPlusCopperLoss(-10, 1, 1, winding), 2.0, 1e-5);
    EXPECT_NEAR(eqnEnergyPlusCopperLoss(-10, -1, 1, winding), 2.0, 1e-5);
    EXPECT_EQ(eqnEnergyPlusCopperLoss(-10, 1, 1, Winding{0.0f, 2.0f, 1.41f}), -10.0f);
    EXPECT_NEAR(eqnEnergyPlusCopperLossLinear(-10, 1, 1, winding), 2.0, 1e-5);
}

TEST(SegmentEnergy, LinearTwinHasNoSpeedFactor)
{
    const Winding winding{50.0f, 2.0f, 1.41f};
    // The ramp takes half the change, 100 x 1 / 2 x 0.5 = 25; constant speed takes all of it, 100
    // x 2 x 0.5 = 100.
    EXPECT_NEAR(eqnSegmentEnergyLinear(1, 100, 0.5f, 1, winding), 25.0, 1e-4);
    EXPECT_NEAR(eqnSegmentEnergyLinear(-1, -100, 0.5f, 0, winding), -25.0, 1e-4);
    EXPECT_NEAR(eqnSegmentEnergyLinear(0, 100, 0.5f, 2, winding), 100.0, 1e-4);
    // (100 / 50)^2 x 2 / 2 x 1.41 x 3 x 1
    EXPECT_NEAR(eqnSegmentEnergyLinear(0, 100, 1, 0, winding), 16.92, 1e-4);
}

} // namespace

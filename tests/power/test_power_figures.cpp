// The per-axis figures of power supply sizing, against values worked out by hand.
#include "power/PowerSupplyFigures.h"

#include <gtest/gtest.h>

namespace {

using namespace power;

TEST(PowerFigures, MachineToolDutyFractionFollowsTheAxisCount)
{
    const std::vector<std::pair<int, float>> cases = {{0, 0.0f},  {1, 0.6f},  {2, 0.38f}, {3, 0.3f}, {5, 0.3f},
                                                      {6, 0.28f}, {8, 0.28f}, {9, 0.0f},  {-1, 0.0f}};
    for (const auto &[axes, fraction] : cases)
        EXPECT_FLOAT_EQ(MachineToolDutyFraction(axes), fraction) << axes;
}

TEST(PowerFigures, RotaryDecelerationAndEnergy)
{
    const Winding winding{0.5f, 2.0f};
    // 0.001 kg-m^2 from 2000 rpm at 6.666667 N-m.
    const float td = DecelTimeRotary(0.0008f, 0.0002f, 2000.0f, 6.666667f);
    EXPECT_NEAR(td, 0.0314136f, 1e-6f);
    // From 3000 rpm: kinetic 49.3407 J, winding 432 W over t_d, friction 0.5 N-m over half the speed.
    EXPECT_NEAR(JoulesRegenRotary(0.0008f, 0.0002f, 3000.0f, 6.0f, 0.5f, td, winding), -33.30304f, 1e-3f);
    EXPECT_NEAR(RegenPeakWatts(6.666667f, 2000.0f, true, false, winding), 862.8272f, 1e-2f);
    // A braking segment of the profile: |-1.5 x 1910| / 9.55 - 3 (1.5 / 0.5)^2 x 2 / 2.
    EXPECT_NEAR(RegenPeakWatts(-1.5f, 1910.0f, true, true, winding), 273.0f, 1e-3f);
    EXPECT_NEAR(WindingLoss(6.0f, winding), 432.0f, 1e-3f);
}

TEST(PowerFigures, LinearDecelerationAndEnergy)
{
    const Winding winding{50.0f, 4.0f};
    // (1 kg counterweight + 2 kg slide + 3 kg payload) over 2 coils plus a 1 kg coil, from 2 m/s at 100 N.
    const LinearMasses masses{2.0f, 3.0f, 1.0f, 2, 1.0f};
    const float td = DecelTimeLinear(masses, 2.0f, 100.0f);
    EXPECT_NEAR(td, 0.08f, 1e-6f);
    // 100 N over half of 3 m/s for t_d, less 3 (100/50)^2 x 4/2 W of winding loss, less -0.608336 N of load.
    EXPECT_NEAR(JoulesRegenLinear(100.0f, 3.0f, -0.608336f, td, winding), -10.153f, 1e-3f);
    EXPECT_NEAR(RegenPeakWatts(100.0f, 2.0f, false, false, winding), 176.0f, 1e-3f);
}

// A linear motor is rated at its rated speed; one that gives none, at the speed its rated power is given
// at (2885 W / 577 N = 5 m/s); one that gives neither has no rating, never a rating of 0.
TEST(PowerFigures, LinearRatingFromTheRatedSpeedOrTheRatedPower)
{
    struct Case {
        const char *what;
        LinearRatingFields motor;
        std::optional<float> speed, power;
    };
    const Case cases[] = {
        {"rated speed", {5.0f, 577.0f, 2885.0f}, 5.0f, 2885.0f},
        {"rated speed, no rated power", {4.0f, 577.0f, 0.0f}, 4.0f, 2308.0f},
        {"rated power only", {0.0f, 577.0f, 2885.0f}, 5.0f, 2885.0f},
        {"no force at rated speed", {0.0f, 0.0f, 2885.0f}, std::nullopt, 2885.0f},
        {"neither", {0.0f, 577.0f, 0.0f}, std::nullopt, std::nullopt},
        {"nothing", {}, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(LinearRatedSpeed(c.motor), c.speed) << c.what;
        EXPECT_EQ(LinearRatedPower(c.motor), c.power) << c.what;
    }
}

// Where the winding takes in more than the braking gives back (577 N at 54.63 N/A and 2.717 ohm lose
// 454.6 W; a rotary 6 N-m at 0.5 N-m/A and 2 ohm lose 432 W), the peak regeneration is 0, not below.
TEST(PowerFigures, PeakRegenerationIsNeverBelowZero)
{
    EXPECT_EQ(RegenPeakWatts(577.0f, 0.0f, false, false, {54.63f, 2.717f}), 0.0f);
    EXPECT_EQ(RegenPeakWatts(577.0f, 0.5f, false, false, {54.63f, 2.717f}), 0.0f); // 288.5 W braking
    EXPECT_EQ(RegenPeakWatts(-6.0f, 10.0f, true, true, {0.5f, 2.0f}), 0.0f);       // 6.3 W braking
    EXPECT_NEAR(RegenPeakWatts(577.0f, 5.0f, false, false, {54.63f, 2.717f}), 2430.357f, 1e-2f);
}

TEST(PowerFigures, ZeroDivisorsGiveZero)
{
    const Winding noConstant{0.0f, 2.0f};
    EXPECT_EQ(DecelTimeRotary(0.001f, 0.0002f, 2000.0f, 0.0f), 0.0f);
    EXPECT_EQ(DecelTimeLinear(LinearMasses{}, 2.0f, 0.0f), 0.0f);
    EXPECT_EQ(JoulesRegenRotary(0.001f, 0.0f, 3000.0f, 6.0f, 0.0f, 0.03f, noConstant), 0.0f);
    EXPECT_EQ(JoulesRegenLinear(100.0f, 3.0f, 0.0f, 0.08f, noConstant), 0.0f);
    EXPECT_EQ(RegenPeakWatts(6.0f, 2000.0f, true, false, noConstant), 0.0f);
    EXPECT_EQ(PowerFraction(100.0f, 0.0f), 0.0f);
    EXPECT_EQ(MaxResistanceCompute(0.0f, 320.0f), 0.0f);
}

TEST(PowerFigures, CapacitorsJudgeTheProfileEnergyOrElseTheDeceleration)
{
    struct Case {
        std::optional<float> profile;
        float decel;
        float capacitor;
        bool absorbed;
    };
    const Case cases[] = {
        {-5.0f, -40.0f, 10.0f, true},  // the stored profile energy decides, not the deceleration
        {-10.0f, -40.0f, 10.0f, true}, // up to the capacitor energy inclusive
        {-12.0f, -1.0f, 10.0f, false},
        {std::nullopt, -40.0f, 10.0f, false}, // no profile energy: the deceleration's 40 J reach the resistor
        {std::nullopt, -8.0f, 10.0f, true},
        {std::nullopt, 0.0f, 0.0f, true}, // an axis that regenerates nothing, on a drive without capacitors
        {0.0f, -40.0f, 0.0f, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CapacitorsAbsorb(c.profile, c.decel, c.capacitor), c.absorbed)
            << (c.profile ? *c.profile : -999.0f) << " / " << c.decel << " / " << c.capacitor;
}

TEST(PowerFigures, MaxResistanceTakesThePeakPowerAsAbsoluteValue)
{
    EXPECT_NEAR(MaxResistanceCompute(250.0f, 320.0f), 409.6f, 1e-3f);
    EXPECT_NEAR(MaxResistanceCompute(-250.0f, 320.0f), 409.6f, 1e-3f);
}

} // namespace

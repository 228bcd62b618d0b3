// The per-axis figures of power supply sizing, against values worked out by hand.
#include "power/PowerSupplyFigures.h"

#include <gtest/gtest.h>

#include <cmath>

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
    // 0.001 kg-m^2 from 3000 rpm at 6 N-m at every speed: t = 0.001 x 3000 / (6 x 9.55); kinetic 49.34075 J,
    // winding 432 W over t, friction 0.5 N-m over half the speed: E = -(49.34075 - 22.61780 - 4.11173).
    const search::SpeedCurve flat({{0.0f, 6.0f}, {4000.0f, 6.0f}});
    const std::optional<RotaryStop> stop = RotaryStopOnPeakCurve(flat, 3000.0f, 0.0008f, 0.0002f, 0.5f, winding);
    ASSERT_TRUE(stop);
    EXPECT_NEAR(stop->time, 0.0523560f, 1e-6f);
    EXPECT_NEAR(stop->joules, -22.61122f, 1e-3f);
    EXPECT_NEAR(stop->peakWatts, 1452.817f, 1e-2f);
    EXPECT_NEAR(RegenPeakWatts(6.666667f, 2000.0f, true, false, winding), 862.8272f, 1e-2f);
    // A braking segment of the profile: |-1.5 x 1910| / 9.55 - 3 (1.5 / 0.5)^2 x 2 / 2.
    EXPECT_NEAR(RegenPeakWatts(-1.5f, 1910.0f, true, true, winding), 273.0f, 1e-3f);
    EXPECT_NEAR(WindingLoss(6.0f, winding), 432.0f, 1e-3f);
}

// A stop from 3000 rpm braked along the peak curve, 0.001 kg-m^2, 0.5 N-m of friction, Kt 0.5 N-m/A. Worked
// by hand over the curve's straight pieces (t = J / 9.55 x integral dn / T, winding loss 3 (T / Kt)^2 Rm / 2
// over t, friction 0.5 N-m x speed over t), the peak where T(n) n / 9.55 - loss(T(n)) is highest:
// - falling from 8 N-m at standstill to 6 N-m at 3000 rpm, 2 ohm: the power rises all the way, the peak is
//   at 3000 rpm: 6 x 3000 / 9.55 - 432 = 1452.817 W; t = 0.001 / 9.55 x 1500 ln(8/6) = 0.0451857 s,
//   E = -(49.34075 - 26.38743 - 3.71852) = -19.23479 J.
// - flat 8 N-m to a corner at 2000 rpm, falling to 4 N-m at 3000 rpm, 2 ohm: at 3000 rpm the stop returns
//   4 x 3000 / 9.55 - 192 = 1064.545 W, but at 2628.63 rpm, where 5.48548 N-m brake, 1509.886 - 361.097 =
//   1148.788 W; t = 0.001 / 9.55 x (2000 / 8 + 250 ln 2) = 0.0443232 s, E = -(49.34075 - 27.64398 - 3.80004)
//   = -17.89673 J.
// - the same curve on 0.5 ohm: the peak moves down to 2205.63 rpm (7.17748 N-m), 1503.134 W; the winding
//   takes a quarter, 6.91099 J: E = -38.62971 J.
// A curve that ends below the maximum speed, or reaches 0 on the way, gives no braking there: no stop.
// Without a torque constant the energy and the peak are 0, the time stays.
TEST(PowerFigures, ARotaryStopBrakesAlongThePeakCurve)
{
    struct Case {
        const char *what;
        std::vector<search::CurvePointValue> curve;
        float resistance;
        float torqueConstant;
        std::optional<RotaryStop> stop;
    };
    const Case cases[] = {
        {"falling curve", {{0, 8}, {3000, 6}}, 2.0f, 0.5f, RotaryStop{0.0451857f, -19.23479f, 1452.817f}},
        {"corner below the maximum speed",
         {{0, 8}, {2000, 8}, {3000, 4}},
         2.0f,
         0.5f,
         RotaryStop{0.0443232f, -17.89673f, 1148.788f}},
        {"corner, a smaller winding loss",
         {{0, 8}, {2000, 8}, {3000, 4}},
         0.5f,
         0.5f,
         RotaryStop{0.0443232f, -38.62971f, 1503.134f}},
        {"curve beyond the maximum speed, vertical end",
         {{0, 8}, {2000, 8}, {3000, 4}, {3500, 2}, {3500, 0}},
         2.0f,
         0.5f,
         RotaryStop{0.0443232f, -17.89673f, 1148.788f}},
        {"curve ending below the maximum speed", {{0, 8}, {2500, 6}}, 2.0f, 0.5f, std::nullopt},
        {"curve reaching 0 on the way", {{0, 8}, {1000, 0}, {2000, 8}, {3000, 6}}, 2.0f, 0.5f, std::nullopt},
        {"curve starting above standstill", {{500, 8}, {3000, 6}}, 2.0f, 0.5f, std::nullopt},
        {"no torque constant", {{0, 8}, {3000, 6}}, 2.0f, 0.0f, RotaryStop{0.0451857f, 0.0f, 0.0f}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<RotaryStop> stop = RotaryStopOnPeakCurve(search::SpeedCurve(c.curve), 3000.0f, 0.0008f,
                                                                     0.0002f, 0.5f, {c.torqueConstant, c.resistance});
        ASSERT_EQ(stop.has_value(), c.stop.has_value());
        if (!stop)
            continue;
        EXPECT_NEAR(stop->time, c.stop->time, 1e-6f);
        EXPECT_NEAR(stop->joules, c.stop->joules, 1e-3f);
        EXPECT_NEAR(stop->peakWatts, c.stop->peakWatts, 1e-2f);
    }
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
    EXPECT_EQ(DecelTimeLinear(LinearMasses{}, 2.0f, 0.0f), 0.0f);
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

// The energy left to dissipate is a remainder: what a stop returns (stored negative, as it flows back) as an
// amount, and 0 (not -0, which prints "-0") where the winding and the load take in all of it or more.
TEST(PowerFigures, EnergyLeftToDissipateIsNeverBelowZero)
{
    const struct {
        float stored, left;
    } cases[] = {{-5.935f, 5.935f}, {-40.222f, 40.222f}, {0.0f, 0.0f}, {-0.0f, 0.0f}, {3.5f, 0.0f}};
    for (const auto &c : cases) {
        const float left = EnergyLeftToDissipate(c.stored);
        EXPECT_EQ(left, c.left) << c.stored;
        EXPECT_FALSE(std::signbit(left)) << c.stored;
    }
}

TEST(PowerFigures, MaxResistanceTakesThePeakPowerAsAbsoluteValue)
{
    EXPECT_NEAR(MaxResistanceCompute(250.0f, 320.0f), 409.6f, 1e-3f);
    EXPECT_NEAR(MaxResistanceCompute(-250.0f, 320.0f), 409.6f, 1e-3f);
}

} // namespace

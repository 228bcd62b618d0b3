// Servo, gearmotor and servo-without-profile sizing against hand-computed figures (see ServoFixture.h).
#include "foundation/errors/AppError.h"
#include "engineering/SegmentEnergy.h"
#include "search/Regeneration.h"
#include "ServoFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace servo_fixture;

constexpr float kTol = 1e-4f;

TEST(ServoProfileEvaluation, RequiredFiguresOfTheProfile)
{
    const search::ServoResults r = search::EvaluateServoProfile(Profile(), Mechanism(), Motor(), Curves(),
                                                                search::ServoMargins{});

    ASSERT_EQ(r.segmentTorques.size(), 4u);
    EXPECT_NEAR(r.segmentTorques[0], 2.5f, kTol);
    EXPECT_NEAR(r.segmentTorques[1], 0.5f, kTol);
    EXPECT_NEAR(r.segmentTorques[2], -1.5f, kTol);
    EXPECT_NEAR(r.segmentTorques[3], 0.0f, kTol);

    EXPECT_NEAR(r.continuousTorqueRequired, 0.948683f, kTol);
    EXPECT_NEAR(r.continuousSpeedRequired, 1432.5f, 1e-2f);
    EXPECT_NEAR(r.peakTorqueRequired, 2.5f, kTol);
    EXPECT_NEAR(r.peakSpeedRequired, 1910.0f, kTol);
    EXPECT_NEAR(r.nMax, 1910.0f, kTol);
    EXPECT_NEAR(r.tAtNMax, 2.5f, kTol);
    EXPECT_NEAR(r.powerRequired, 0.948683f * 1432.5f / 9.55f, 1e-2f);
}

// Each case changes one figure of the passing system and must fail exactly one check.
struct SingleFailure {
    const char *name;
    std::function<void(search::ServoMotor &, search::ServoCurves &, search::ServoMechanism &)> change;
    bool tp, tc, n, j;
    float ratioTp, ratioTc, ratioN, ratioJ;
};

class ServoSingleFailure : public ::testing::TestWithParam<SingleFailure> {};

TEST_P(ServoSingleFailure, FailsOnlyTheCheckThatWasWeakened)
{
    const SingleFailure &c = GetParam();
    search::ServoMotor motor = Motor();
    search::ServoCurves curves = Curves();
    search::ServoMechanism mechanism = Mechanism();
    c.change(motor, curves, mechanism);

    const search::ServoResults r = search::EvaluateServoProfile(Profile(), mechanism, motor, curves,
                                                                search::ServoMargins{});

    EXPECT_EQ(r.passTp, c.tp);
    EXPECT_EQ(r.passTc, c.tc);
    EXPECT_EQ(r.passN, c.n);
    EXPECT_EQ(r.passJ, c.j);
    EXPECT_NEAR(r.ratioTp, c.ratioTp, 1e-3f);
    EXPECT_NEAR(r.ratioTc, c.ratioTc, 1e-3f);
    EXPECT_NEAR(r.ratioN, c.ratioN, 1e-3f);
    EXPECT_NEAR(r.ratioJ, c.ratioJ, 1e-3f);
    // The foldback verdict is given only when peak, continuous and speed all pass; this drive passes it.
    if (c.tp && c.tc && c.n) {
        ASSERT_TRUE(r.validAmpFoldback.has_value());
        EXPECT_TRUE(*r.validAmpFoldback);
    } else {
        EXPECT_FALSE(r.validAmpFoldback.has_value());
    }
    EXPECT_EQ(r.PassesAll(), c.tp && c.tc && c.n && c.j);
}

INSTANTIATE_TEST_SUITE_P(
    HandComputed, ServoSingleFailure,
    ::testing::Values(
        SingleFailure{"PassesEverything", [](search::ServoMotor &, search::ServoCurves &, search::ServoMechanism &) {},
                      true, true, true, true, 2.690667f, 1.856533f, 1.570681f, 4.0f},
        // Continuous curve (0, 1) (3000, 0.8): 0.9045 N-m at 1432.5 rpm, ratio 0.953428.
        SingleFailure{"OnlyRmsTorque",
                      [](search::ServoMotor &, search::ServoCurves &c, search::ServoMechanism &) {
                          c.continuous = search::SpeedCurve({{0.0f, 1.0f}, {3000.0f, 0.8f}});
                      },
                      true, false, true, true, 2.690667f, 0.953428f, 1.570681f, 4.0f},
        // Peak curve falls with speed: (0, 8) (1000, 6) (2000, 2) gives 2.36 N-m at 1910 rpm where 2.5 N-m
        // is needed, while the low-speed part of the curve has plenty.
        SingleFailure{"OnlyPeakTorqueAtSpeed",
                      [](search::ServoMotor &, search::ServoCurves &c, search::ServoMechanism &) {
                          c.peak = search::SpeedCurve({{0.0f, 8.0f}, {1000.0f, 6.0f}, {2000.0f, 2.0f}});
                      },
                      false, true, true, true, 0.944f, 1.856533f, 1.570681f, 4.0f},
        SingleFailure{
            "OnlySpeed",
            [](search::ServoMotor &m, search::ServoCurves &, search::ServoMechanism &) { m.maxSpeed = 1800.0f; }, true,
            true, false, true, 2.690667f, 1.856533f, 0.942408f, 4.0f},
        // The same total inertia split 0.0009 load / 0.0001 motor: torques unchanged, ratio 9, margin 1.8.
        SingleFailure{"OnlyInertiaRatio",
                      [](search::ServoMotor &m, search::ServoCurves &, search::ServoMechanism &mech) {
                          m.inertia = 0.0001f;
                          mech.load.loadInertia = 0.0009f;
                          mech.loadInertia = 0.0009f;
                      },
                      true, true, true, false, 2.690667f, 1.856533f, 1.570681f, 9.0f}),
    [](const ::testing::TestParamInfo<SingleFailure> &info) { return std::string(info.param.name); });

TEST(ServoProfileEvaluation, PeakCurveEndingBelowTheSpeedGivesNothing)
{
    // A peak curve that ends below 1910 rpm offers 0 N-m there: ratio 0, not a pass.
    search::ServoCurves curves = Curves();
    curves.peak = search::SpeedCurve({{0.0f, 8.0f}, {1500.0f, 6.0f}});
    const search::ServoResults beyond = search::EvaluateServoProfile(Profile(), Mechanism(), Motor(), curves,
                                                                     search::ServoMargins{});
    EXPECT_EQ(beyond.ratioTp, 0.0f);
    EXPECT_FALSE(beyond.passTp);
}

TEST(ServoProfileEvaluation, MarginsDivideTheRatios)
{
    search::ServoMargins margins;
    margins.peakTorque = 3.0f;       // 2.690667 / 3 < 1
    margins.continuousTorque = 1.5f; // 1.856533 / 1.5 >= 1
    margins.speed = 0.0f;            // counts as 1
    margins.inertia = 3.0f;          // 4 / 3 > 1
    const search::ServoResults r = search::EvaluateServoProfile(Profile(), Mechanism(), Motor(), Curves(), margins);
    EXPECT_NEAR(r.marratTp, 2.690667f / 3.0f, 1e-4f);
    EXPECT_FALSE(r.passTp);
    EXPECT_NEAR(r.marratTc, 1.856533f / 1.5f, 1e-4f);
    EXPECT_TRUE(r.passTc);
    EXPECT_NEAR(r.marratN, r.ratioN, 1e-6f);
    EXPECT_NEAR(r.marratJ, 4.0f / 3.0f, 1e-4f);
    EXPECT_FALSE(r.passJ);
}

TEST(ServoProfileEvaluation, DeratingComesOffTheContinuousCurve)
{
    search::ServoMotor motor = Motor();
    motor.continuousDerating = 0.5f; // 1.76125 - 0.5 = 1.26125
    EXPECT_NEAR(search::EvaluateServoProfile(Profile(), Mechanism(), motor, Curves(), search::ServoMargins{}).ratioTc,
                1.26125f / 0.948683f, 1e-4f);
    motor.continuousDerating = 5.0f; // never below 0
    EXPECT_EQ(search::EvaluateServoProfile(Profile(), Mechanism(), motor, Curves(), search::ServoMargins{}).ratioTc,
              0.0f);
}

TEST(ServoProfileEvaluation, SealFrictionAddsToEveryMovingSegment)
{
    search::ServoMotor motor = Motor();
    motor.sealFriction = 0.1f;
    const search::ServoResults r = search::EvaluateServoProfile(Profile(), Mechanism(), motor, Curves(),
                                                                search::ServoMargins{});
    EXPECT_NEAR(r.segmentTorques[0], 2.6f, kTol);  // accelerating forward
    EXPECT_NEAR(r.segmentTorques[1], 0.6f, kTol);  // constant speed: divided by E = 1
    EXPECT_NEAR(r.segmentTorques[2], -1.4f, kTol); // opposes the motion
}

TEST(ServoProfileEvaluation, ALoadHeldThroughTheDwellCountsInTheRms)
{
    // 1 N-m of thrust held at rest against 0.5 N-m of friction: 0.5 N-m for the 0.6 s dwell.
    search::MotorProfile profile = Profile();
    profile.segments[3].loaded = true;
    search::ServoMechanism mechanism = Mechanism();
    mechanism.load.thrustTorque = 1.0f;
    const search::ServoResults r = search::EvaluateServoProfile(profile, mechanism, Motor(), Curves(),
                                                                search::ServoMargins{});
    EXPECT_NEAR(r.segmentTorques[3], 0.5f, kTol);
    EXPECT_NEAR(r.continuousTorqueRequired, 1.024695f, kTol); // sqrt(0.9 + 0.5^2 x 0.6)
    EXPECT_NEAR(r.continuousSpeedRequired, 573.0f, 1e-2f);    // the loaded dwell is working time
}

TEST(ServoProfileEvaluation, AProfileRunningBackwardsNeedsWhatTheForwardOneNeeds)
{
    search::MotorProfile backwards = Profile();
    for (search::MotorSegment &s : backwards.segments) {
        s.startSpeed = -s.startSpeed;
        s.endSpeed = -s.endSpeed;
    }
    const search::ServoResults r = search::EvaluateServoProfile(backwards, Mechanism(), Motor(), Curves(),
                                                                search::ServoMargins{});
    const std::vector<float> torques = {-2.5f, -0.5f, 1.5f, 0.0f};
    for (size_t i = 0; i < torques.size(); ++i)
        EXPECT_NEAR(r.segmentTorques[i], torques[i], kTol) << i;
    // The curves are read at 1910 rpm, where they offer torque, not at -1910.
    EXPECT_NEAR(r.ratioTp, 2.690667f, kTol);
    EXPECT_NEAR(r.ratioTc, 1.856533f, 1e-3f);
    EXPECT_NEAR(r.peakSpeedRequired, 1910.0f, 1e-2f);
    EXPECT_NEAR(r.nMax, 1910.0f, 1e-2f);
    EXPECT_NEAR(r.tAtNMax, -2.5f, kTol);
    EXPECT_NEAR(r.ratioN, 1.570681f, kTol);
}

TEST(ServoProfileEvaluation, ReducerEfficiencyAndCouplingsOnTheSpeedChanges)
{
    // A reducer of ratio 1 and 80 % efficiency with 0.0001 kg-m^2 couplings on either side of it.
    search::ServoMechanism mechanism = Mechanism();
    mechanism.train.efficiency1 = 0.8f;
    mechanism.load.coupling1Inertia = 0.0001f;
    mechanism.load.coupling2Inertia = 0.0001f;
    const search::ServoResults r = search::EvaluateServoProfile(Profile(), mechanism, Motor(), Curves(),
                                                                search::ServoMargins{});
    // Driving: 2000 x (0.0008 / 0.8 + 0.0001 / 0.8 + 0.0002 + 0.0001) + 0.5 / 0.8.
    EXPECT_NEAR(r.segmentTorques[0], 3.475f, kTol);
    EXPECT_NEAR(r.segmentTorques[1], 0.625f, kTol);
    // Braking, the load drives back through the losses: -2000 x (0.0008 x 0.8 + 0.0001 x 0.8 + 0.0003) + 0.5 x 0.8.
    EXPECT_NEAR(r.segmentTorques[2], -1.64f, kTol);
}

TEST(ServoProfileEvaluation, FoldbackFailsWhenTheDriveHoldsItsPeakTooLong)
{
    search::ServoMotor motor = Motor();
    motor.drive.continuousCurrent = 0.5f; // 5, 1 and 3 A are all above it: 0.4 s above, 0.2 s allowed
    search::ServoResults r = search::EvaluateServoProfile(Profile(), Mechanism(), motor, Curves(),
                                                          search::ServoMargins{});
    ASSERT_TRUE(r.validAmpFoldback.has_value());
    EXPECT_FALSE(*r.validAmpFoldback);

    motor = Motor();
    motor.drive.peakCurrent = 4.9f; // 2.5 N-m / 0.5 = 5 A
    r = search::EvaluateServoProfile(Profile(), Mechanism(), motor, Curves(), search::ServoMargins{});
    EXPECT_FALSE(*r.validAmpFoldback);

    motor.drive.peakTime.reset(); // no data: passes
    r = search::EvaluateServoProfile(Profile(), Mechanism(), motor, Curves(), search::ServoMargins{});
    EXPECT_TRUE(*r.validAmpFoldback);
}

TEST(ServoProfileEvaluation, RegenerationOfTheBrakingRamp)
{
    // The ramp 1910 -> 0 rpm in 0.1 s at -1.5 N-m returns 0.5 x 1910 x 1.5 x 0.1 / 9.55 = 15 J, less a copper
    // loss of (1.5 / 0.5)^2 x 2 / 2 x 3 x 0.1 = 2.7 J: 12.3 J regenerated. Drawn: 25 J + 20 J.
    const search::ServoResults r = search::EvaluateServoProfile(Profile(), Mechanism(), Motor(), Curves(),
                                                                search::ServoMargins{});
    ASSERT_TRUE(r.profile.has_value());
    const search::RegenerationFigures &g = r.profile->regeneration;
    EXPECT_NEAR(g.wattsProfile, 45.0f, 1e-3f);
    EXPECT_NEAR(g.joulesSegNegSys, -12.3f, 1e-3f);
    EXPECT_NEAR(g.joulesNegMaxProfile, -12.3f, 1e-3f);
    EXPECT_NEAR(g.wattsRegenProfile, -12.3f, 1e-3f);
    EXPECT_NEAR(g.speedAtMaxNegSegment, 1910.0f, kTol);
    EXPECT_NEAR(g.loadAtMaxNegSegment, -1.5f, kTol);
    EXPECT_NEAR(g.totalProfileTime, 1.0f, kTol);
}

// A lowering axis: 1 N-m holds the load, 1.5 N-m accelerates it; up 1000 rpm and down again, each move 0.1 s
// ramp, 0.3 s at speed, 0.1 s ramp, with dwells. Kt 0.5 N-m/A, 2 ohm: a torque T loses 3 (T / 0.5)^2 x 2 / 2 W.
// The braking segments, by hand:
//   lowering at 1000 rpm, 1 N-m:     1 x 1000 / 9.55 - 12 W = 92.712 W; energy -31.414 + 3.600 J = -27.814 J
//   its stop from 1000 rpm, 2.5 N-m: 2.5 x 1000 / 9.55 - 75 W = 186.780 W; energy -13.089 + 7.500 J = -5.589 J
//   the stop of the lift, -0.5 N-m:  0.5 x 1000 / 9.55 - 3 W = 49.356 W; energy -2.618 + 0.300 J = -2.318 J
// The peak is where the profile returns the highest power, at the start of the lowering's stop (186.780 W, a
// resistor of at most 320^2 / 186.780 = 548.2 ohm on a 320 V bus), not in the lowering that returns the most
// energy (92.712 W, which would allow 1104.6 ohm).
TEST(ServoProfileEvaluation, ThePeakRegenerationIsTheProfilesHighestPower)
{
    const engineering::Winding winding{0.5f, 2.0f};
    const std::vector<search::SegmentFigure> segments = {
        {0.0f, 1000.0f, 0.1f, 2.5f},  {1000.0f, 1000.0f, 0.3f, 1.0f}, {1000.0f, 0.0f, 0.1f, -0.5f},
        {0.0f, 0.0f, 0.2f, 1.0f},     {0.0f, -1000.0f, 0.1f, -0.5f},  {-1000.0f, -1000.0f, 0.3f, 1.0f},
        {-1000.0f, 0.0f, 0.1f, 2.5f}, {0.0f, 0.0f, 0.2f, 1.0f},
    };
    const search::RegenerationFigures g = search::ProfileRegeneration(segments, 1.4f, winding,
                                                                      search::MotionKind::Rotary);
    EXPECT_NEAR(g.speedAtMaxNegSegment, 1000.0f, kTol);
    EXPECT_NEAR(g.loadAtMaxNegSegment, 2.5f, kTol);
    EXPECT_NEAR(engineering::eqnRegeneratedPower(g.loadAtMaxNegSegment, g.speedAtMaxNegSegment, true, winding),
                186.780f, 1e-3f);
    EXPECT_NEAR(g.joulesNegMaxProfile, -27.814f, 1e-3f);
    EXPECT_NEAR(g.joulesSegNegSys, -27.814f - 5.589f - 2.318f, 2e-3f);
}

TEST(ServoProfileEvaluation, NothingRequiredGivesFullRatios)
{
    search::MotorProfile still;
    still.segments = {{0.0f, 0.0f, 1.0f, false, 0.0f}};
    still.totalTime = 1.0f;
    search::ServoMechanism mechanism; // no load at all
    const search::ServoResults r = search::EvaluateServoProfile(still, mechanism, Motor(), Curves(),
                                                                search::ServoMargins{});
    EXPECT_EQ(r.ratioTp, 100.0f);
    EXPECT_EQ(r.ratioTc, 100.0f);
    EXPECT_EQ(r.ratioN, 100.0f);
    EXPECT_EQ(r.ratioPower, 100.0f);
    EXPECT_EQ(r.ratioJ, 0.0f);
    EXPECT_EQ(r.peakTorqueRequired, 0.0f);
    EXPECT_EQ(r.continuousTorqueRequired, 0.0f);
    EXPECT_TRUE(r.PassesAll());
}

TEST(ServoProfileEvaluation, ATorqueThatCannotBeComputedIsAnErrorNotAZero)
{
    search::ServoMechanism mechanism = Mechanism();
    mechanism.train.efficiency1 = 0.0f; // a reducer stored with 0 % efficiency
    EXPECT_THROW(search::EvaluateServoProfile(Profile(), mechanism, Motor(), Curves(), search::ServoMargins{}),
                 errors::AppError);
}

TEST(GearmotorProfileEvaluation, AccelerationAndEquivalentTorque)
{
    const search::ServoResults r = search::EvaluateGearmotorProfile(Profile(), Mechanism(), Motor(), Curves(),
                                                                    search::ServoMargins{});
    ASSERT_TRUE(r.profile.has_value());
    // 2000 rad/s^2 x 0.001 kg-m^2.
    EXPECT_NEAR(r.profile->peakAccelTorqueRequired, 2.0f, 1e-3f);
    // (2.5^3 x 955 x 0.1 + 0.5^3 x 1910 x 0.2 + 1.5^3 x 955 x 0.1) / (573 x 1) = 3.25; cube root 1.481248.
    EXPECT_NEAR(r.profile->teqmRequired, 1.481248f, 1e-4f);
    EXPECT_FALSE(r.profile->ratioTeqm.has_value());
    EXPECT_EQ(r.profile->ratioTa, r.ratioTp);
    EXPECT_EQ(r.profile->passTa, r.passTp);
}

TEST(ServoSimpleEvaluation, StoredLoadWithoutProfile)
{
    // 0.5 N-m other + 1 N-m thrust at 1000 rpm, maximum speed 3000 rpm.
    search::StoredServoLoad load;
    load.otherTorque = 0.5f;
    load.thrustTorque = 1.0f;
    load.maxSpeed = 3000.0f;
    load.thrustSpeed = 1000.0f;
    load.loadInertia = 0.0008f;
    const search::ServoResults r = search::EvaluateServoSimple(load, Motor(), Curves(), search::ServoMargins{});
    EXPECT_NEAR(r.peakTorqueRequired, 1.5f, kTol);
    EXPECT_NEAR(r.peakSpeedRequired, 1000.0f, kTol);
    EXPECT_NEAR(r.continuousTorqueRequired, 1.5f, kTol);
    EXPECT_NEAR(r.continuousSpeedRequired, 1000.0f, kTol);
    EXPECT_NEAR(r.nMax, 3000.0f, kTol);
    EXPECT_NEAR(r.tAtNMax, 0.5f, kTol);
    EXPECT_NEAR(r.ratioTp, 7.333333f / 1.5f, 1e-4f);
    EXPECT_NEAR(r.ratioTc, 1.833333f / 1.5f, 1e-4f);
    EXPECT_NEAR(r.ratioN, 1.0f, kTol);
    EXPECT_NEAR(r.powerRequired, 1.5f * 1000.0f / 9.55f, 1e-2f);
    EXPECT_NEAR(r.ratioPower, 400.0f / (1.5f * 1000.0f / 9.55f), 1e-3f);
    ASSERT_TRUE(r.validAmpFoldback.has_value());
    EXPECT_TRUE(*r.validAmpFoldback);
    EXPECT_FALSE(r.profile.has_value());

    // A direct entry: 0.5 N-m continuous at 1000 rpm, 1 N-m intermittent on top of it at 3000 rpm.
    load.directEntry = true;
    const search::ServoResults direct = search::EvaluateServoSimple(load, Motor(), Curves(), search::ServoMargins{});
    EXPECT_NEAR(direct.peakTorqueRequired, 1.5f, kTol);
    EXPECT_NEAR(direct.peakSpeedRequired, 3000.0f, kTol);
    EXPECT_NEAR(direct.continuousTorqueRequired, 0.5f, kTol);
    EXPECT_NEAR(direct.continuousSpeedRequired, 1000.0f, kTol);
    EXPECT_NEAR(direct.tAtNMax, 1.5f, kTol);
    EXPECT_NEAR(direct.powerRequired, 0.5f * 1000.0f / 9.55f, 1e-2f);
}

} // namespace

// Step sizing with and without a profile, on the servo fixture's mechanism and profile (torques 2.5, 0.5,
// -1.5 and 0 N-m with a rotor of 0.0002 kg-m^2) and a step curve (0, 6) (3000, 3): 4.09 N-m at 1910 rpm.
#include "search/StepEvaluation.h"
#include "ServoFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace servo_fixture;

const search::SpeedCurve kStepCurve({{0.0f, 6.0f}, {3000.0f, 3.0f}});

TEST(StepProfileEvaluation, HandComputed)
{
    const search::StepResults r = search::EvaluateStepProfile(Profile(), Mechanism(), 0.0002f, kStepCurve, 3000.0f,
                                                              search::StepMargins{});
    // 4.09 / 2.5 is the lowest of 4.09 / 2.5, 4.09 / 0.5, 4.09 / 1.5 and the torque-free rest.
    EXPECT_NEAR(r.ratioTc, 1.636f, 1e-4f);
    EXPECT_NEAR(r.peakTorqueRequired, 2.5f, 1e-4f);
    EXPECT_NEAR(r.peakSpeedRequired, 1910.0f, 1e-3f);
    EXPECT_NEAR(r.nMax, 1910.0f, 1e-3f);
    EXPECT_NEAR(r.tAtNMax, 2.5f, 1e-4f);
    EXPECT_NEAR(r.ratioN, 3000.0f / 1910.0f, 1e-4f);
    EXPECT_NEAR(r.ratioJ, 4.0f, 1e-4f);
    // Margins 2.0, 1.2, 5.0.
    EXPECT_NEAR(r.marratTc, 0.818f, 1e-4f);
    EXPECT_FALSE(r.passTc);
    EXPECT_TRUE(r.passN);
    EXPECT_TRUE(r.passJ);
}

TEST(StepProfileEvaluation, AProfileRunningBackwards)
{
    search::MotorProfile backwards = Profile();
    for (search::MotorSegment &s : backwards.segments) {
        s.startSpeed = -s.startSpeed;
        s.endSpeed = -s.endSpeed;
    }
    const search::StepResults r = search::EvaluateStepProfile(backwards, Mechanism(), 0.0002f, kStepCurve, 3000.0f,
                                                              search::StepMargins{});
    EXPECT_NEAR(r.ratioTc, 1.636f, 1e-4f); // the curve read at 1910 rpm
    EXPECT_NEAR(r.peakTorqueRequired, 2.5f, 1e-4f);
    EXPECT_NEAR(r.peakSpeedRequired, 1910.0f, 1e-3f);
    EXPECT_NEAR(r.nMax, 1910.0f, 1e-3f);
    EXPECT_NEAR(r.tAtNMax, -2.5f, 1e-4f);
    EXPECT_NEAR(r.ratioN, 3000.0f / 1910.0f, 1e-4f);
}

TEST(StepProfileEvaluation, RatiosWithoutRequirement)
{
    search::MotorProfile still;
    still.segments = {{0.0f, 0.0f, 1.0f, false, 0.0f}};
    still.totalTime = 1.0f;
    const search::StepResults r = search::EvaluateStepProfile(still, search::ServoMechanism{}, 0.0002f, kStepCurve,
                                                              3000.0f, search::StepMargins{});
    EXPECT_EQ(r.ratioTc, search::kStepRatioWithoutTorque);
    EXPECT_EQ(r.peakTorqueRequired, 0.0f);
    EXPECT_EQ(r.ratioN, 100.0f);
    EXPECT_TRUE(r.passTc);
    EXPECT_TRUE(r.passN);
    EXPECT_TRUE(r.passJ);
    // A step curve that could not be read (-1) fails the speed check.
    const search::StepResults unread = search::EvaluateStepProfile(Profile(), Mechanism(), 0.0002f, kStepCurve, -1.0f,
                                                                   search::StepMargins{});
    EXPECT_LT(unread.ratioN, 0.0f);
    EXPECT_FALSE(unread.passN);
}

TEST(StepSimpleEvaluation, StoredLoad)
{
    // 0.5 + 1 N-m at 1000 rpm (5 N-m on the curve), highest speed 3000 rpm.
    search::StoredStepLoad load{0.5f, 1.0f, 3000.0f, 1000.0f, 0.0008f};
    search::StepResults r = search::EvaluateStepSimple(load, 0.0002f, kStepCurve, 3000.0f, search::StepMargins{});
    EXPECT_NEAR(r.ratioTc, 5.0f / 1.5f, 1e-4f);
    EXPECT_NEAR(r.nMax, 3000.0f, 1e-3f);
    EXPECT_NEAR(r.ratioN, 1.0f, 1e-6f);
    EXPECT_NEAR(r.ratioJ, 4.0f, 1e-4f);
    EXPECT_NEAR(r.peakTorqueRequired, 1.5f, 1e-6f);
    EXPECT_NEAR(r.tAtNMax, 1.5f, 1e-6f);
    EXPECT_NEAR(r.peakSpeedRequired, 3000.0f, 1e-3f);
    EXPECT_FALSE(r.passN); // 1.0 / 1.2

    load.otherTorque = -0.5f; // gravity helping the thrust: still 0.5 N-m to hold
    load.thrustTorque = 0.0f;
    r = search::EvaluateStepSimple(load, 0.0f, kStepCurve, 3000.0f, search::StepMargins{});
    EXPECT_NEAR(r.ratioTc, 10.0f, 1e-4f);
    EXPECT_EQ(r.ratioJ, 100.0f); // no rotor inertia

    load = search::StoredStepLoad{};
    r = search::EvaluateStepSimple(load, 0.0002f, kStepCurve, 3000.0f, search::StepMargins{});
    EXPECT_EQ(r.ratioTc, 100.0f);
    EXPECT_EQ(r.ratioN, 100.0f);
}

// A direct entry stores its continuous torque and speed as the other torque and the thrust speed, its
// intermittent torque and speed as the thrust torque and the maximum speed. On the curve above (6 N-m at
// standstill, 1 N-m less each 1000 rpm) each point is read at its own speed; the lower ratio decides.
TEST(StepSimpleEvaluation, DirectEntryAtBothPoints)
{
    const struct {
        float continuousTorque, continuousSpeed, intermittentTorque, intermittentSpeed;
        float ratioTc, torqueRequired, speedRequired, nMax, tAtNMax;
        bool passes; // with a torque margin of 1
    } cases[] = {
        // 3 N-m at 2000 rpm (4 there), not at 1000 rpm (5 there).
        {1.0f, 1000.0f, 2.0f, 2000.0f, 4.0f / 3.0f, 3.0f, 2000.0f, 2000.0f, 3.0f, true},
        // 4.5 N-m at 2500 rpm is more than the 3.5 there: fails, though 5 N-m are there at 1000 rpm.
        {1.0f, 1000.0f, 3.5f, 2500.0f, 3.5f / 4.5f, 4.5f, 2500.0f, 2500.0f, 4.5f, false},
        // The continuous point decides: 4.5 N-m at 2000 rpm (4 there), 5 N-m at 1000 rpm (5 there).
        {4.5f, 2000.0f, 0.5f, 1000.0f, 4.0f / 4.5f, 4.5f, 2000.0f, 2000.0f, 4.5f, false},
        // No intermittent load: the continuous torque at its speed.
        {2.0f, 1000.0f, 0.0f, 0.0f, 2.5f, 2.0f, 1000.0f, 1000.0f, 2.0f, true},
    };
    const search::StepMargins margins{1.0f, 1.2f, 5.0f};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.intermittentTorque << " N-m at " << c.intermittentSpeed << " rpm");
        const search::StoredStepLoad load{
            c.continuousTorque, c.intermittentTorque, c.intermittentSpeed, c.continuousSpeed, 0.0f, true};
        const search::StepResults r = search::EvaluateStepSimple(load, 0.0002f, kStepCurve, 3000.0f, margins);
        EXPECT_NEAR(r.ratioTc, c.ratioTc, 1e-5f);
        EXPECT_NEAR(r.peakTorqueRequired, c.torqueRequired, 1e-6f);
        EXPECT_NEAR(r.peakSpeedRequired, c.speedRequired, 1e-3f);
        EXPECT_NEAR(r.nMax, c.nMax, 1e-3f);
        EXPECT_NEAR(r.tAtNMax, c.tAtNMax, 1e-6f);
        EXPECT_EQ(r.passTc, c.passes);
    }
}

} // namespace

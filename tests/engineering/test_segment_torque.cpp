// Motor torque of profile segments and output power.
#include "foundation/errors/AppError.h"
#include "engineering/SegmentTorque.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace engineering;

namespace {

// Gravity 0.8, friction 0.2, thrust 0.5 N-m, screw efficiency 0.9, no reducers,
// JL 0.0009, JS 0.0003, Jm 0.0003 kg-m^2. 1910 rpm in 0.1 s is 2000 rad/s^2.
struct Fixture {
    ReflectedLoad load;
    DriveTrain train;
    float Jm = 0.0003f;
    Fixture()
    {
        load.gravityTorque = 0.8f;
        load.frictionTorque = 0.2f;
        load.thrustTorque = 0.5f;
        load.loadInertia = 0.0009f;
        load.screwInertia = 0.0003f;
        train.screwEfficiency = 0.9f;
    }
};

TEST(SegmentMotorTorque, MotoringGeneratingAndConstantSpeedCases)
{
    const Fixture f;
    struct Case {
        const char *name;
        float dN, t, N;
        bool thrust;
        float seal;
        double expected;
    } cases[] = {
        {"accelerate forward", 1910, 0.1f, 1910, false, 0, 4.311},
        {"accelerate forward with thrust", 1910, 0.1f, 1910, true, 0, 4.867},
        {"accelerate forward with seal friction", 1910, 0.1f, 1910, false, 0.05f, 4.361},
        {"stop from forward", -1910, 0.1f, 0, false, 0, -1.92},
        {"slow deceleration still generating", -191, 0.1f, 1719, false, 0, 0.618},
        {"constant forward", 0, 0.5f, 1910, false, 0, 1.111},
        {"constant forward with thrust", 0, 0.5f, 1910, true, 0, 1.667},
        {"constant forward with seal friction", 0, 0.5f, 1910, false, 0.05f, 1.167},
        {"constant reverse", 0, 0.5f, -1910, false, 0, 0.667},
        {"standstill", 0, 0.5f, 0, false, 0, 0.8},
        {"standstill with thrust", 0, 0.5f, 0, true, 0, 1.1},
        {"standstill with thrust and seal friction", 0, 0.5f, 0, true, 0.05f, 1.05},
        {"standstill, seal friction without thrust", 0, 0.5f, 0, false, 0.05f, 0.8},
        {"accelerate reverse", -1910, 0.1f, -1910, false, 0, -2.533},
        {"accelerate reverse with thrust", -1910, 0.1f, -1910, true, 0, -3.089},
        {"decelerate reverse, motoring", 191, 0.1f, -1719, false, 0, 0.987},
        {"decelerate reverse with thrust, generating", 191, 0.1f, -1719, true, 0, 0.372},
        {"speed change in no time", 1910, 0.0f, 1910, true, 0, 0.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(SegmentMotorTorque(c.dN, c.t, f.Jm, c.N, c.thrust, c.seal, f.load, f.train), c.expected, 1e-3)
            << c.name;
}

TEST(SegmentTorqueSum, SignDecidesThePowerFlow)
{
    const Fixture f;
    struct Case {
        float dN, N;
        bool thrust;
        double expected;
    } cases[] = {
        {1910, 1910, false, 4.0},   {-1910, 0, false, -3.6},   {-191, 1719, false, -0.9}, {-1910, -1910, false, -2.4},
        {-1910, -1910, true, -4.5}, {191, -1719, false, -0.7}, {191, -1719, true, 0.4},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(SegmentTorqueSum(c.dN, 0.1f, c.N, f.Jm, c.thrust, f.load, f.train), c.expected, 1e-3)
            << c.dN << " " << c.N;
    EXPECT_EQ(SegmentTorqueSum(1910, 0.0f, 1910, f.Jm, false, f.load, f.train), 0.0f);
}

TEST(SegmentMotorTorque, ScrewInertiaLeftOutForConveyorAndDirectEntry)
{
    Fixture f;
    f.load.screwInertiaExcluded = true;
    // 2000 x (0.0009/0.9 + 0.0003) + 1.0/0.9
    EXPECT_NEAR(SegmentMotorTorque(1910, 0.1f, f.Jm, 1910, false, 0, f.load, f.train), 3.711, 1e-3);
}

TEST(SegmentMotorTorque, ZeroRatioOrEfficiencyFailsEverySegment)
{
    // A silent 0 would let a search pass a system it should fail.
    Fixture zeroRatio;
    zeroRatio.load.reducer2Inertia = 1e-4f;
    zeroRatio.train.ratio1 = 0.0f;
    Fixture zeroEfficiency;
    zeroEfficiency.train.efficiency2 = 0.0f;
    for (const Fixture *f : {&zeroRatio, &zeroEfficiency}) {
        EXPECT_THROW(SegmentMotorTorque(1910, 0.1f, f->Jm, 1910, false, 0, f->load, f->train), errors::AppError);
        EXPECT_THROW(SegmentMotorTorque(0, 0.5f, f->Jm, 0, false, 0, f->load, f->train), errors::AppError);
    }
}

// Worked by hand from the servo-sizing rule T = (J_motor + J_load) x angular acceleration + load
// torque, with a lossless train: 0 to 3000 rpm in 0.2 s is 3000 x 2 pi / 60 / 0.2 = 1570.8 rad/s^2;
// J = 0.0002 + 0.0008 kg-m^2, friction 0.5 N-m: T = 1.5708 + 0.5 = 2.0708 N-m.
TEST(SegmentMotorTorque, HandWorkedAccelerationTorque)
{
    ReflectedLoad load;
    load.loadInertia = 0.0008f;
    load.frictionTorque = 0.5f;
    const double alpha = 3000.0 * 2.0 * std::numbers::pi / 60.0 / 0.2;
    const double expected = (0.0002 + 0.0008) * alpha + 0.5;
    EXPECT_NEAR(expected, 2.0708, 1e-4);
    EXPECT_NEAR(SegmentMotorTorque(3000, 0.2f, 0.0002f, 3000, false, 0, load, DriveTrain{}), expected, 0.01 * expected);
}

// Worked by hand: a two-stage train, ratio 3 then 2, lossless. At the motor: rotor 1e-4, reducer 1's
// own inertia 2e-4 (unreduced: it sits at the motor), reducer 2's 9e-4 / 3^2 = 1e-4, a screw of
// 3.6e-3 / (3 x 2)^2 = 1e-4; total 5e-4 kg-m^2. 0 to 1000 rpm in 0.1 s is 1047.2 rad/s^2,
// so T = 5e-4 x 1047.2 = 0.5236 N-m.
TEST(SegmentMotorTorque, HandWorkedTwoStageInertiaCountsFirstStageUnreduced)
{
    ReflectedLoad load;
    load.reducer1Inertia = 2e-4f;
    load.reducer2Inertia = 9e-4f;
    load.screwInertia = 3.6e-3f;
    DriveTrain train;
    train.ratio1 = 3.0f;
    train.ratio2 = 2.0f;
    const double alpha = 1000.0 * 2.0 * std::numbers::pi / 60.0 / 0.1;
    const double expected = 5e-4 * alpha;
    EXPECT_NEAR(expected, 0.5236, 1e-4);
    EXPECT_NEAR(SegmentMotorTorque(1000, 0.1f, 1e-4f, 1000, false, 0, load, train), expected, 0.01 * expected);
}

// Worked by hand: each inertia is scaled by the efficiencies of the stages between it and the motor, dividing
// when the motor drives and multiplying when the load drives back. Reducers of ratio 2 (80 %) and 3 (50 %),
// screw 90 %, so E = 0.36 and Eff1 x Eff2 = 0.4. At the motor: load 0.0036; load coupling 0.0072 / 36 = 0.0002
// and reducer 2's 0.0008 / 4 = 0.0002 (behind both reducers); coupling 2's 0.0004 / 4 = 0.0001 and reducer 1's
// 0.0001 (behind reducer 1); coupling 1 0.00005 and rotor 0.0001 (no efficiency). Friction 0.1 N-m.
// 1910 rpm in 0.1 s is 2000 rad/s^2.
TEST(SegmentMotorTorque, HandWorkedEfficienciesScaleEachInertiaByItsStages)
{
    ReflectedLoad load;
    load.frictionTorque = 0.1f;
    load.loadInertia = 0.0036f;
    load.loadCouplingInertia = 0.0072f;
    load.reducer2Inertia = 0.0008f;
    load.coupling2Inertia = 0.0004f;
    load.reducer1Inertia = 0.0001f;
    load.coupling1Inertia = 0.00005f;
    DriveTrain train;
    train.ratio1 = 2.0f;
    train.ratio2 = 3.0f;
    train.efficiency1 = 0.8f;
    train.efficiency2 = 0.5f;
    train.screwEfficiency = 0.9f;
    const float Jm = 0.0001f;

    // Accelerating, motoring: 2000 x (0.0036/0.36 + 0.0004/0.4 + 0.0002/0.8 + 0.00015) + 0.1/0.36.
    EXPECT_NEAR(SegmentMotorTorque(1910, 0.1f, Jm, 1910, false, 0, load, train), 23.0778, 1e-3);
    // Stopping, generating: -2000 x (0.0036 x 0.36 + 0.0004 x 0.4 + 0.0002 x 0.8 + 0.00015) + 0.1 x 0.36.
    EXPECT_NEAR(SegmentMotorTorque(-1910, 0.1f, Jm, 0, false, 0, load, train), -3.496, 1e-3);
}

TEST(OutputPower, TorqueTimesSpeedOverNinePointFiftyFive)
{
    EXPECT_NEAR(OutputPower(2.0f, 1.0f, 955.0f, false), 300.0, 1e-3);
    EXPECT_NEAR(OutputPower(2.0f, 1.0f, 955.0f, true), 200.0, 1e-3);
}

} // namespace

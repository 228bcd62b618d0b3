// Forces of linear motor stages and electric cylinders.
#include "foundation/errors/AppError.h"
#include "engineering/LinearForces.h"

#include <gtest/gtest.h>

using namespace engineering;

namespace {

// One coil, payload 10 kg, slide 5 kg, coil 2 kg.
struct Stage {
    LinearAxis axis;
    LinearMotorData motor;
    ActuatorInertia actuator;
    // Sets the three masses and leaves the other inputs at their defaults, so a test changes just
    // what it is about. Together they make 10 + 5 + 2 = 17 kg, the moving mass behind the figures
    // below.
    Stage()
    {
        axis.payloadKg = 10.0f;
        axis.slideKg = 5.0f;
        motor.coilMassKg = 2.0f;
    }
};

TEST(LinearForces, AccelerationGravityCounterbalanceFriction)
{
    Stage s;
    // 1 m/s in 0.1 s is 10 m/s^2, and 17 kg x 10 = 170 N.
    EXPECT_NEAR(eqnLinearMotorAccelForce(1.0f, 0.1f, s.axis, s.motor), 170.0, 1e-3);
    s.axis.counterweight = true;
    s.axis.counterbalancePercent = 50.0f;
    // The counterweight moves too: 50% of payload and slide is 7.5 kg more, so (17 + 7.5) x 10 =
    // 245 N.
    EXPECT_NEAR(eqnLinearMotorAccelForce(1.0f, 0.1f, s.axis, s.motor), 245.0, 1e-3);
    // A zero time gives no force instead of a division by zero.
    EXPECT_EQ(eqnLinearMotorAccelForce(1.0f, 0.0f, s.axis, s.motor), 0.0f);

    s.axis.inclineDeg = 90.0f;
    EXPECT_NEAR(eqnLinearGravityForce(s.axis, s.motor), 166.713, 1e-3);
    // Half of the 17 kg weight: 0.5 x 166.713 = 83.357 N, with the coil counted in.
    EXPECT_NEAR(eqnCounterbalanceForce(s.axis, s.motor), 83.357, 1e-3);
    // The flag adds mass to the acceleration force only; the counterbalance force follows the
    // percentage and stays the same without it.
    s.axis.counterweight = false;
    EXPECT_NEAR(eqnCounterbalanceForce(s.axis, s.motor), 83.357, 1e-3);
    // The weight goes with the sine of the incline: 166.713 x 0.5 = 83.357 N.
    s.axis.inclineDeg = 30.0f;
    EXPECT_NEAR(eqnLinearGravityForce(s.axis, s.motor), 83.357, 1e-3);

    Stage flat;
    flat.axis.frictionCoefficient = 0.1f;
    flat.motor.attractionKN = 2.0f;
    // The magnetic attraction presses on the bearings along with the weight: 0.1 x (166.713 +
    // 2000) = 216.671 N.
    EXPECT_NEAR(eqnLinearMotorFrictionForce(flat.axis, flat.motor), 216.671, 1e-3);
    flat.axis.coilCount = 2;
    // Two coils share payload and slide, while the coil mass counts whole: 15 / 2 + 2 = 9.5 kg, so
    // 0.1 x (93.163 + 2000) = 209.316 N for one coil.
    EXPECT_NEAR(eqnLinearMotorFrictionForce(flat.axis, flat.motor), 209.316, 1e-3);
    EXPECT_NEAR(eqnPerCoil(100.0f, flat.axis), 50.0, 1e-6);
}

TEST(LinearForces, ZeroCoilsFailsLoudly)
{
    Stage s;
    s.axis.coilCount = 0;
    EXPECT_THROW(eqnLinearGravityForce(s.axis, s.motor), errors::AppError);
    EXPECT_THROW(eqnLinearMotorAccelForce(1.0f, 0.1f, s.axis, s.motor), errors::AppError);
    EXPECT_THROW(eqnPerCoil(1.0f, s.axis), errors::AppError);
    // The zero time is answered before the mass is divided among the coils, so this call returns 0
    // where the one above throws.
    EXPECT_EQ(eqnLinearMotorAccelForce(1.0f, 0.0f, s.axis, s.motor), 0.0f);
}

TEST(LinearForces, ActuatorFrictionAndMovingMass)
{
    LinearAxis axis;
    axis.isActuator = true;
    axis.payloadKg = 10.0f;
    axis.inclineDeg = 30.0f;
    axis.frictionCoefficient = 0.2f;
    // 0.2 x 10 kg x cos(30) x 9.80665 = 16.986 N.
    EXPECT_NEAR(eqnActuatorFrictionForce(axis), 16.986, 1e-3);

    ActuatorInertia actuator;
    LinearMotorData motor;
    motor.rotorInertia = 1e-4f;
    actuator.baseModelInertia = 2e-4f;
    actuator.inertiaPerMm = 1e-6f;
    // Without a divisor the rotary share is left out.
    EXPECT_NEAR(eqnActuatorAccelForce(1.0f, 0.5f, axis, motor, actuator, 300.0f), 20.0, 1e-4);
    actuator.loadInertiaDivisor = 1e-4f;
    // (1e-6 x 300 + 2e-4 + 1e-4) / 1e-4 = 6 kg more
    EXPECT_NEAR(eqnActuatorAccelForce(1.0f, 0.5f, axis, motor, actuator, 300.0f), 32.0, 1e-3);
    EXPECT_EQ(eqnActuatorAccelForce(1.0f, 0.0f, axis, motor, actuator, 300.0f), 0.0f);
}

TEST(LinearSegmentForce, DirectionLoadAndHoldCases)
{
    // Vertical stage, 1 coil: A = 170 N for 1 m/s in 0.1 s, G 166.713, C = 50% = 83.357,
    // friction 0.1 x 17 x cos(90) x g + 0 = ~0; added force 10 N; load 20 N.
    Stage s;
    s.axis.inclineDeg = 90.0f;
    s.axis.counterbalancePercent = 50.0f;
    s.axis.addedForceN = 10.0f;
    const double A = 170.0, G = 166.713, C = 83.357, D = 10.0, L = 20.0;
    // dv is the speed change and v the speed at the end of the segment. The sign of v gives the
    // direction; at v = 0 the direction is opposite to dv, since the segment came to rest from
    // there. Load and added force turn with the direction, acceleration turns with dv, and gravity
    // and counterbalance keep their signs.
    struct Case {
        const char *name;
        float dv, v;
        bool load, hold;
        double expected;
    } cases[] = {
        {"accelerate up with load", 1, 1, true, false, A + L + G - C + D},
        {"stop from a positive speed keeps the positive row", -1, 0, true, false, -A + L + G - C + D},
        {"accelerate down", -1, -1, true, false, -A - L + G - C - D},
        {"stop from a positive speed without load", -1, 0, false, false, -A + G - C + D},
        {"stop from a negative speed", 1, 0, true, false, A - L + G - C - D},
        {"constant up", 0, 1, true, false, L + G - C + D},
        {"constant down without load", 0, -1, false, false, G - C - D},
        {"dwell with load", 0, 0, true, false, L + G - C + D},
        {"dwell without load ignores the added force", 0, 0, false, false, G - C},
        {"dwell held by a brake", 0, 0, false, true, -C},
        {"dwell held with a load", 0, 0, true, true, -C},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(LinearSegmentForce(c.dv, 0.1f, c.load, 20.0f, c.v, c.hold, s.axis, s.motor, s.actuator, 0.0f),
                    c.expected, 2e-3)
            << c.name;
}

TEST(LinearSegmentForce, ActuatorFrictionOnlyWhenBearingSupported)
{
    LinearAxis axis;
    axis.isActuator = true;
    axis.payloadKg = 10.0f;
    axis.inclineDeg = 30.0f;
    axis.frictionCoefficient = 0.2f;
    const LinearMotorData motor;
    const ActuatorInertia actuator;
    // The sine of 30 degrees is 0.5, so G is 49.033 N.
    const double G = 10.0 * 0.5 * 9.80665;
    // At constant speed there is no acceleration share, and friction stays out although a
    // coefficient is set.
    EXPECT_NEAR(LinearSegmentForce(0, 0.1f, false, 0, 1, false, axis, motor, actuator, 0), G, 2e-3);
    axis.bearingSupported = true;
    EXPECT_NEAR(LinearSegmentForce(0, 0.1f, false, 0, 1, false, axis, motor, actuator, 0), G + 16.986, 2e-3);
}

} // namespace

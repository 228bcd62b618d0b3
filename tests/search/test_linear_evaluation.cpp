// Linear-motor and electric-cylinder sizing against hand-computed figures.
#include "search/LinearEvaluation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A trapezoid in m/s: 0 -> v in 0.1 s, v for 0.2 s, v -> 0 in 0.1 s, rest for 0.6 s.
search::MotorProfile Trapezoid(float v)
{
    search::MotorProfile p;
    p.segments = {{0.0f, v, 0.1f, false, 0.0f},
                  {v, v, 0.2f, false, 0.0f},
                  {v, 0.0f, 0.1f, false, 0.0f},
                  {0.0f, 0.0f, 0.6f, false, 0.0f}};
    p.totalTime = 1.0f;
    return p;
}

// Horizontal stage, one coil, 10 kg payload, 5 kg slide, 2 kg coil, no friction: 17 kg moves, so 1 m/s in
// 0.1 s takes 170 N.
search::LinearMechanism Stage()
{
    search::LinearMechanism m;
    m.axis.payloadKg = 10.0f;
    m.axis.slideKg = 5.0f;
    m.motor.coilMassKg = 2.0f;
    return m;
}

search::LinearCurves StageCurves()
{
    return {search::SpeedCurve({{0.0f, 500.0f}, {2.0f, 300.0f}}), search::SpeedCurve({{0.0f, 150.0f}, {2.0f, 100.0f}})};
}

engineering::Winding StageWinding()
{
    engineering::Winding w;
    w.torqueConstant = 50.0f;
    w.resistance = 2.0f;
    return w;
}

TEST(LinearProfileEvaluation, HandComputed)
{
    const search::ForceFigures f = search::EvaluateLinearProfile(Trapezoid(1.0f), Stage(), StageCurves(), 2.0f,
                                                                 StageWinding());
    ASSERT_EQ(f.segmentForces.size(), 4u);
    EXPECT_NEAR(f.segmentForces[0], 170.0f, 1e-3f);
    EXPECT_NEAR(f.segmentForces[1], 0.0f, 1e-3f);
    EXPECT_NEAR(f.segmentForces[2], -170.0f, 1e-3f);
    EXPECT_NEAR(f.maxSpeedReqd, 1.0f, 1e-6f);
    EXPECT_NEAR(f.maxSpeedForceReqd, 170.0f, 1e-3f); // the largest force at the highest speed
    EXPECT_NEAR(f.maxForceReqd, 170.0f, 1e-3f);
    EXPECT_NEAR(f.peakPowerReqd, 170.0f, 1e-3f);
    // 400 N available at 1 m/s over 170 N.
    EXPECT_NEAR(f.ratioTp, 400.0f / 170.0f, 1e-4f);
    EXPECT_NEAR(f.peakForceRequired, 170.0f, 1e-3f);
    EXPECT_NEAR(f.peakSpeedRequired, 1.0f, 1e-6f);
    // RMS 170 x sqrt(0.2); mean speed of the moving segments 0.75 m/s, 131.25 N available there.
    EXPECT_NEAR(f.continuousForceRequired, 170.0f * std::sqrt(0.2f), 1e-3f);
    EXPECT_NEAR(f.continuousSpeedRequired, 0.75f, 1e-6f);
    EXPECT_NEAR(f.ratioTc, 131.25f / (170.0f * std::sqrt(0.2f)), 1e-4f);
    EXPECT_NEAR(f.ratioN, 2.0f, 1e-6f);
    // Braking 1 -> 0 m/s at -170 N returns 8.5 J less (170 / 50)^2 x 2 / 2 x 3 x 0.1 = 3.468 J of copper loss.
    EXPECT_NEAR(f.regeneration.wattsProfile, 8.5f, 1e-3f);
    EXPECT_NEAR(f.regeneration.joulesNegMaxProfile, -5.032f, 1e-3f);
    EXPECT_NEAR(f.regeneration.wattsRegenProfile, -5.032f, 1e-3f);
    EXPECT_NEAR(f.regeneration.speedAtMaxNegSegment, 1.0f, 1e-6f);
}

TEST(LinearProfileEvaluation, RatiosWithoutSegmentsOrForce)
{
    search::MotorProfile empty;
    search::ForceFigures f = search::EvaluateLinearProfile(empty, Stage(), StageCurves(), 2.0f, StageWinding());
    EXPECT_EQ(f.ratioTp, search::kLinearRatioWithoutSegments);
    EXPECT_EQ(f.ratioTc, 100.0f);
    EXPECT_EQ(f.ratioN, 100.0f);

    search::MotorProfile coasting; // constant speed, no friction, no load: no force anywhere
    coasting.segments = {{1.0f, 1.0f, 1.0f, false, 0.0f}};
    coasting.totalTime = 1.0f;
    f = search::EvaluateLinearProfile(coasting, Stage(), StageCurves(), 2.0f, StageWinding());
    EXPECT_EQ(f.ratioTp, search::kLinearRatioWithoutForce);
}

TEST(LinearProfileEvaluation, SegmentLoadFollowsTheMotion)
{
    search::MotorProfile p = Trapezoid(1.0f);
    p.segments[1].loaded = true;
    p.segments[1].loadN = 50.0f;
    const search::ForceFigures f = search::EvaluateLinearProfile(p, Stage(), StageCurves(), 2.0f, StageWinding());
    EXPECT_NEAR(f.segmentForces[1], 50.0f, 1e-3f);
    EXPECT_NEAR(f.maxSpeedForceReqd, 170.0f, 1e-3f);
}

// Electric cylinder: series 100 + 50 k up to 1000 mm for 300 mm of stroke with 20 mm of limit switches gives
// 350 mm; with 200 mm of thread the free length is 550 mm: critical speed 3996.69 rpm, 666.12 mm/s with a
// 10 mm lead, column load 3197.69 N (root diameter 10 mm, factors 1).
search::CylinderData Cylinder()
{
    search::CylinderData c;
    c.screw.minLengthMm = 100.0f;
    c.screw.lengthStepMm = 50.0f;
    c.screw.maxLengthMm = 1000.0f;
    c.screw.limitSwitchAdderMm = 20.0f;
    c.screw.threadLengthAddMm = 200.0f;
    c.screw.rootDiameterMm = 10.0f;
    c.screw.criticalSpeedFactor = 1.0f;
    c.screw.columnLoadFactor = 1.0f;
    c.screw.leadMmPerRev = 10.0f;
    c.screwType = QStringLiteral("ballscrew");
    c.supplyMaxSpeed = 0.9f;
    c.rated25kmLoad = 100.0f;
    return c;
}

engineering::StrokeRequest Stroke() { return {300.0f, true, false}; }

search::LinearMechanism Cylinder10kg()
{
    search::LinearMechanism m;
    m.axis.isActuator = true;
    m.axis.payloadKg = 10.0f;
    return m;
}

search::LinearCurves CylinderCurves()
{
    return {search::SpeedCurve({{0.0f, 5000.0f}, {1.0f, 3000.0f}}),
            search::SpeedCurve({{0.0f, 1000.0f}, {1.0f, 800.0f}})};
}

TEST(ActuatorProfileEvaluation, HandComputed)
{
    // 10 kg, 0.5 m/s in 0.1 s: 50 N.
    const search::ActuatorResults r = search::EvaluateActuatorProfile(
        Trapezoid(0.5f), Cylinder10kg(), Stroke(), Cylinder(), CylinderCurves(), false, search::ActuatorMargins{},
        engineering::Winding{});
    EXPECT_NEAR(r.forces.segmentForces[0], 50.0f, 1e-3f);
    // 4000 N on the curve at 0.5 m/s, capped at the column load.
    EXPECT_NEAR(r.forces.ratioTp, 3197.69f / 50.0f, 2e-2f);
    // Mean speed 0.375 m/s: 925 N continuous over an RMS of 50 x sqrt(0.2).
    EXPECT_NEAR(r.forces.ratioTc, 925.0f / (50.0f * std::sqrt(0.2f)), 1e-3f);
    EXPECT_NEAR(r.availableSpeed, 0.66612f, 1e-4f); // the critical speed is below the supply's 0.9 m/s
    EXPECT_NEAR(r.forces.ratioN, 0.66612f / 0.5f, 1e-3f);
    EXPECT_TRUE(r.passTp);
    EXPECT_TRUE(r.passTc);
    EXPECT_TRUE(r.passN);
    EXPECT_TRUE(r.meets1MInches); // cube mean 34.7 N against 100 N
    EXPECT_TRUE(r.usesProfile);
}

TEST(ActuatorProfileEvaluation, NoForceAboveTheCriticalSpeed)
{
    const search::ActuatorResults r = search::EvaluateActuatorProfile(
        Trapezoid(0.7f), Cylinder10kg(), Stroke(), Cylinder(), CylinderCurves(), false, search::ActuatorMargins{},
        engineering::Winding{});
    EXPECT_EQ(r.forces.ratioTp, 0.0f);
    EXPECT_FALSE(r.passTp);
    EXPECT_FALSE(r.passN);
}

TEST(ActuatorProfileEvaluation, ScrewWithoutRootDiameterHasNoScrewLimits)
{
    search::CylinderData belt = Cylinder();
    belt.screw.rootDiameterMm = 0.0f;
    belt.supplyMaxSpeed.reset();
    belt.generalMaxSpeed = 2.0f;
    const search::ActuatorResults r = search::EvaluateActuatorProfile(
        Trapezoid(0.7f), Cylinder10kg(), Stroke(), belt, CylinderCurves(), false, search::ActuatorMargins{},
        engineering::Winding{});
    EXPECT_NEAR(r.forces.ratioTp, 3600.0f / 70.0f, 1e-2f);
    EXPECT_NEAR(r.availableSpeed, 2.0f, 1e-6f);
}

TEST(ActuatorProfileEvaluation, DwellHeldByTheScrewOrTheBrake)
{
    search::LinearMechanism vertical = Cylinder10kg();
    vertical.axis.inclineDeg = 90.0f;
    search::CylinderData cylinder = Cylinder();
    const auto dwellForce = [&](bool brake, const QString &screw) {
        cylinder.screwType = screw;
        return search::EvaluateActuatorProfile(Trapezoid(0.5f), vertical, Stroke(), cylinder, CylinderCurves(), brake,
                                               search::ActuatorMargins{}, engineering::Winding{})
            .forces.segmentForces[3];
    };
    EXPECT_NEAR(dwellForce(false, QStringLiteral("ballscrew")), 98.0665f, 1e-2f);
    EXPECT_NEAR(dwellForce(true, QStringLiteral("ballscrew")), 0.0f, 1e-4f);
    EXPECT_NEAR(dwellForce(false, QStringLiteral("lead screw")), 0.0f, 1e-4f);
}

// 20 kg on a 30 degree cylinder (10 mm lead, no friction, a ball screw without brake, so the dwell holds the
// load): a triangle of 250 mm in 1 s, then 1 s at rest. The motor: Kt 0.5 N-m/A, Rm 2 ohm, heat factor 1.41.
// Worked by hand:
//   gravity along the axis G = 20 x 9.80665 x sin 30 = 98.0665 N; the ramps are 1 m/s^2 (0.5 m/s in 0.5 s)
//   up:   accelerating 20 + G = 118.0665 N: 0.5 x 0.5 m/s x 118.0665 N x 0.5 s = 14.7583 J drawn
//         decelerating G - 20 =  78.0665 N: 0.5 x 0.5 x 78.0665 x 0.5        =  9.7583 J drawn
//         (together m g h = 20 x 9.80665 x 0.125 m = 24.5166 J)
//   dwell: the motor holds G. Through the screw, force constant Kt x 2 pi x ratio / lead
//         = 0.5 x 2 pi / 0.010 m = 314.159 N/A (ratio 1), so I = 98.0665 / 314.159 = 0.31216 A and the
//         copper loss is I^2 x Rm / 2 x 1.41 x 3 x 1 s = 0.41218 J (ratio 2: 628.318 N/A, 0.10304 J)
//   sngWattsProfile = (14.7583 + 9.7583 + 0.41218) / 2 s = 12.4644 W (ratio 2: 12.3098 W)
//   down (the same triangle to -250 mm): -0.5 m/s reached with G - 20 = 78.0665 N gives back 9.7583 J less
//         its copper loss (78.0665 / 314.159)^2 x 2 / 2 x 3 x 0.5 s = 0.09262 J: -9.6657 J; stopping with
//         G + 20 = 118.0665 N gives back 14.7583 J less 0.21186 J: -14.5465 J. Regenerated -24.2121 J,
//         sngWattsRegenProfile -12.1061 W; the dwell alone is drawn: 0.41218 J / 2 s = 0.20609 W.
// Taken as a force over the motor's N-m/A, the dwell's loss was (98.0665 / 0.5)^2 x 4.23 = 162,720 J
// (81,372 W) and no braking segment returned anything.
TEST(ActuatorProfileEvaluation, EnergiesAndPowersCountTheMotorCurrent)
{
    search::LinearMechanism incline = Cylinder10kg();
    incline.axis.payloadKg = 20.0f;
    incline.axis.inclineDeg = 30.0f;
    engineering::Winding motor;
    motor.torqueConstant = 0.5f;
    motor.resistance = 2.0f;
    const auto triangle = [](float peak) {
        search::MotorProfile p;
        p.segments = {
            {0.0f, peak, 0.5f, false, 0.0f}, {peak, 0.0f, 0.5f, false, 0.0f}, {0.0f, 0.0f, 1.0f, false, 0.0f}};
        p.totalTime = 2.0f;
        return p;
    };
    struct Case {
        const char *name;
        float peak; // m/s
        float ratio;
        float wattsProfile, wattsRegenProfile, joulesSegNegSys, joulesNegMaxProfile;
    } cases[] = {
        {"up, ratio 1", 0.5f, 1.0f, 12.4644f, 0.0f, 0.0f, 0.0f},
        {"up, ratio 2", 0.5f, 2.0f, 12.3098f, 0.0f, 0.0f, 0.0f},
        {"down, ratio 1", -0.5f, 1.0f, 0.20609f, -12.1061f, -24.2121f, -14.5465f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        search::CylinderData cylinder = Cylinder();
        cylinder.gearRatio = c.ratio;
        const search::RegenerationFigures g = search::EvaluateActuatorProfile(triangle(c.peak), incline, Stroke(),
                                                                              cylinder, CylinderCurves(), false,
                                                                              search::ActuatorMargins{}, motor)
                                                  .forces.regeneration;
        EXPECT_NEAR(g.wattsProfile, c.wattsProfile, 1e-3f);
        EXPECT_NEAR(g.wattsRegenProfile, c.wattsRegenProfile, 1e-3f);
        EXPECT_NEAR(g.joulesSegNegSys, c.joulesSegNegSys, 1e-3f);
        EXPECT_NEAR(g.joulesNegMaxProfile, c.joulesNegMaxProfile, 1e-3f);
        EXPECT_NEAR(g.totalProfileTime, 2.0f, 1e-6f);
    }
}

TEST(ActuatorProfileEvaluation, CylinderWindingWithoutLeadOrRatioCountsNoCopperLoss)
{
    engineering::Winding motor;
    motor.torqueConstant = 0.5f;
    search::CylinderData cylinder = Cylinder();
    EXPECT_NEAR(search::CylinderWinding(motor, cylinder).torqueConstant, 314.159f, 1e-3f);
    cylinder.gearRatio = 0.0f;
    EXPECT_EQ(search::CylinderWinding(motor, cylinder).torqueConstant, 0.0f);
    cylinder.gearRatio = 1.0f;
    cylinder.screw.leadMmPerRev = 0.0f;
    EXPECT_EQ(search::CylinderWinding(motor, cylinder).torqueConstant, 0.0f);
}

TEST(ActuatorDutyCycleEvaluation, OneThrustAtOneSpeed)
{
    search::LinearMechanism m = Cylinder10kg();
    m.axis.addedForceN = 20.0f;
    m.axis.bearingSupported = true;
    m.axis.frictionCoefficient = 0.2f; // 10 x 0.2 x 9.80665 = 19.6133 N
    const search::ActuatorResults r = search::EvaluateActuatorDutyCycle({100.0f, 0.4f}, m, Stroke(), Cylinder(),
                                                                        CylinderCurves(), search::ActuatorMargins{});
    const float thrust = 139.6133f;
    EXPECT_NEAR(r.forces.peakForceRequired, thrust, 1e-3f);
    EXPECT_NEAR(r.forces.continuousForceRequired, thrust, 1e-3f);
    EXPECT_NEAR(r.forces.maxSpeedReqd, 0.4f, 1e-6f);
    EXPECT_NEAR(r.forces.ratioTp, 3197.69f / thrust, 1e-2f);
    EXPECT_NEAR(r.forces.ratioTc, 920.0f / thrust, 1e-3f);
    EXPECT_NEAR(r.forces.ratioN, 0.66612f / 0.4f, 1e-3f);
    EXPECT_FALSE(r.meets1MInches); // 139.6 N against a 100 N rating
    EXPECT_FALSE(r.usesProfile);
}

} // namespace

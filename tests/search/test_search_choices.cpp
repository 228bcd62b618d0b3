// The decided rules of the search engine and the curve walk, as tables of cases.
#include "foundation/errors/AppError.h"
#include "search/SearchChoices.h"
#include "search/SpeedCurve.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace search;

TEST(SearchChoices, RatiosWhenNothingIsRequired)
{
    EXPECT_EQ(RatioOrFull(3.0, 0.0), 100.0f);
    EXPECT_EQ(RatioOrFull(0.0, 0.0), 100.0f);
    EXPECT_FLOAT_EQ(RatioOrFull(3.0, 2.0), 1.5f);
    EXPECT_EQ(PowerRatio(400.0, 0.0), 100.0f); // not 1.0
    EXPECT_FLOAT_EQ(PowerRatio(400.0, 200.0), 2.0f);
    EXPECT_THROW(RatioOrFull(1e30, 1e-30), errors::AppError); // never an infinite ratio in a column
}

TEST(SearchChoices, InertiaRatioGuards)
{
    struct Case {
        double load, motor;
        float ratio;
    };
    const Case cases[] = {{0.004, 0.001, 4.0f}, {0.004, 0.0, 100.0f}, {0.0, 0.0, 0.0f}, {0.0, 0.001, 0.0f}};
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(InertiaRatio(c.load, c.motor), c.ratio) << c.load << " / " << c.motor;
    // The step calculations keep their own answers for a rotor inertia of 0.
    EXPECT_EQ(StepProfileInertiaRatio(0.004, 0.0), 0.0f);
    EXPECT_EQ(StepProfileInertiaRatio(0.0, 0.0), 100.0f);
    EXPECT_EQ(StepSimpleInertiaRatio(0.004, 0.0), 100.0f);
    EXPECT_FLOAT_EQ(StepSimpleInertiaRatio(0.004, 0.002), 2.0f);
}

TEST(SearchChoices, MarginRatiosAndSettings)
{
    EXPECT_FLOAT_EQ(MarginRatio(3.0f, 1.5f), 2.0f);
    EXPECT_FLOAT_EQ(MarginRatio(3.0f, 0.0f), 3.0f);
    EXPECT_FLOAT_EQ(MarginRatio(3.0f, -2.0f), 3.0f);

    struct Case {
        const char *text;
        float value;
    };
    const Case cases[] = {{"1.2", 1.2f}, {" 2 ", 2.0f}, {"", 5.0f}, {"abc", 5.0f}};
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(MarginFromSetting(QString::fromLatin1(c.text), 5.0f), c.value) << c.text;
}

TEST(SearchChoices, DeratingByBrakeAndFeedback)
{
    const MotorDeratings d{0.3f, 0.2f, 0.5f};
    struct Case {
        bool brake;
        std::optional<int> code;
        float derating;
    };
    const Case cases[] = {
        {false, std::nullopt, 0.0f},
        {false, 0, 0.0f},
        {false, 1, 0.0f},
        {false, 2, 0.2f},
        {false, 3, 0.2f},
        {false, 4, 0.0f},
        {false, 5, 0.2f},
        {true, std::nullopt, 0.3f},
        {true, 1, 0.3f},
        {true, 2, 0.5f},
        {true, 5, 0.5f},
        {true, 4, 0.3f},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(ContinuousDerating(c.brake, c.code, d), c.derating)
            << "brake " << c.brake << " code " << c.code.value_or(-1);
    EXPECT_FLOAT_EQ(DeratedAvailable(1.0f, 0.25f), 0.75f);
    EXPECT_EQ(DeratedAvailable(0.2f, 0.25f), 0.0f);
}

TEST(SearchChoices, ProfileFigures)
{
    EXPECT_EQ(SegmentSpeed(-1200.0f, 800.0f), 1200.0f);
    EXPECT_EQ(SegmentSpeed(0.0f, -50.0f), 50.0f);

    // 2 N-m for 1 s, 0 for 1 s, -1 N-m for 2 s over 4 s: sqrt((4 + 0 + 2) / 4).
    const std::vector<SegmentFigure> s = {
        {0.0f, 100.0f, 1.0f, 2.0f, false},
        {100.0f, 100.0f, 1.0f, 0.0f, false},
        {100.0f, 0.0f, 2.0f, -1.0f, false},
    };
    EXPECT_FLOAT_EQ(RmsOverProfile(s, 4.0f), std::sqrt(1.5f));
    EXPECT_EQ(RmsOverProfile(s, 0.0f), 0.0f);
    // (50 x 1 + 100 x 1 + 50 x 2) / 4.
    EXPECT_FLOAT_EQ(MeanMovingSpeed(s), 62.5f);

    // A dwell counts only when it carries a load.
    std::vector<SegmentFigure> withDwell = s;
    withDwell.push_back({0.0f, 0.0f, 4.0f, 0.3f, false});
    EXPECT_FLOAT_EQ(MeanMovingSpeed(withDwell), 62.5f);
    withDwell.back().loaded = true;
    EXPECT_FLOAT_EQ(MeanMovingSpeed(withDwell), 250.0f / 8.0f);
    EXPECT_EQ(MeanMovingSpeed({}), 0.0f);

    EXPECT_EQ(PowerOverProfile(10.0, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(PowerOverProfile(10.0, 4.0f), 2.5f);
}

TEST(SearchChoices, FoldbackRunsAcrossTheEndOfTheCycle)
{
    const DriveCurrentLimits limits{2.0f, 10.0f, 0.25f};
    // Kt 1: 3 A for 0.15 s at the end and 3 A for 0.15 s at the start join into 0.3 s above 2 A.
    const std::vector<SegmentFigure> wrapping = {
        {0.0f, 100.0f, 0.15f, 3.0f, false},
        {100.0f, 100.0f, 1.0f, 1.0f, false},
        {100.0f, 0.0f, 0.15f, -3.0f, false},
    };
    EXPECT_FALSE(FoldbackPasses(wrapping, 1.0f, limits));
    EXPECT_TRUE(FoldbackPasses(wrapping, 1.0f, DriveCurrentLimits{2.0f, 10.0f, 0.3f}));
    EXPECT_FALSE(FoldbackPasses(wrapping, 1.0f, DriveCurrentLimits{2.0f, 2.9f, 1.0f})); // above the peak current
    EXPECT_TRUE(FoldbackPasses(wrapping, 0.0f, limits));                                // no Kt
    EXPECT_TRUE(FoldbackPasses(wrapping, 1.0f, DriveCurrentLimits{2.0f, 10.0f, std::nullopt}));
    EXPECT_TRUE(FoldbackPasses(wrapping, 1.0f, DriveCurrentLimits{2.0f, std::nullopt, 0.25f})); // no peak current
}

TEST(SearchChoices, SimpleServoRequirement)
{
    // Thrust speed the larger: the highest speed carries the full torque.
    SimpleRequirement r = SimpleServoRequirement(0.5f, 1.0f, 1000.0f, 2000.0f, false);
    EXPECT_FLOAT_EQ(r.peakTorque, 1.5f);
    EXPECT_FLOAT_EQ(r.maxSpeed, 2000.0f);
    EXPECT_FLOAT_EQ(r.torqueAtMaxSpeed, 1.5f);
    // Maximum speed the larger: only the other torque acts there.
    r = SimpleServoRequirement(0.5f, 1.0f, 3000.0f, 2000.0f, false);
    EXPECT_FLOAT_EQ(r.maxSpeed, 3000.0f);
    EXPECT_FLOAT_EQ(r.torqueAtMaxSpeed, 0.5f);
    EXPECT_FLOAT_EQ(r.continuousTorque, 1.5f);
    EXPECT_FLOAT_EQ(r.continuousSpeed, 2000.0f);
}

// A direct entry: continuous torque (other) at the continuous speed (stored as the thrust speed), the
// intermittent torque (thrust) on top of it at the intermittent speed (stored as the maximum speed).
TEST(SearchChoices, SimpleServoRequirementOfADirectEntry)
{
    const struct {
        float continuousTorque, intermittentTorque, continuousSpeed, intermittentSpeed;
        float peak, peakSpeed, maxSpeed, torqueAtMaxSpeed;
    } cases[] = {
        {1.0f, 2.0f, 1000.0f, 2000.0f, 3.0f, 2000.0f, 2000.0f, 3.0f},
        {1.0f, 2.0f, 3000.0f, 2000.0f, 3.0f, 2000.0f, 3000.0f, 1.0f},
        {1.0f, 0.0f, 1000.0f, 0.0f, 1.0f, 0.0f, 1000.0f, 1.0f},
        {1.0f, -3.0f, 1000.0f, 1500.0f, 2.0f, 1500.0f, 1500.0f, 2.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.intermittentTorque << " at " << c.intermittentSpeed);
        const SimpleRequirement r = SimpleServoRequirement(c.continuousTorque, c.intermittentTorque,
                                                           c.intermittentSpeed, c.continuousSpeed, true);
        EXPECT_FLOAT_EQ(r.continuousTorque, c.continuousTorque);
        EXPECT_FLOAT_EQ(r.continuousSpeed, c.continuousSpeed);
        EXPECT_FLOAT_EQ(r.peakTorque, c.peak);
        EXPECT_FLOAT_EQ(r.peakSpeed, c.peakSpeed);
        EXPECT_FLOAT_EQ(r.maxSpeed, c.maxSpeed);
        EXPECT_FLOAT_EQ(r.torqueAtMaxSpeed, c.torqueAtMaxSpeed);
    }
}

TEST(SearchChoices, ElectricCylinderRules)
{
    EXPECT_TRUE(ScrewHoldsAtStandstill(true, QStringLiteral("ballscrew")));
    EXPECT_TRUE(ScrewHoldsAtStandstill(false, QStringLiteral("lead screw")));
    EXPECT_TRUE(ScrewHoldsAtStandstill(false, QStringLiteral("rida")));
    EXPECT_FALSE(ScrewHoldsAtStandstill(false, QStringLiteral("Lead Screw")));
    EXPECT_FALSE(ScrewHoldsAtStandstill(false, QString()));

    const SupplySpeeds speeds{100.0f, 200.0f, 0.0f, 480.0f};
    struct Case {
        std::optional<float> volts;
        std::optional<float> speed;
    };
    const Case cases[] = {{115.0f, 100.0f},       {120.0f, 100.0f}, {std::nullopt, 200.0f}, {240.0f, 200.0f},
                          {400.0f, std::nullopt}, {460.0f, 480.0f}, {208.0f, std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(SupplyMaxSpeed(c.volts, speeds), c.speed) << c.volts.value_or(-1.0f);

    // Cube mean over distance: 100 N over 0.1 m and 200 N over 0.1 m -> cbrt((1e6 + 8e6) / 2) = 165.1 N.
    const std::vector<SegmentFigure> moves = {
        {0.0f, 0.0f, 0.0f, 0.0f, false}, {1.0f, 1.0f, 0.1f, 100.0f, false}, {1.0f, 1.0f, 0.1f, -200.0f, false}};
    EXPECT_TRUE(Meets1MInches(moves, 166.0f));
    EXPECT_FALSE(Meets1MInches(moves, 165.0f));
    EXPECT_FALSE(Meets1MInches(moves, 0.0f));

    EXPECT_FLOAT_EQ(DutyCycleThrust(-100.0f, 20.0f, false, 5.0f), 80.0f);
    EXPECT_FLOAT_EQ(DutyCycleThrust(-100.0f, 20.0f, true, 5.0f), 85.0f);
}

TEST(SearchChoices, PointTorqueUnit)
{
    EXPECT_EQ(PointTorqueUnit(QString()), QStringLiteral("N-m       "));
    EXPECT_EQ(PointTorqueUnit(QStringLiteral("   ")), QStringLiteral("N-m       "));
    EXPECT_EQ(PointTorqueUnit(QStringLiteral("lb-in")), QStringLiteral("lb-in     "));
}

TEST(SpeedCurve, Interpolation)
{
    const SpeedCurve curve({{0.0f, 10.0f}, {1000.0f, 8.0f}, {3000.0f, 2.0f}});
    struct Case {
        float speed;
        float value;
    };
    const Case cases[] = {
        {0.0f, 10.0f},   {500.0f, 9.0f},  {1000.0f, 8.0f}, {2000.0f, 5.0f},
        {3000.0f, 2.0f}, {3000.5f, 0.0f}, {-1.0f, 0.0f},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(curve.ValueAt(c.speed), c.value) << c.speed;
    EXPECT_EQ(SpeedCurve().ValueAt(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.HighestSpeed(), 3000.0f);
}

TEST(SpeedCurve, VerticalStepAndUnsortedRows)
{
    // Two points at 1000: the first at that speed, interpolation above it from the second.
    const SpeedCurve step({{0.0f, 10.0f}, {1000.0f, 8.0f}, {1000.0f, 4.0f}, {2000.0f, 0.0f}});
    EXPECT_FLOAT_EQ(step.ValueAt(1000.0f), 8.0f);
    EXPECT_FLOAT_EQ(step.ValueAt(1500.0f), 2.0f);
    // Rows are taken in stored order, never sorted: a speed only reachable "backwards" gives 0.
    const SpeedCurve unsorted({{2000.0f, 1.0f}, {0.0f, 3.0f}});
    EXPECT_EQ(unsorted.ValueAt(1000.0f), 0.0f);
}

} // namespace

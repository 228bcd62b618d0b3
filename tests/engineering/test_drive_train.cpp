// Reducers, part inertias and motor speeds of the drive train.
#include "foundation/errors/AppError.h"
#include "engineering/PartInertia.h"
#include "engineering/Reducers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace engineering;

namespace {

ReducerStage Gearbox(float ratio, float efficiency, float inertia)
{
    ReducerStage s;
    s.kind = ReducerKind::Gearbox;
    s.gearRatio = ratio;
    s.efficiencyPercent = efficiency;
    s.gearboxInertia = inertia;
    return s;
}

Pulley SteelPulley(float diameterMm)
{
    Pulley p;
    p.inertiaBy = PulleyInertiaBy::Dimensions;
    p.diameterMm = diameterMm;
    p.thicknessMm = 20.0f;
    p.densityKgM3 = 7800.0f;
    return p;
}

ReducerStage PulleyStage(float outputMm, float inputMm)
{
    ReducerStage s;
    s.kind = ReducerKind::PulleysAndBelt;
    s.output = SteelPulley(outputMm);
    s.input = SteelPulley(inputMm);
    return s;
}

TEST(ReducerRatio, GearboxAndPulleysGiveInputOverOutputSpeed)
{
    const ReducerStage gearbox = Gearbox(5.0f, 95.0f, 0.002f);
    EXPECT_FLOAT_EQ(ReducerRatio(gearbox).ratio, 5.0f);
    EXPECT_FLOAT_EQ(ReducerEfficiency(gearbox.efficiencyPercent), 0.95f);
    // The entered gearbox inertia counts as seen at its input, whatever the ratio.
    EXPECT_FLOAT_EQ(ReducerInertia(gearbox, 5.0f), 0.002f);
    EXPECT_FLOAT_EQ(ReducerInertia(gearbox, 1.0f), 0.002f);

    const ReducerRatioResult pulleys = ReducerRatio(PulleyStage(150.0f, 50.0f));
    EXPECT_FLOAT_EQ(pulleys.ratio, 3.0f);
    EXPECT_FALSE(pulleys.inputPulleyWasZero);
}

TEST(ReducerRatio, ZeroInputPulleyFallsBackToOneAndSaysSo)
{
    const ReducerRatioResult r = ReducerRatio(PulleyStage(150.0f, 0.0f));
    EXPECT_FLOAT_EQ(r.ratio, 1.0f);
    EXPECT_TRUE(r.inputPulleyWasZero);
    EXPECT_FALSE(PulleyRatio(0.0f, 0.0f).has_value());
}

TEST(ReducerRatio, NoStageEverGivesARatioOfZero)
{
    // A gearbox of ratio 0, an output pulley of 0 and a kind in neither language are refused rather than
    // giving ratio 0, which every reflected inertia and motor speed would later divide by or multiply with.
    EXPECT_THROW(ReducerRatio(PulleyStage(0.0f, 50.0f)), errors::AppError);
    EXPECT_THROW(ReducerRatio(Gearbox(0.0f, 95.0f, 0.002f)), errors::AppError);
    EXPECT_THROW(ReducerRatio(Gearbox(-0.0f, 95.0f, 0.002f)), errors::AppError);
    ReducerStage unknown = Gearbox(5.0f, 95.0f, 0.0f);
    unknown.kind = ReducerKind::Unrecognised;
    unknown.kindText = QStringLiteral("Kette");
    try {
        ReducerRatio(unknown);
        FAIL() << "an unrecognised reducer kind gave a ratio";
    } catch (const errors::AppError &e) {
        EXPECT_TRUE(e.Description().contains(QStringLiteral("Kette")));
    }
    EXPECT_THROW(ReducerInertia(unknown, 1.0f), errors::AppError);
}

TEST(ReducerEfficiency, StoredPercentBecomesFraction)
{
    EXPECT_FLOAT_EQ(ReducerEfficiency(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ScrewEfficiency(90.0f), 0.9f);
    EXPECT_FLOAT_EQ(ScrewEfficiency(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(ScrewEfficiency(std::nullopt), 1.0f);
}

TEST(ReducerInertia, PulleyStageByDimensionsAndEntered)
{
    ReducerStage stage = PulleyStage(150.0f, 50.0f);
    stage.beltWeightN = 9.80665f;
    EXPECT_NEAR(PulleyInertia(stage.input), 9.5720e-5, 1e-8);
    EXPECT_NEAR(PulleyInertia(stage.output), 7.7534e-3, 1e-7);
    EXPECT_NEAR(ReducerInertia(stage, 3.0f), 1.5822e-3, 1e-7);

    // Entered inertias ignore thicknesses and densities.
    stage.input.inertiaBy = PulleyInertiaBy::EnteredDirectly;
    stage.input.enteredInertia = 1e-4f;
    stage.output.inertiaBy = PulleyInertiaBy::EnteredDirectly;
    stage.output.enteredInertia = 9e-3f;
    EXPECT_NEAR(ReducerInertia(stage, 3.0f), 9e-3 / 9 + 1e-4 + 6.25e-4, 1e-8);

    stage.output.inertiaBy = PulleyInertiaBy::Unrecognised;
    EXPECT_NEAR(ReducerInertia(stage, 3.0f), 1e-4 + 6.25e-4, 1e-8);
    EXPECT_THROW(ReducerInertia(PulleyStage(150.0f, 50.0f), 0.0f), errors::AppError);
}

// Worked by hand: a steel output pulley of 150 mm x 20 mm is a solid disc of mass
// pi r^2 t rho = pi x 0.075^2 x 0.02 x 7800 = 2.7567 kg and inertia m r^2 / 2 = 7.7532e-3 kg-m^2.
// Seen at the input, a speed ratio r makes it J / r^2: with a 50 mm input pulley (r = 3)
// 8.6147e-4, with a 75 mm one (r = 2) 1.9383e-3 kg-m^2. Input pulley and belt are left massless.
TEST(ReducerInertia, HandWorkedPulleyReflectsByRatioSquared)
{
    const double mass = std::numbers::pi * 0.075 * 0.075 * 0.02 * 7800.0;
    const double jOutput = mass * 0.075 * 0.075 / 2.0;
    struct Case {
        float inputMm;
        double expected;
    } cases[] = {{50.0f, jOutput / 9.0}, {75.0f, jOutput / 4.0}};
    for (const Case &c : cases) {
        ReducerStage stage = PulleyStage(150.0f, c.inputMm);
        stage.input.thicknessMm = 0.0f;
        const float ratio = ReducerRatio(stage).ratio;
        EXPECT_NEAR(ReducerInertia(stage, ratio), c.expected, 0.01 * c.expected) << c.inputMm;
    }
    EXPECT_NEAR(jOutput / 9.0, 8.6147e-4, 1e-7);
}

TEST(PartInertia, EachDefinitionMode)
{
    PartDimensions entered;
    entered.enteredInertia = 2.0f;
    entered.outsideDiameterMm = 500.0f;
    entered.densityKgM3 = 7800.0f;

    PartDimensions byWeight;
    byWeight.definedBy = PartDefinition::ByWeight;
    byWeight.weightN = 98.0665f;
    byWeight.outsideDiameterMm = 100.0f;

    PartDimensions byMaterial;
    byMaterial.definedBy = PartDefinition::ByMaterial;
    byMaterial.densityKgM3 = 7800.0f;
    byMaterial.lengthMm = 200.0f;
    byMaterial.outsideDiameterMm = 100.0f;
    byMaterial.insideDiameterMm = 50.0f;

    PartDimensions nipRoll;
    nipRoll.definedBy = PartDefinition::ByMaterial;
    nipRoll.densityKgM3 = 2700.0f;
    nipRoll.lengthMm = 500.0f;
    nipRoll.outsideDiameterMm = 100.0f;
    nipRoll.insideDiameterMm = 80.0f;
    nipRoll.core = RollCore{7800.0f, 20.0f};

    PartDimensions nipRollByWeight = byWeight;
    nipRollByWeight.core = RollCore{7800.0f, 20.0f};

    PartDimensions unknown = entered;
    unknown.definedBy = PartDefinition::Unrecognised;

    struct Case {
        const char *name;
        PartDimensions part;
        double expected;
    } cases[] = {
        {"entered", entered, 2.0},
        {"by weight: 10 kg at r 0.05 m", byWeight, 0.0125},
        {"by material", byMaterial, 0.014358},
        {"nip roll with core", nipRoll, 0.023446},
        {"nip roll by weight ignores the core", nipRollByWeight, 0.0125},
        {"unrecognised mode", unknown, 0.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(PartInertia(c.part), c.expected, 1e-6) << c.name;
}

TEST(PartInertia, RollWithCoreSumsShellAndCore)
{
    // shell 0.007825 + core 0.015621
    const double j = eqnRollWithCoreInertia(2700.0f, 500.0f, 100.0f, 80.0f, 7800.0f, 20.0f);
    EXPECT_NEAR(j, 0.007825 + 0.015621, 2e-6);
    EXPECT_NEAR(eqnRollWithCoreInertia(2700.0f, 500.0f, 100.0f, 80.0f, 0.0f, 0.0f), 0.007825, 1e-6);
    // An inside diameter beyond the outside one is not checked: negative mass, negative inertia.
    EXPECT_LT(eqnHollowCylinderInertiaByDensity(7800.0f, 10.0f, 50.0f, 60.0f), 0.0f);
}

TEST(MotorSpeed, LoadSpeedTimesBothRatios)
{
    EXPECT_FLOAT_EQ(MotorSpeed(100.0f, 3.0f, 2.0f), 600.0f);
    EXPECT_FLOAT_EQ(MotorSpeed(100.0f, 1.0f, 1.0f), 100.0f);
}

} // namespace

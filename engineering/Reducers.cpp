/*
 * Computes ratio, efficiency, inertia and motor speed for reducer stages from plain values already
 * in the units the names carry, without touching a table. The stage's kind selects the formula,
 * and only the members used by that kind need to be filled. ReducerInertia takes the ratio as an
 * argument, so callers obtain it beforehand. A zero gear ratio or output pulley raises, while a
 * zero input pulley gives 1.0 and a flag.
 */
#include "engineering/Reducers.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "engineering/Constants.h"
#include "engineering/PartInertia.h"

namespace engineering {

namespace {
[[noreturn]] void RaiseUnrecognisedKind(const ReducerStage &stage)
{
    throw errors::AppError(
        ErrorNumbers::InvalidProcedureCall,
        QStringLiteral("The reducer kind \"%1\" is neither a gearbox nor pulleys and belt.").arg(stage.kindText));
}
} // namespace

std::optional<float> PulleyRatio(float outputDiameterMm, float inputDiameterMm)
{
    // The input is tested first, so two zero diameters count as a zero input and do not raise. An
    // output of 100 mm over an input of 50 mm gives 2.
    if (inputDiameterMm == 0.0f)
        return std::nullopt;
    if (outputDiameterMm == 0.0f)
        throw errors::AppError(ErrorNumbers::InvalidProcedureCall,
                               QStringLiteral("Output pulley diameter is 0: the reducer has no ratio."));
    return CheckedMath::ToSingle(CheckedMath::Div(outputDiameterMm, inputDiameterMm));
}

ReducerRatioResult ReducerRatio(const ReducerStage &stage)
{
    switch (stage.kind) {
    case ReducerKind::Gearbox:
        if (stage.gearRatio == 0.0f)
            throw errors::AppError(ErrorNumbers::InvalidProcedureCall,
                                   QStringLiteral("Gear ratio is 0: the reducer has no ratio."));
        return {stage.gearRatio, false};
    case ReducerKind::PulleysAndBelt: {
        const std::optional<float> ratio = PulleyRatio(stage.output.diameterMm, stage.input.diameterMm);
        if (!ratio)
            return {1.0f, true};
        return {*ratio, false};
    }
    case ReducerKind::Unrecognised: break;
    }
    RaiseUnrecognisedKind(stage);
}

float ReducerEfficiency(float efficiencyPercent)
{
    return CheckedMath::ToSingle(static_cast<double>(efficiencyPercent) / 100.0);
}

float ScrewEfficiency(std::optional<float> efficiencyPercent)
{
    if (!efficiencyPercent)
        return 1.0f;
    const float e = CheckedMath::ToSingle(static_cast<double>(*efficiencyPercent) / 100.0);
    // Zero counts as not given, unlike in ReducerEfficiency, which passes it on.
    return e == 0.0f ? 1.0f : e;
}

float PulleyInertia(const Pulley &pulley)
{
    switch (pulley.inertiaBy) {
    case PulleyInertiaBy::EnteredDirectly: return pulley.enteredInertia;
    case PulleyInertiaBy::Dimensions:
        return eqnHollowCylinderInertiaByDensity(pulley.densityKgM3, pulley.thicknessMm, pulley.diameterMm, 0.0f);
    case PulleyInertiaBy::Unrecognised: break;
    }
    return 0.0f;
}

float ReducerInertia(const ReducerStage &stage, float ratio)
{
    switch (stage.kind) {
    case ReducerKind::Gearbox: return stage.gearboxInertia;
    case ReducerKind::PulleysAndBelt: {
        const double jip = PulleyInertia(stage.input);
        const double jop = PulleyInertia(stage.output);
        // Dividing by 2000 halves the diameter and turns mm into m: 100 mm gives 0.05.
        const double radius = static_cast<double>(stage.input.diameterMm) / 2000.0;
        const double beltMass = static_cast<double>(stage.beltWeightN) / static_cast<double>(kGravity);
        const double jb = radius * radius * beltMass;
        const double r = ratio;
        // The output pulley's inertia is referred to the input side by the square of the ratio;
        // input pulley and belt count in full. With jop 0.04, ratio 2, jip 0.002 and jb 0.005 the
        // result is 0.017.
        return CheckedMath::ToSingle(CheckedMath::Div(jop, r * r) + jip + jb);
    }
    case ReducerKind::Unrecognised: break;
    }
    RaiseUnrecognisedKind(stage);
}

float MotorSpeed(float loadSpeedRpm, float ratio1, float ratio2)
{
    // The cast makes the whole product double, which three floats cannot overflow, and it is
    // narrowed once. A load speed of 100 through ratios 5 and 2 gives 1000.
    return CheckedMath::ToSingle(static_cast<double>(ratio1) * loadSpeedRpm * ratio2);
}

} // namespace engineering

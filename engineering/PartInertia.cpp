/*
 * Computes moments of inertia for solid or hollow round parts from their dimensions. PartInertia
 * chooses the formula by the part's definition mode and hands over its fields; the formulas share
 * the radius and ring-mass helpers and work in metres and double precision, with range checks when
 * a value is narrowed to float.
 */
#include "engineering/PartInertia.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/Constants.h"

namespace engineering {

namespace {
// Halves the diameter and turns mm into m in one division: 100 mm gives 0.05 m.
double RadiusM(float diameterMm) { return static_cast<double>(diameterMm) / 2000.0; }

double AnnulusMass(double ro, double ri, float lengthMm, float density)
{
    return (ro * ro - ri * ri) * static_cast<double>(kPi) * static_cast<double>(lengthMm) / 1000.0 *
           static_cast<double>(density);
}
} // namespace

float eqnHollowCylinderInertiaByDensity(float density, float lengthMm, float outsideDiameterMm, float insideDiameterMm)
{
    const double ro = RadiusM(outsideDiameterMm);
    const double ri = RadiusM(insideDiameterMm);
    const double mass = AnnulusMass(ro, ri, lengthMm, density);
    // Example: a mass of 10 kg with radii of 0.05 and 0.03 m gives 10 x 0.5 x 0.0034 = 0.017
    // kg-m^2.
    return CheckedMath::ToSingle(mass * 0.5 * (ro * ro + ri * ri));
}

float eqnHollowCylinderInertiaByWeight(float weightN, float outsideDiameterMm, float insideDiameterMm)
{
    const double ro = RadiusM(outsideDiameterMm);
    const double ri = RadiusM(insideDiameterMm);
    // The weight is a force, so dividing by gravity gives the mass; no length or density is
    // needed.
    const double mass = static_cast<double>(weightN) / static_cast<double>(kGravity);
    return CheckedMath::ToSingle(mass * 0.5 * (ro * ro + ri * ri));
}

double eqnRollWithCoreInertia(float shellDensity, float lengthMm, float outsideDiameterMm, float shellInsideDiameterMm,
                              float coreDensity, float coreInsideDiameterMm)
{
    const double ro = RadiusM(outsideDiameterMm);
    const double ri = RadiusM(shellInsideDiameterMm);
    const double rc = RadiusM(coreInsideDiameterMm);
    const double shellMass = CheckedMath::ToSingle(AnnulusMass(ro, ri, lengthMm, shellDensity));
    // The core's outer radius is the shell's inner radius, so the two rings meet without a gap.
    const double coreMass = CheckedMath::ToSingle(AnnulusMass(ri, rc, lengthMm, coreDensity));
    const double j = (ro * ro + ri * ri) * shellMass * 0.5 + (rc * rc + ri * ri) * coreMass * 0.5;
    CheckedMath::ToSingle(j); // an overflow fails here, not in the caller's conversion
    return j;
}

float PartInertia(const PartDimensions &part)
{
    switch (part.definedBy) {
    case PartDefinition::InertiaEntered: return part.enteredInertia;
    case PartDefinition::ByWeight:
        return eqnHollowCylinderInertiaByWeight(part.weightN, part.outsideDiameterMm, part.insideDiameterMm);
    case PartDefinition::ByMaterial:
        // The presence of a core, not its values, selects the two-material formula.
        if (part.core)
            return CheckedMath::ToSingle(eqnRollWithCoreInertia(part.densityKgM3, part.lengthMm, part.outsideDiameterMm,
                                                                part.insideDiameterMm, part.core->densityKgM3,
                                                                part.core->insideDiameterMm));
        return eqnHollowCylinderInertiaByDensity(part.densityKgM3, part.lengthMm, part.outsideDiameterMm,
                                                 part.insideDiameterMm);
    case PartDefinition::Unrecognised: break;
    }
    return 0.0f;
}

} // namespace engineering

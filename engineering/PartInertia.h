#pragma once
// Moments of inertia of the rotating parts of a drive train (couplings, rollers, discs, pinions,
// nip rolls, pulleys) about their own axes, in kg-m^2. Diameters and lengths are in mm, densities
// in kg/m^3 and weights in N.
#include <optional>

namespace dao {
class Recordset;
}

namespace engineering {

// Hollow cylinder of a material: m = (Ro^2 - Ri^2) pi L rho, J = m (Ro^2 + Ri^2) / 2.
float eqnHollowCylinderInertiaByDensity(float density, float lengthMm, float outsideDiameterMm, float insideDiameterMm);

// Hollow cylinder of a given weight: J = W / g x (Ro^2 + Ri^2) / 2.
float eqnHollowCylinderInertiaByWeight(float weightN, float outsideDiameterMm, float insideDiameterMm);

// Roll whose shell and core are of different materials; the core fills the shell's bore down to
// its own inside diameter. Shell and core masses are rounded to single precision.
double eqnRollWithCoreInertia(float shellDensity, float lengthMm, float outsideDiameterMm, float shellInsideDiameterMm,
                              float coreDensity, float coreInsideDiameterMm);

enum class PartDefinition { InertiaEntered, ByWeight, ByMaterial, Unrecognised };

struct RollCore {
    float densityKgM3 = 0.0f;
    float insideDiameterMm = 0.0f;
};

// One part row with its quantities converted to kg-m^2, N, mm and kg/m^3.
struct PartDimensions {
    PartDefinition definedBy = PartDefinition::InertiaEntered;
    float enteredInertia = 0.0f;
    float weightN = 0.0f;
    float outsideDiameterMm = 0.0f;
    float insideDiameterMm = 0.0f;
    float lengthMm = 0.0f;
    float densityKgM3 = 0.0f;
    std::optional<RollCore> core; // the nip-roll tables only; used in the material mode
};

// The part's inertia by its definition mode; 0 for a mode that is not recognised.
float PartInertia(const PartDimensions &part);

// --- On a row of a part table (the part windows leave it on the mechanism's part) -----------------------
// The inertia of the part whose row `partRow` stands on; `hasCore` for the four nip-roll tables.
// A Null strDefinedBy, an unknown unit code or no current row raise.
float eqnPartInertia(dao::Recordset &partRow, bool hasCore);


} // namespace engineering

// The segment energy functions on the shared motor recordset.
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "engineering/SegmentEnergy.h"

namespace engineering {

namespace {

// Without the heat factor the struct keeps its 1.41, which the copper loss does not use, so that
// column is left unread.
Winding ReadWinding(bool withHeatFactor)
{
    dao::Recordset &motor = row_values::Shared(Databases().tblMotors);
    Winding w;
    w.torqueConstant = row_values::Single(motor, "sngKt", 0.0f);
    w.resistance = row_values::Single(motor, "sngRm", 0.0f);
    if (withHeatFactor)
        w.heatFactor = row_values::Single(motor, "sngHeatF", 1.41f);
    return w;
}

// These zero tests must match the branches in Energy, which uses the winding only when both speeds
// are 0. For a moving segment the default Winding is passed, and tblMotors need not even be open.
Winding WindingWhenHolding(float dN, float N) { return dN == 0.0f && N == 0.0f ? ReadWinding(true) : Winding{}; }

} // namespace

float eqnSegmentEnergy(float dN, float torque, float t, float N)
{
    return eqnSegmentEnergy(dN, torque, t, N, WindingWhenHolding(dN, N));
}

float eqnEnergyPlusCopperLoss(float energy, float torque, float t)
{
    // The copper loss needs the winding at any speed, so a closed tblMotors raises here.
    return eqnEnergyPlusCopperLoss(energy, torque, t, ReadWinding(false));
}

float eqnSegmentEnergyLinear(float dv, float force, float t, float v)
{
    return eqnSegmentEnergyLinear(dv, force, t, v, WindingWhenHolding(dv, v));
}

float eqnEnergyPlusCopperLossLinear(float energy, float force, float t)
{
    return eqnEnergyPlusCopperLossLinear(energy, force, t, ReadWinding(false));
}

} // namespace engineering

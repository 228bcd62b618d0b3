/*
 * Turns a stored conveyor row into the load its motor carries: Results runs Read, then Compute,
 * then mechanisms::Report. Read collects the numbers from the mechanism, rolls and drive train
 * rows, and Compute works on those numbers alone with the shared formulas of the linear axes. The
 * roll circumference is the lead throughout, so a mechanism without a rolls row ends with lead 0
 * and the zero-lead message.
 */
#include "mechanisms/loads/ConveyorLoad.h"

#include "foundation/errors/CheckedMath.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "engineering/PartInertia.h"
#include "engineering/RowValues.h"
#include "mechanisms/loads/RackPinionLoad.h"
#include "mechanisms/model/MechanismRows.h"

namespace mechanisms::conveyor_load {

using engineering::row_values::Single;
using engineering::row_values::Quantity;

Inputs Read(dao::Recordset &m)
{
    Inputs in;
    if (dao::Recordset *rolls = mechanisms::PartRow(m, "ConveyorRollsID", Databases().tblConveyorRolls)) {
        in.rollDiameterMm = Quantity(*rolls, "sngOD", "strODUnits", "mm");
        in.rollInertia = engineering::eqnPartInertia(*rolls, false);
    }
    // The cast drops a fraction: 3.9 counts as 3 rolls.
    in.rollCount = static_cast<int>(Single(m, "intConveyorRollCount", 0.0f));
    in.partN = Quantity(m, "sngWp", "strWpUnits", "N(m)");
    in.beltN = Quantity(m, "sngWs", "strWsUnits", "N(m)");
    mechanisms::AxisForces &f = in.forces;
    // Only the part's weight enters the forces; the belt's weight counts in Compute as inertia
    // alone.
    f.weightN = in.partN;
    f.elevationDeg = Single(m, "sngEdg", 0.0f);
    f.gibN = Quantity(m, "sngFGib", "strfgibunits", "N");
    f.thrustN = engineering::row_values::Quantity(m, "sngFt", "strFtUnits", "N");
    f.addedN = Quantity(m, "sngFadd", "strFAddUnits", "N");
    in.thrustSpeedMmPerS = Quantity(m, "sngNft", "strNFtUnits", "mm/s");
    in.maxSpeedMmPerS = Quantity(m, "sngNMaxL", "strNMaxLUnits", "mm/s");
    in.train = mechanisms::DriveTrainRead(m);
    return in;
}

mechanisms::ReflectedLoad Compute(const Inputs &in)
{
    const mechanisms::DriveTrain &t = in.train;
    const float lead = mechanisms::rack_pinion_load::Lead(in.rollDiameterMm);
    // No guide friction, no preload and no counterbalance: friction is the belt's force alone.
    mechanisms::ReflectedLoad load = mechanisms::LoadOf(mechanisms::AxisTorquesCalculate(in.forces, lead, t), t);
    load.lead = lead;
    load.jsc = mechanisms::LinearInertia(lead, in.partN);
    load.jsl = mechanisms::LinearInertia(lead, in.beltN);
    load.jConveyorRoll = in.rollInertia;
    // jConveyorRoll keeps the inertia of one roll, but the load side needs them all: 0.02 for the
    // part, 0.01 for the belt and 3 rolls of 0.005 give 0.045 kg-m^2.
    const float loadSide = CheckedMath::ToSingle(static_cast<double>(load.jsc) + load.jsl +
                                                 static_cast<double>(in.rollCount) * in.rollInertia);
    load.jtr = mechanisms::TotalInertia(t, loadSide);
    load.jltr = mechanisms::ReflectedInertia(loadSide, t);
    // The lead is in m/rev but the speeds need mm/rev: a 100 mm roll has a lead of 0.31416 m,
    // passed as 314.16.
    mechanisms::MotorSpeedsSet(load, in.thrustSpeedMmPerS, in.maxSpeedMmPerS,
                               CheckedMath::ToSingle(static_cast<double>(lead) * 1000.0), t);
    return load;
}

void Results(mechanisms::results::Writer &out)
{
    mechanisms::Report(out, Compute(Read(mechanisms::Mechanisms())), 2569);
}

} // namespace mechanisms::conveyor_load

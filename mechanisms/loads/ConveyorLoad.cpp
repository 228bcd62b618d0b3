#include "mechanisms/loads/ConveyorLoad.h"

#include "foundation/errors/CheckedMath.h"
#include "database/Databases.h"
#include "engineering/PartInertia.h"
#include "engineering/RowValues.h"
#include "mechanisms/loads/RackPinionLoad.h"
#include "mechanisms/model/MechanismRows.h"
#include "platform/dao/Recordset.h"

namespace ConveyorLoad {

using engineering::row_values::Single;
using engineering::row_values::Quantity;

Inputs Read(dao::Recordset &m)
{
    Inputs in;
    if (dao::Recordset *rolls = LoadRows::PartRow(m, "ConveyorRollsID", Databases().tblConveyorRolls)) {
        in.rollDiameterMm = Quantity(*rolls, "sngOD", "strODUnits", "mm");
        in.rollInertia = engineering::eqnPartInertia(*rolls, false);
    }
    in.rollCount = static_cast<int>(Single(m, "intConveyorRollCount", 0.0f));
    in.partN = Quantity(m, "sngWp", "strWpUnits", "N(m)");
    in.beltN = Quantity(m, "sngWs", "strWsUnits", "N(m)");
    Loads::AxisForces &f = in.forces;
    f.weightN = in.partN;
    f.elevationDeg = Single(m, "sngEdg", 0.0f);
    f.gibN = Quantity(m, "sngFGib", "strfgibunits", "N");
    f.thrustN = engineering::row_values::QuantityOr(m, "sngFt", "strFtUnits", "N", "N");
    f.addedN = Quantity(m, "sngFadd", "strFAddUnits", "N");
    in.thrustSpeedMmPerS = Quantity(m, "sngNft", "strNFtUnits", "mm/s");
    in.maxSpeedMmPerS = Quantity(m, "sngNMaxL", "strNMaxLUnits", "mm/s");
    in.train = LoadRows::DriveTrainRead(m);
    return in;
}

Loads::ReflectedLoad Compute(const Inputs &in)
{
    const LoadRows::DriveTrain &t = in.train;
    const float lead = RackPinionLoad::Lead(in.rollDiameterMm);
    // No guide friction, no preload and no counterbalance: friction is the belt's force alone.
    Loads::ReflectedLoad load = Loads::LoadOf(Loads::AxisTorquesCalculate(in.forces, lead, t), t);
    load.lead = lead;
    load.jsc = Loads::LinearInertia(lead, in.partN);
    load.jsl = Loads::LinearInertia(lead, in.beltN);
    load.jConveyorRoll = in.rollInertia;
    const float loadSide = CheckedMath::ToSingle(static_cast<double>(load.jsc) + load.jsl +
                                                 static_cast<double>(in.rollCount) * in.rollInertia);
    load.jtr = Loads::TotalInertia(t, loadSide);
    load.jltr = Loads::ReflectedInertia(loadSide, t);
    Loads::MotorSpeedsSet(load, in.thrustSpeedMmPerS, in.maxSpeedMmPerS,
                          CheckedMath::ToSingle(static_cast<double>(lead) * 1000.0), t);
    return load;
}

void Results(MechanismResults::Writer &out)
{
    Loads::Report(out, Compute(Read(MechanismRows::Mechanisms())), 2569);
}

} // namespace ConveyorLoad

#include "mechanisms/loads/LeadScrewLoad.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/RowValues.h"
#include "mechanisms/model/MechanismRows.h"

namespace LeadScrewLoad {

using engineering::row_values::Single;
using engineering::row_values::Quantity;

Inputs Read(dao::Recordset &m)
{
    Inputs in;
    in.screwDiameterMm = Quantity(m, "sngDs", "strDsUnits", "mm");
    in.screwLengthMm = Quantity(m, "sngLs", "strLsUnits", "mm");
    in.leadM = Quantity(m, "sngLead", "strLeadUnits", "m/rev");
    in.leadMm = Quantity(m, "sngLead", "strLeadUnits", "mm/rev");
    Loads::AxisForces &f = in.forces;
    f.weightN = CheckedMath::ToSingle(static_cast<double>(Quantity(m, "sngWs", "strWsUnits", "N(m)")) +
                                      Quantity(m, "sngWp", "strWpUnits", "N(m)") +
                                      Quantity(m, "sngWca", "strWcaUnits", "N(m)"));
    f.elevationDeg = Single(m, "sngEdg", 0.0f);
    f.friction = Single(m, "sngCof", 0.0f);
    f.counterbalancePercent = Single(m, "sngPcb", 0.0f);
    f.gibN = Quantity(m, "sngFGib", "strFgibUnits", "N");
    f.preloadNm = Quantity(m, "sngPload", "strPloadUnits", "N-m");
    f.thrustN = engineering::row_values::QuantityOr(m, "sngFt", "strFtUnits", "N", "N");
    f.addedN = Quantity(m, "sngFadd", "strFaddUnits", "N");
    in.thrustSpeedMmPerS = Quantity(m, "sngNft", "strNftUnits", "mm/s");
    in.maxSpeedMmPerS = Quantity(m, "sngNMaxL", "strNMaxLUnits", "mm/s");
    in.train = LoadRows::DriveTrainRead(m);
    return in;
}

float ScrewInertia(float diameterMm, float lengthMm)
{
    const double radius = diameterMm / 2000.0;
    return CheckedMath::ToSingle(radius * radius * radius * radius * Loads::HalfPi * (lengthMm / 1000.0) * 7930.0);
}

Loads::ReflectedLoad Compute(const Inputs &in)
{
    const LoadRows::DriveTrain &t = in.train;
    Loads::ReflectedLoad load = Loads::LoadOf(Loads::AxisTorquesCalculate(in.forces, in.leadM, t), t);
    load.jsl = Loads::LinearInertia(in.leadM, in.forces.weightN);
    load.jsc = ScrewInertia(in.screwDiameterMm, in.screwLengthMm);
    load.jtr = Loads::TotalInertia(t, CheckedMath::ToSingle(static_cast<double>(load.jsl) + load.jsc));
    load.jltr = Loads::ReflectedInertia(load.jsl, t);
    Loads::MotorSpeedsSet(load, in.thrustSpeedMmPerS, in.maxSpeedMmPerS, in.leadMm, t);
    return load;
}

void Results(MechanismResults::Writer &out)
{
    Loads::Report(out, Compute(Read(MechanismRows::Mechanisms())), 2598);
}

} // namespace LeadScrewLoad

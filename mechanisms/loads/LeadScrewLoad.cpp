/*
 * Turns a stored lead-screw row into the load its motor carries, with Results passing the inputs
 * of Read through Compute to mechanisms::Report. The lead is an input here, not derived from a
 * diameter, and the screw's own inertia is worked out from its size because no part row supplies
 * it.
 */
#include "mechanisms/loads/LeadScrewLoad.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/RowValues.h"
#include "mechanisms/model/MechanismRows.h"

namespace mechanisms::lead_screw_load {

using engineering::row_values::Single;
using engineering::row_values::Quantity;

Inputs Read(dao::Recordset &m)
{
    Inputs in;
    in.screwDiameterMm = Quantity(m, "sngDs", "strDsUnits", "mm");
    in.screwLengthMm = Quantity(m, "sngLs", "strLsUnits", "mm");
    // The same field is read in two units: m/rev for the torques and inertias, mm/rev for the
    // motor speeds. A 5 mm lead gives 0.005 and 5, and both must keep coming from sngLead to
    // agree.
    in.leadM = Quantity(m, "sngLead", "strLeadUnits", "m/rev");
    in.leadMm = Quantity(m, "sngLead", "strLeadUnits", "mm/rev");
    mechanisms::AxisForces &f = in.forces;
    f.weightN = CheckedMath::ToSingle(static_cast<double>(Quantity(m, "sngWs", "strWsUnits", "N(m)")) +
                                      Quantity(m, "sngWp", "strWpUnits", "N(m)") +
                                      Quantity(m, "sngWca", "strWcaUnits", "N(m)"));
    f.elevationDeg = Single(m, "sngEdg", 0.0f);
    f.friction = Single(m, "sngCof", 0.0f);
    f.counterbalancePercent = Single(m, "sngPcb", 0.0f);
    f.gibN = Quantity(m, "sngFGib", "strFgibUnits", "N");
    f.preloadNm = Quantity(m, "sngPload", "strPloadUnits", "N-m");
    f.thrustN = engineering::row_values::Quantity(m, "sngFt", "strFtUnits", "N");
    f.addedN = Quantity(m, "sngFadd", "strFaddUnits", "N");
    in.thrustSpeedMmPerS = Quantity(m, "sngNft", "strNftUnits", "mm/s");
    in.maxSpeedMmPerS = Quantity(m, "sngNMaxL", "strNMaxLUnits", "mm/s");
    in.train = mechanisms::DriveTrainRead(m);
    return in;
}

float ScrewInertia(float diameterMm, float lengthMm)
{
    // Half the diameter, in metres. A screw of 20 mm by 1000 mm has radius 0.01, so 0.01^4 *
    // 1.5708 * 1 * 7930 gives about 0.000125 kg-m^2; a doubled diameter gives 16 times that.
    const double radius = diameterMm / 2000.0;
    return CheckedMath::ToSingle(radius * radius * radius * radius * mechanisms::HalfPi * (lengthMm / 1000.0) * 7930.0);
}

mechanisms::ReflectedLoad Compute(const Inputs &in)
{
    const mechanisms::DriveTrain &t = in.train;
    // load.lead is left unset, since sngLead is an input that Read took from the row.
    mechanisms::ReflectedLoad load = mechanisms::LoadOf(mechanisms::AxisTorquesCalculate(in.forces, in.leadM, t), t);
    load.jsl = mechanisms::LinearInertia(in.leadM, in.forces.weightN);
    load.jsc = ScrewInertia(in.screwDiameterMm, in.screwLengthMm);
    load.jtr = mechanisms::TotalInertia(t, CheckedMath::ToSingle(static_cast<double>(load.jsl) + load.jsc));
    // The moved weight alone is reflected here; the screw's inertia counts only in jtr.
    load.jltr = mechanisms::ReflectedInertia(load.jsl, t);
    mechanisms::MotorSpeedsSet(load, in.thrustSpeedMmPerS, in.maxSpeedMmPerS, in.leadMm, t);
    return load;
}

void Results(mechanisms::results::Writer &out)
{
    mechanisms::Report(out, Compute(Read(mechanisms::Mechanisms())), 2598);
}

} // namespace mechanisms::lead_screw_load

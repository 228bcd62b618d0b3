/*
 * Turns a stored rack-and-pinion row into the load its motor carries: Results runs Read, Compute
 * and mechanisms::Report in turn. The pinion's pitch circumference is the lead, and Lead, which
 * derives it, also serves the conveyor model. A mechanism without a pinion row gets lead 0 and so
 * the zero-lead message.
 */
#include "mechanisms/loads/RackPinionLoad.h"

#include "foundation/errors/CheckedMath.h"
#include "platform/dao/Recordset.h"
#include "common/texts/ResStringMatches.h"
#include "database/Databases.h"
#include "engineering/PartInertia.h"
#include "engineering/RowValues.h"
#include "mechanisms/model/MechanismRows.h"

namespace mechanisms::rack_pinion_load {

using engineering::row_values::Single;
using engineering::row_values::Quantity;

Inputs Read(dao::Recordset &m)
{
    Inputs in;
    if (dao::Recordset *pinion = mechanisms::PartRow(m, "PinionID", Databases().tblPinions)) {
        in.pitchDiameterMm = Quantity(*pinion, "sngOD", "strODUnits", "mm");
        in.pinionInertia = engineering::eqnPartInertia(*pinion, false);
    }
    mechanisms::AxisForces &f = in.forces;
    double weight = static_cast<double>(Quantity(m, "sngWp", "strWpUnits", "N(m)")) +
                    Quantity(m, "sngWs", "strWsUnits", "N(m)") + Quantity(m, "sngWca", "strWcaUnits", "N(m)");
    // A rack that stands still is no load, so its weight joins the sum only when RackBy says that
    // it travels. The sum stays in double precision until the single rounding below.
    if (texts::RackTravelsCheck(m.Get(QStringLiteral("RackBy"))))
        weight += Quantity(m, "sngWRack", "sngWRackUnits", "N(m)");
    f.weightN = CheckedMath::ToSingle(weight);
    f.elevationDeg = Single(m, "sngEdg", 0.0f);
    f.friction = Single(m, "sngCof", 0.0f);
    f.counterbalancePercent = Single(m, "sngPcb", 0.0f);
    f.gibN = Quantity(m, "sngFGib", "strfgibunits", "N");
    f.thrustN = engineering::row_values::Quantity(m, "sngFt", "strFtUnits", "N");
    f.addedN = Quantity(m, "sngFadd", "strFAddUnits", "N");
    in.thrustSpeedMmPerS = Quantity(m, "sngNft", "strNFtUnits", "mm/s");
    in.maxSpeedMmPerS = Quantity(m, "sngNMaxL", "strNMaxLUnits", "mm/s");
    in.train = mechanisms::DriveTrainRead(m);
    return in;
}

float Lead(float pitchDiameterMm)
{
    // A 50 mm pinion moves the slide 0.15708 m per turn.
    return CheckedMath::ToSingle(static_cast<double>(pitchDiameterMm) * mechanisms::Pi / 1000.0);
}

mechanisms::ReflectedLoad Compute(const Inputs &in)
{
    const mechanisms::DriveTrain &t = in.train;
    const float lead = Lead(in.pitchDiameterMm);
    mechanisms::ReflectedLoad load = mechanisms::LoadOf(mechanisms::AxisTorquesCalculate(in.forces, lead, t), t);
    // Unlike the lead screw's, this lead is a result, and setting it makes Store write it to
    // sngLead.
    load.lead = lead;
    // The rack has no screw: its field holds 0, and the pinion has a field of its own.
    load.jsl = mechanisms::LinearInertia(lead, in.forces.weightN);
    load.jsc = 0.0f;
    load.jPinion = in.pinionInertia;
    // The pinion turns at the lead's own shaft, so its inertia adds without conversion: 0.004 and
    // 0.001 give 0.005 kg-m^2, which ratios of 5 and 1 reduce to 0.0002 in jltr.
    const float loadSide = CheckedMath::ToSingle(static_cast<double>(load.jsl) + in.pinionInertia);
    load.jtr = mechanisms::TotalInertia(t, loadSide);
    load.jltr = mechanisms::ReflectedInertia(loadSide, t);
    // The speeds take the lead in mm/rev, hence the factor 1000.
    mechanisms::MotorSpeedsSet(load, in.thrustSpeedMmPerS, in.maxSpeedMmPerS,
                               CheckedMath::ToSingle(static_cast<double>(lead) * 1000.0), t);
    return load;
}

void Results(mechanisms::results::Writer &out)
{
    mechanisms::Report(out, Compute(Read(mechanisms::Mechanisms())), 2598);
}

} // namespace mechanisms::rack_pinion_load

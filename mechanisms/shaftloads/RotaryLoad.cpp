/*
 * Works out what a motor feels when it turns a loaded table through a drive train, and stores the
 * result. Results runs the sequence: Read turns the mechanism row into plain numbers in fixed
 * units, Compute works on those numbers alone, and the writer then stores the answers. Forces
 * become torques through one common radius and are then brought to the motor, once with and once
 * without the reducer efficiencies. Inertias are summed at the table first and reflected
 * afterwards.
 */
#include "mechanisms/shaftloads/RotaryLoad.h"

#include "foundation/errors/CheckedMath.h"
#include "platform/dao/Recordset.h"
#include "database/Databases.h"
#include "engineering/PartInertia.h"
#include "engineering/Reducers.h"
#include "engineering/RowValues.h"
#include "mechanisms/loads/LinearDrive.h"
#include "mechanisms/model/MechanismResults.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/shaftloads/ShaftDrive.h"

namespace mechanisms::rotary_load {

namespace {

using engineering::row_values::Single;
using engineering::row_values::Quantity;

// Overloads the imported Single, which takes a row and a column; a lone double picks this one,
// which narrows a finished calculation to float.
float Single(double value) { return CheckedMath::ToSingle(value); }

} // namespace

Inputs Read(dao::Recordset &m)
{
    Inputs in;
    in.radiusM = Quantity(m, "sngRadFor", "sngRadForUnits", "m");
    in.continuousN = Quantity(m, "sngFadd", "strFaddUnits", "N");
    in.thrustN = engineering::row_values::Quantity(m, "sngFt", "strFtUnits", "N");
    in.frictionNm = Quantity(m, "sngTqFrictEntered", "strTqFrictEnteredUnits", "N-m");
    in.partWeightN = Quantity(m, "sngWs", "strWsUnits", "N(m)");
    in.partInnerRadiusMm = Quantity(m, "sngJDrivenRoll", "sngJDrivenRollUnits", "mm");
    in.partOuterRadiusMm = Quantity(m, "sngJType1Roll", "sngJType1RollUnits", "mm");
    in.partCount = CheckedMath::RoundToInteger(Single(m, "intDriveRollCount", 0.0f));
    in.thrustSpeedRpm = engineering::row_values::Quantity(m, "sngNft", "strNftUnits", "RPM");
    in.maxSpeedRpm = engineering::row_values::Quantity(m, "sngNmaxl", "strNmaxlUnits", "RPM");
    // Without a disc row the disc inertia stays 0, and the parts alone make up the table's
    // inertia.
    if (dao::Recordset *disc = mechanisms::PartRow(m, "DiscID", Databases().tblDiscs))
        in.discInertia = engineering::eqnPartInertia(*disc, false);
    // Throws for an unusable reducer, so Compute never gets a train with an efficiency of 0 to
    // divide by.
    in.train = mechanisms::DriveTrainOrRefuse(m);
    return in;
}

float PartsInertia(float partWeightN, float innerRadiusMm, float outerRadiusMm, int count)
{
    // The squares of the radii are added, and a solid part has an inner radius of 0. Four parts of
    // 10 kg with radii of 100 and 200 mm give 4 x 10 x 0.5 x (0.01 + 0.04) = 1 kg-m^2.
    const double r1 = innerRadiusMm / 1000.0, r2 = outerRadiusMm / 1000.0;
    const double mass = partWeightN / static_cast<double>(mechanisms::Gravity);
    return Single(count * mass * 0.5 * (r1 * r1 + r2 * r2));
}

Load Compute(const Inputs &in)
{
    const mechanisms::DriveTrain &t = in.train;
    Load load;
    // Widened before multiplying, so that rounding to float waits until the torque has reached the
    // motor.
    const double thrust = static_cast<double>(in.thrustN) * in.radiusM;
    const double continuous = static_cast<double>(in.continuousN) * in.radiusM;
    load.tqT = Single(mechanisms::WithEfficiencies(thrust, t));
    load.tqTWO = Single(mechanisms::WithoutEfficiencies(thrust, t));
    load.tqAdd = Single(mechanisms::WithEfficiencies(continuous, t));
    load.tqAddWO = Single(mechanisms::WithoutEfficiencies(continuous, t));
    load.tqFrict = Single(mechanisms::WithEfficiencies(in.frictionNm, t));
    load.tqFrictWO = Single(mechanisms::WithoutEfficiencies(in.frictionNm, t));
    // The thrust torque stays out of this sum and is kept apart in tqT.
    load.tqO = Single(static_cast<double>(load.tqAdd) + load.tqFrict);

    load.partsInertia = PartsInertia(in.partWeightN, in.partInnerRadiusMm, in.partOuterRadiusMm, in.partCount);
    // Still at the table: both calls below take the unreflected value along with the train.
    const float table = Single(static_cast<double>(in.discInertia) + load.partsInertia);
    load.loadInertiaAtMotor = mechanisms::ReflectedInertia(table, t);
    load.totalInertia = mechanisms::TotalInertia(t, table);
    load.nmT = engineering::MotorSpeed(in.thrustSpeedRpm, t.gr1, t.gr2);
    load.nmm = engineering::MotorSpeed(in.maxSpeedRpm, t.gr1, t.gr2);
    return load;
}

void Results(mechanisms::results::Writer &out)
{
    // Reading and computing finish before the first write, so a refusal leaves the row's results
    // untouched.
    const Inputs in = Read(mechanisms::Mechanisms());
    const Load load = Compute(in);
    const mechanisms::DriveTrain &t = in.train;

    out.Plain("sngEffS", 100);
    out.Torque("sngTqT", "sngTqTUnits", load.tqT);
    out.Torque("sngTqAdd", "sngTqAddUnits", load.tqAdd);
    out.Torque("sngTqGrav", "sngTqGravUnits", 0);
    out.Torque("sngTqCb", "sngTqCbUnits", 0);
    out.Torque("sngTqO", "sngTqOUnits", load.tqO);
    out.Torque("sngTqFrict", "sngTqFrictUnits", load.tqFrict);
    out.Plain("sngTqFrictWO", load.tqFrictWO);
    out.Plain("sngTqTWO", load.tqTWO);
    out.Plain("sngTqAddWO", load.tqAddWO);

    out.Inertia("sngTqDriveRollTot", "strTqDriveRollTotUnits", load.partsInertia);
    out.Inertia("sngJDisc", "strJDiscUnits", in.discInertia);
    mechanisms::DriveTrainWrite(out, t);
    out.Inertia("sngJTr", "sngJTrUnits", load.totalInertia);
    out.Plain("sngJLTr", load.loadInertiaAtMotor);

    out.Speed("sngNmT", "sngNmtUnits", load.nmT);
    out.Speed("sngNmm", "sngNmmUnits", load.nmm);
}

} // namespace mechanisms::rotary_load

/*
 * Carries a load entered directly at the load side through the drive train to the motor. Results
 * reads the current mechanism row into Inputs, lets Compute do the arithmetic, and writes the
 * figures through the Writer. Compute touches no recordset, so a reading in fixed units (N-m, RPM,
 * kg-m^2) is all it depends on. Read and Compute finish before the first write, so a refused drive
 * train stops the run before any result is handed over.
 */
#include "mechanisms/shaftloads/DirectEntryLoad.h"

#include "foundation/errors/CheckedMath.h"
#include "platform/dao/Recordset.h"
#include "engineering/Reducers.h"
#include "engineering/RowValues.h"
#include "mechanisms/loads/LinearDrive.h"
#include "mechanisms/model/MechanismResults.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/shaftloads/ShaftDrive.h"

namespace mechanisms::direct_entry_load {

namespace {

using engineering::row_values::Quantity;

float Single(double value) { return CheckedMath::ToSingle(value); }

} // namespace

Inputs Read(dao::Recordset &m)
{
    Inputs in;
    in.loadInertia = Quantity(m, "sngJTrRot", "sngJTrRotUnits", "kg-m^2");
    // The field names do not show the pairing: sngFt goes with the speed in sngNMaxL as the
    // intermittent load, sngFAdd with sngNfT as the continuous one.
    in.intermittentNm = engineering::row_values::Quantity(m, "sngFt", "strFtUnits", "N-m");
    in.continuousNm = Quantity(m, "sngFAdd", "strFAddUnits", "N-m");
    in.intermittentRpm = engineering::row_values::Quantity(m, "sngNMaxL", "strNMaxLUnits", "RPM");
    in.continuousRpm = engineering::row_values::Quantity(m, "sngNfT", "strNfTUnits", "RPM");
    in.train = mechanisms::DriveTrainOrRefuse(m);
    // The entered inertia already stands for the whole load side, so a load coupling from the part
    // rows must not be added to it.
    in.train.jLoadCoupling = 0.0f;
    return in;
}

Load Compute(const Inputs &in)
{
    const mechanisms::DriveTrain &t = in.train;
    Load load;
    load.tqT = Single(mechanisms::WithEfficiencies(in.intermittentNm, t));
    load.tqTWO = Single(mechanisms::WithoutEfficiencies(in.intermittentNm, t));
    load.tqAdd = Single(mechanisms::WithEfficiencies(in.continuousNm, t));
    load.tqAddWO = Single(mechanisms::WithoutEfficiencies(in.continuousNm, t));
    load.loadInertiaAtMotor = mechanisms::ReflectedInertia(in.loadInertia, t);
    load.totalInertia = mechanisms::TotalInertia(t, in.loadInertia);
    // The suffix T means different loads here: nmT is the continuous speed, while tqT comes from
    // the intermittent torque.
    load.nmT = engineering::MotorSpeed(in.continuousRpm, t.gr1, t.gr2);
    load.nmm = engineering::MotorSpeed(in.intermittentRpm, t.gr1, t.gr2);
    return load;
}

void Results(mechanisms::results::Writer &out)
{
    dao::Recordset &row = mechanisms::Mechanisms();
    const Inputs in = Read(row);
    const Load load = Compute(in);
    const mechanisms::DriveTrain &t = in.train;

    out.Plain("sngEffS", 100);
    out.Torque("sngTqT", "sngTqTUnits", load.tqT);
    out.Torque("sngTqAdd", "sngTqAddUnits", load.tqAdd);
    // Gravity, friction and counterbalance are not told apart in a direct entry; writing 0 clears
    // what an earlier calculation may have left in the row.
    out.Torque("sngTqGrav", "sngTqGravUnits", 0);
    out.Torque("sngTqFrict", "sngTqFrictUnits", 0);
    // The continuous torque is stored a second time as sngTqO.
    out.Torque("sngTqO", "sngTqOUnits", load.tqAdd);
    out.Torque("sngTqCb", "sngTqCbUnits", 0);
    out.Plain("sngTqFrictWO", 0);
    out.Plain("sngTqTWO", load.tqTWO);
    out.Plain("sngTqAddWO", load.tqAddWO);

    out.Inertia("sngJTr", "sngJTrUnits", load.totalInertia);
    out.Inertia("sngJGr1", "sngJgr1Units", t.jReducer1);
    out.Plain("sngGr1", t.gr1);
    out.Inertia("sngJC1", "sngJc1Units", t.jCoupling1);
    // This is 0 to agree with the load coupling that Read took out of the train.
    out.Inertia("sngJLc", "strJLcUnits", 0);
    out.Inertia("sngJGr2", "sngJgr2Units", t.jReducer2);
    out.Plain("sngGr2", t.gr2);
    out.Inertia("sngJC2", "sngJc2Units", t.jCoupling2);
    out.Plain("sngJLTr", load.loadInertiaAtMotor);
    // The entered load inertia as it stands, in its own unit (the reports show it beside that unit).
    out.Plain("sngJsl", engineering::row_values::Single(row, "sngJTrRot", 0.0f));

    out.Speed("sngNmT", "sngNmtUnits", load.nmT);
    out.Speed("sngNmm", "sngNmmUnits", load.nmm);
}

} // namespace mechanisms::direct_entry_load

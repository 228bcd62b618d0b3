// The segment torque functions on the shared mechanism and motor recordsets.
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "engineering/Reducers.h"
#include "engineering/RowValues.h"
#include "engineering/SegmentTorque.h"

namespace engineering {

namespace {

using namespace row_values;

// A null MechType matches nothing, so the answer is false and RequiredText is not asked for it.
// The comparison is exact, case included, and is made against the English text whatever language
// the user sees.
bool MechTypeIs(dao::Recordset &mechanism, const QString &englishText)
{
    if (IsNull(mechanism, "MechType"))
        return false;
    return RequiredText(mechanism, "MechType") == englishText;
}

float Torque(dao::Recordset &row, const char *field, const char *unitField)
{
    return Quantity(row, field, unitField, "N-m");
}

float Inertia(dao::Recordset &row, const char *field, const char *unitField)
{
    return Quantity(row, field, unitField, "kg-m^2");
}

} // namespace

ReflectedLoad ReadReflectedLoad()
{
    // Nothing here moves the recordset: the figures are those of the record it stands on, so the
    // caller must have it on the wanted mechanism first.
    dao::Recordset &row = row_values::Shared(Databases().tblLeadScrews);
    ReflectedLoad load;
    load.gravityTorque = Torque(row, "sngTqGrav", "sngTqGravUnits");
    load.counterbalanceTorque = Torque(row, "sngTqCb", "sngTqCbUnits");
    // The totals with efficiencies do not enter the segment torque, but a row whose units cannot be
    // converted is refused all the same.
    Torque(row, "sngTqT", "sngTqTUnits");
    Torque(row, "sngTqAdd", "sngTqAddUnits");
    Torque(row, "sngTqFrict", "sngTqFrictUnits");
    Inertia(row, "sngJTr", "sngJTrUnits");
    // These four are read without a unit field, so no conversion takes place here and they enter
    // the load as stored, unlike the figures read through Torque and Inertia.
    load.frictionTorque = Single(row, "sngTqFrictWO", 0.0f);
    load.addedForceTorque = Single(row, "sngTqAddWO", 0.0f);
    load.thrustTorque = Single(row, "sngTqTWO", 0.0f);
    load.loadInertia = Single(row, "sngJLTr", 0.0f);
    load.screwInertia = Inertia(row, "sngJSc", "sngJScUnits");
    load.loadCouplingInertia = Inertia(row, "sngJLc", "strJLcUnits");
    load.reducer2Inertia = Inertia(row, "sngJGr2", "sngJgr2Units");
    load.coupling2Inertia = Inertia(row, "sngJC2", "sngJc2Units");
    load.reducer1Inertia = Inertia(row, "sngJGr1", "sngJgr1Units");
    load.coupling1Inertia = Inertia(row, "sngJC1", "sngJc1Units");
    // Either of two mechanism types sets the flag. Text 3051 is also the one eqnOutputPower tests,
    // so a change to it touches both results.
    load.screwInertiaExcluded = MechTypeIs(row, texts::LoadEnglishString(3047)) ||
                                MechTypeIs(row, texts::LoadEnglishString(3051));
    return load;
}

DriveTrain ReadDriveTrain()
{
    DriveTrain train;
    train.efficiency1 = eqnReducer1Efficiency();
    train.efficiency2 = eqnReducer2Efficiency();
    train.screwEfficiency = eqnScrewEfficiency();
    train.ratio1 = eqnReducer1Ratio();
    train.ratio2 = eqnReducer2Ratio();
    return train;
}

float eqnSegmentMotorTorque(float dN, float t, float Jm, float N, bool thrust, float /*thrustValue*/,
                            const QString & /*thrustUnits*/, bool seal)
{
    // The motor recordset is touched only when a seal is asked for; without one the friction is 0
    // and the motor row plays no part.
    const float sealFriction = seal ? Single(row_values::Shared(Databases().tblMotors), "sngStSlFric", 0.0f) : 0.0f;
    const ReflectedLoad load = ReadReflectedLoad();
    const DriveTrain train = ReadDriveTrain();
    return SegmentMotorTorque(dN, t, Jm, N, thrust, sealFriction, load, train);
}

// N comes before Jm here but after it in eqnSegmentMotorTorque. Both are floats, so swapped
// arguments would compile without a word.
float eqnSegmentTorqueSum(float dN, float t, float N, float Jm, bool thrust)
{
    const ReflectedLoad load = ReadReflectedLoad();
    // Only the ratios are filled in. The efficiencies keep the defaults of DriveTrain and their
    // functions are not called, so no failure of theirs can stop this sum.
    DriveTrain train;
    train.ratio1 = eqnReducer1Ratio();
    train.ratio2 = eqnReducer2Ratio();
    return SegmentTorqueSum(dN, t, N, Jm, thrust, load, train);
}

float eqnOutputPower()
{
    dao::Recordset &row = row_values::Shared(Databases().tblLeadScrews);
    const float torque = Torque(row, "sngTqO", "sngTqOUnits");
    // ReadReflectedLoad converts this same field only as a check; here its value is used, in N-m,
    // along with a speed in RPM.
    const float thrust = Torque(row, "sngTqT", "sngTqTUnits");
    const float speed = Quantity(row, "sngNmT", "sngNmtUnits", "RPM");
    return OutputPower(torque, thrust, speed, MechTypeIs(row, texts::LoadEnglishString(3051)));
}

} // namespace engineering

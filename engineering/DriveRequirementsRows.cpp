// The requirement figures on the shared catalog and mechanism recordsets.
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "catalog/SavedPosition.h"
#include "engineering/DriveRequirements.h"
#include "engineering/ProfilePoints.h"
#include "engineering/RowValues.h"

#include <cmath>

namespace engineering {

namespace {

using namespace row_values;

// Stands tblMotors on the motor of a system row for the lifetime of the object, then puts its index
// and current row back, also when the caller fails.
class MotorOfSystem {
public:
    // The position is captured here, before Seek changes the index or the row, so construct the
    // object before touching tblMotors. The recordset is the shared one: while the object lives,
    // other code reading tblMotors sees the sought motor.
    MotorOfSystem() : motors_(row_values::Shared(Databases().tblMotors)), kept_(motors_) {}
    // Seeks the system row's motor; tblMotors is put back whatever happens here.
    bool Seek(dao::Recordset &systemRow)
    {
        // A DAO Seek works on the current index, so the index has to be chosen first. NoMatch then
        // tells whether the row may be read.
        motors_.SetIndex(QStringLiteral("MotorID"));
        motors_.Seek(QStringLiteral("="), {systemRow.Get(QStringLiteral("MotorID"))});
        return !motors_.NoMatch();
    }

    // Read fields through this only after Seek has returned true, and before the object goes out
    // of scope, because the row moves back then.
    dao::Recordset &Row() { return motors_; }

private:
    // Must stay declared before kept_, which is initialised from it; members are built in
    // declaration order.
    dao::Recordset &motors_;
    catalog::KeptPosition kept_;
};

// Runs a body and turns any exception into a report under the given procedure name plus a result
// of 0, so callers can't tell a failure from a true zero. Locals of the body are destroyed before
// the handler runs, so a MotorOfSystem inside it has already restored tblMotors when the error is
// reported.
template <typename Body>
float Trapped(const char *procedure, Body body)
{
    try {
        return body();
    } catch (...) {
        errors::ReportCurrentException(QLatin1String(procedure));
        return 0.0f;
    }
}

// The largest |required torque| in N-m over the mechanism's stored profile.
float ProfilePeakTorque(dao::Recordset &mechanism, bool rotary)
{
    // The profile is rebuilt from the stored points on each call. A Null MechID becomes parent -1
    // instead of failing in the conversion to long.
    ProfilePoints profile;
    const dao::Value mechId = mechanism.Get(QStringLiteral("MechID"));
    profile.setParentID(dao::IsNull(mechId) ? -1 : dao::ToLong(mechId));
    const StoredFigure load = Figure(mechanism, "sngFt", "strFtUnits",
                                     rotary ? QStringLiteral("N-m") : QStringLiteral("N"));
    profile.Populate(row_values::Shared(Databases().tblProfilePoints), load.value, load.units);
    // Starting from 0 makes an empty profile give 0. Magnitudes are compared after conversion, so
    // points of -7 and 5 N-m give 7: braking torque counts as much as driving torque.
    float peak = 0.0f;
    for (const ProfilePoints::Entry &e : profile) {
        const float torque = Convert(e.point->TorqueRequired(), e.point->TorqueRequiredUnits(), "N-m");
        peak = std::max(peak, std::fabs(torque));
    }
    return peak;
}

float DampingNmPerKrpm(dao::Recordset &motor) { return Quantity(motor, "sngDamping", "sngDampingUnits", "N-m/kRPM"); }

// Shared by the continuous and the peak current, which differ only in the two system fields named.
// It uses the rows tblMotors and tblSystems currently stand on and seeks nothing, so the caller
// must have both on the matching motor and system. The damping is brought to N-m/kRPM first, the
// unit CurrentWithDamping expects.
float CurrentWithDampingFor(const char *speedField, const char *torqueField)
{
    dao::Recordset &motor = row_values::Shared(Databases().tblMotors);
    dao::Recordset &system = row_values::Shared(Databases().tblSystems);
    const float damping = DampingNmPerKrpm(motor);
    const float speed = RequiredSingle(system, speedField);
    const float torque = RequiredSingle(system, torqueField);
    return CurrentWithDamping(torque, speed, damping, Single(motor, "sngKt", 0.0f));
}

} // namespace

float eqnWTXPeakAmpReqd()
{
    return Trapped("eqnWTXPeakAmpReqd", [] {
        dao::Recordset &motor = row_values::Shared(Databases().tblMotors);
        dao::Recordset &mechanism = row_values::Shared(Databases().tblLeadScrews);
        const float tp = Single(motor, "sngTp", 0.0f);
        const float ip = Single(motor, "sngIp", 0.0f);
        const QString kind = Text(mechanism, "MechType", QString());
        // A Null type counts as not rotary. The flag only picks the load unit handed to the
        // profile, N-m or N, and has no effect when the system row's stored torque is used.
        const bool rotary = !IsNull(mechanism, "MechType") &&
                            (kind == texts::LoadEnglishString(3050) || kind == texts::LoadEnglishString(3051));
        const float peak = Flag(mechanism, "logSelectionUsesProfile")
                               ? ProfilePeakTorque(mechanism, rotary)
                               : Single(row_values::Shared(Databases().tblSystems), "sngPeakTorqueRequired", 0.0f);
        return WTXPeakAmpReqd(peak, tp, ip);
    });
}

float eqnWTXContAmpReqd()
{
    return Trapped("eqnWTXContAmpReqd", [] {
        const float torque = RequiredSingle(row_values::Shared(Databases().tblSystems), "sngContinuousTorqueRequired");
        return WTXContAmpReqd(torque, Single(row_values::Shared(Databases().tblMotors), "sngKt", 0.0f));
    });
}

float AmpBusCapEn(std::int16_t mainsVoltage)
{
    return Trapped("AmpBusCapEn", [mainsVoltage] {
        dao::Recordset &amp = row_values::Shared(Databases().tblAmps);
        // Reading a field without a current row raises an error in DAO, which Trapped would
        // report; testing first makes a missing amplifier a quiet 0.
        if (!catalog::HasCurrentRow(amp))
            return 0.0f;
        BusCapacitorEnergy energy;
        energy.at115 = Single(amp, "sngCapEn115", 0.0f);
        energy.at230 = Single(amp, "sngCapEn230", 0.0f);
        energy.at400 = Single(amp, "sngCapEn400", 0.0f);
        energy.at480 = Single(amp, "sngCapEn480", 0.0f);
        return BusCapacitorEnergyAt(mainsVoltage, energy);
    });
}

float eqnTempRise(dao::Recordset &systemRow)
{
    return Trapped("eqnTempRise", [&systemRow] {
        // Declared inside the body so that the early return, the normal return and an exception
        // all put tblMotors back.
        MotorOfSystem motor;
        if (!motor.Seek(systemRow))
            return 0.0f;
        const float km = Single(motor.Row(), "sngMotorConstant", 0.0f);
        const float rise = Single(motor.Row(), "sngTempRise", 0.0f);
        const float force = RequiredSingle(systemRow, "sngContinuousTorqueRequired");
        return TempRise(force, km, rise);
    });
}

float eqnStepMotorInertia() { return Single(row_values::Shared(Databases().tblStepMotors), "sngJm", 0.0f); }

float eqnMotorInertia(bool resolver, bool brake)
{
    dao::Recordset &motor = row_values::Shared(Databases().tblMotors);
    const float rotor = Single(motor, "sngJm", 0.0f);
    // The resolver and brake fields are read only when that part is fitted, so a problem in an
    // unused field can't fail the call.
    const float resolverJ = resolver ? Single(motor, "sngResJ", 0.0f) : 0.0f;
    const float brakeJ = brake ? Single(motor, "sngBrakeJ", 0.0f) : 0.0f;
    return MotorInertia(rotor, resolverJ, brakeJ, resolver, brake);
}

float eqnContCurrentWithDamping()
{
    return CurrentWithDampingFor("sngContinuousSpeedRequired", "sngContinuousTorqueRequired");
}

float eqnPeakCurrentWithDamping() { return CurrentWithDampingFor("sngPeakSpeedRequired", "sngPeakTorqueRequired"); }

float eqnVoltageAtMaxSpeed()
{
    dao::Recordset &motor = row_values::Shared(Databases().tblMotors);
    dao::Recordset &system = row_values::Shared(Databases().tblSystems);
    // Torque and ratio come from the system row, the constants from the current motor row; no seek
    // ties the two together.
    return VoltageAtMaxSpeed(Single(system, "sngTAtNMax", 0.0f), Single(motor, "sngKt", 0.0f),
                             Single(motor, "sngRm", 0.0f), Single(motor, "sngKb", 0.0f), Single(motor, "sngNMax", 0.0f),
                             Single(system, "sngRatioN", 0.0f));
}

float eqnLinearBusVoltageReqd(dao::Recordset &systemRow)
{
    // No Trapped here: an error leaves to the caller, but the destructor still restores tblMotors
    // on the way out.
    MotorOfSystem motor;
    if (!motor.Seek(systemRow))
        return 0.0f;
    dao::Recordset &m = motor.Row();
    LinearBusInputs in;
    in.speed = Single(systemRow, "sngMaxSpeedReqd", 0.0f);
    in.force = Single(systemRow, "sngMaxSpeedForceReqd", 0.0f);
    in.forceConstant = Single(m, "sngKt", 0.0f);
    in.backEmf = Single(m, "sngKb", 0.0f);
    in.resistance = Single(m, "sngRm", 0.0f);
    // Only a Null pitch takes the 0.032 m default. A stored 0 is passed on as 0, which makes
    // LinearBusVoltageReqd leave out the inductive term. A stored 24 becomes 0.024 m.
    in.polePitchM = IsNull(m, "sngPolePitch") ? 0.032f : RequiredSingle(m, "sngPolePitch") / 1000.0f;
    // Converted to mH whatever the stored unit, then to henries: 5 mH becomes 0.005.
    in.inductanceH = Quantity(m, "sngInductance", "strInductanceUnits", "mH") / 1000.0f;
    return LinearBusVoltageReqd(in);
}

} // namespace engineering

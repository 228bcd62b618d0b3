#include "power/PowerSupplyCalculation.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "common/format/NumberFormat.h"
#include "database/Databases.h"
#include "engineering/DriveRequirements.h"
#include "engineering/LinearForces.h"
#include "engineering/SegmentTorque.h"
#include "search/SingleSystemProcedures.h"
#include "power/PowerSupplyFigures.h"
#include "power/ProjectMechanisms.h"

#include <cmath>
#include <exception>

namespace power {

namespace {

const QString kRpm = QStringLiteral("RPM");
const QString kNm = QStringLiteral("N-m");

// The current rows of one mechanism and of its system, drive and motor.
struct Axis {
    dao::Recordset &mech;
    dao::Recordset &system;
    dao::Recordset &amp;
    dao::Recordset &motor;
    std::int32_t systemId = 0;
    bool linear = false;
    bool hasProfileRow = false;
    bool validProfile = false; // ValidProfile of the Profiles row; no without a row

    Winding MotorWinding() const { return {NumberOr0(motor, "sngKt"), NumberOr0(motor, "sngRm")}; }
    float LoadInertia() const { return QuantityIn(mech, "sngJTr", "sngJTrUnits", "kg-m^2"); }
    float LinearRatedPower(float speed) const { return NumberOr0(motor, "sngPeakForceAtRatedSpeed") * speed; }
};

bool Eligible(dao::Recordset &mech, const QString &ampType)
{
    database::SharedDatabases &d = Databases();
    const dao::Value selected = mech.Get(QStringLiteral("SelectedSystem"));
    if (dao::IsNull(selected) || FlagOrNo(mech, "SavedSystemIsStepper"))
        return false;
    dao::Recordset &system = SharedTable(d.tblSystems);
    if (!SeekId(system, selected) || !SeekId(SharedTable(d.tblAmps), system.Get(QStringLiteral("AmpID"))) ||
        !SeekId(SharedTable(d.tblMotors), system.Get(QStringLiteral("MotorID"))))
        return false;
    const QString mechType = TextOrEmpty(mech, "MechType");
    if (IsSpindleMechType(mechType) || IsActuatorMechType(mechType))
        return false;
    if (!DriveTypeInFamily(TextOrEmpty(*d.tblAmps, "strDriveType"), ampType))
        return false;
    if (!IsLinearMechType(mechType) && dao::IsNull(d.tblMotors->Get(QStringLiteral("sngRatedPower"))))
        return false;
    const QString systemType = TextOrEmpty(system, "SystemType");
    if (systemType == QLatin1String("Custom Brushless") || systemType == QLatin1String("Custom DC Servo"))
        return false;
    return TextOrEmpty(*d.tblMotors, "strMType") != QLatin1String("DC Servo");
}

Axis CurrentAxis(dao::Recordset &mech)
{
    database::SharedDatabases &d = Databases();
    Axis axis{mech, *d.tblSystems, *d.tblAmps, *d.tblMotors};
    axis.systemId = dao::ToLong(mech.Get(QStringLiteral("SelectedSystem")));
    axis.linear = IsLinearMechType(TextOrEmpty(mech, "MechType"));
    dao::Recordset &profiles = SharedTable(d.tblProfiles);
    axis.hasProfileRow = SeekId(profiles, mech.Get(QStringLiteral("MechID")));
    axis.validProfile = axis.hasProfileRow && FlagOrNo(profiles, "ValidProfile");
    return axis;
}

float PercentPowerFromLoad(const Axis &axis)
{
    if (!axis.linear)
        return PowerFraction(engineering::eqnOutputPower(), NumberOr0(axis.motor, "sngRatedPower"));
    const dao::Value wattsProfile = axis.mech.Get(QStringLiteral("sngWattsProfile"));
    if (!axis.hasProfileRow || dao::IsNull(wattsProfile))
        return 1.0f;
    return PowerFraction(dao::ToSingle(wattsProfile), axis.LinearRatedPower(NumberOr0(axis.motor, "sngNMax")));
}

float PercentPowerFromProfile(const Axis &axis)
{
    if (!axis.hasProfileRow)
        return PercentPowerFromLoad(axis);
    const dao::Value torque = axis.mech.Get(QStringLiteral("sngContinuousTorqueRequired"));
    const dao::Value speed = axis.mech.Get(QStringLiteral("sngContinuousSpeedRequired"));
    if (dao::IsNull(torque) || dao::IsNull(speed))
        return 1.0f;
    const double power = double(dao::ToSingle(torque)) * dao::ToSingle(speed);
    if (axis.linear)
        return PowerFraction(float(power), axis.LinearRatedPower(NumberOr0(axis.motor, "sngNMax")));
    return PowerFraction(float(power / 9.55), NumberOr0(axis.motor, "sngRatedPower"));
}

float PercentPowerGet(const Axis &axis, BusPowerBy method, int axes)
{
    switch (method) {
    case BusPowerBy::MaxRated: return 1.0f;
    case BusPowerBy::MachineToolDuty: return MachineToolDutyFraction(axes);
    case BusPowerBy::Profile: return PercentPowerFromProfile(axis);
    case BusPowerBy::ContinuousLoad: return PercentPowerFromLoad(axis);
    case BusPowerBy::Custom: return NumberOr0(axis.mech, "sngPercentPower");
    case BusPowerBy::None: break;
    }
    return 0.0f;
}

// The linear rated power takes the rated speed here and the maximum speed in the percentage.
float BusWatts(const Axis &axis, float fraction)
{
    if (axis.linear)
        return CheckedMath::ToSingle(double(fraction) * axis.LinearRatedPower(NumberOr0(axis.motor, "sngNRatedServo")));
    return CheckedMath::ToSingle(double(fraction) * NumberOr0(axis.motor, "sngRatedPower"));
}

engineering::LinearAxis LinearAxisRow()
{
    engineering::LinearAxis axis = engineering::ReadLinearAxis();
    if (axis.coilCount < 1)
        axis.coilCount = 1; // a stage has at least one coil; the editor stores 1 by default
    return axis;
}

float PeakForceAtRatedSpeed(const Axis &axis) { return NumberOr0(axis.motor, "sngPeakForceAtRatedSpeed"); }

float DecelTimeCompute(const Axis &axis)
{
    const float nRated = NumberOr0(axis.motor, "sngNRatedServo");
    if (!axis.linear) {
        const float peak = search::NTPeakCurveInterpolate(axis.systemId, nRated, kRpm, kNm);
        return DecelTimeRotary(axis.LoadInertia(), NumberOr0(axis.motor, "sngJm"), nRated, peak);
    }
    float force = PeakForceAtRatedSpeed(axis);
    if (force == 0.0f)
        force = search::NTContCurveInterpolate(axis.systemId, 0.0f, QStringLiteral("m/s"), QStringLiteral("N"));
    const engineering::LinearAxis stage = LinearAxisRow();
    LinearMasses masses;
    masses.slideKg = stage.slideKg;
    masses.payloadKg = stage.payloadKg;
    masses.counterweightKg = stage.counterweight ? stage.counterbalancePercent / 100.0f * stage.slideKg : 0.0f;
    masses.coilCount = stage.coilCount;
    masses.coilMassKg = NumberOr0(axis.motor, "sngCoilMass");
    return DecelTimeLinear(masses, nRated, force);
}

float JoulesRegenCompute(const Axis &axis, float decelTime)
{
    const Winding winding = axis.MotorWinding();
    if (!axis.linear) {
        const float nMax = NumberOr0(axis.motor, "sngNMax");
        const float tMax = search::NTPeakCurveInterpolate(axis.systemId, nMax, kRpm, kNm);
        const double loadTorque = double(QuantityIn(axis.mech, "sngTqAdd", "sngTqAddUnits", "N-m")) +
                                  QuantityIn(axis.mech, "sngTqFrict", "sngTqFrictUnits", "N-m") -
                                  QuantityIn(axis.mech, "sngTqGrav", "sngTqGravUnits", "N-m") +
                                  QuantityIn(axis.mech, "sngTqCb", "sngTqCbUnits", "N-m");
        return JoulesRegenRotary(axis.LoadInertia(), NumberOr0(axis.motor, "sngJm"), nMax, tMax, float(loadTorque),
                                 decelTime, winding);
    }
    const engineering::LinearAxis stage = LinearAxisRow();
    const engineering::LinearMotorData motor = engineering::ReadLinearMotorData();
    const double added = double(QuantityIn(axis.mech, "sngFadd", "strFAddUnits", "N")) / stage.coilCount;
    const double loadForce = double(engineering::eqnLinearMotorFrictionForce(stage, motor)) -
                             engineering::eqnLinearGravityForce(stage, motor) +
                             engineering::eqnCounterbalanceForce(stage, motor) + added;
    return JoulesRegenLinear(PeakForceAtRatedSpeed(axis), NumberOr0(axis.motor, "sngNMax"), float(loadForce), decelTime,
                             winding);
}

float WattsRegenMaxSys(const Axis &axis, RegenerationBy method)
{
    const Winding winding = axis.MotorWinding();
    if (!axis.validProfile || method == RegenerationBy::SimultaneousPeak) {
        const float nRated = NumberOr0(axis.motor, "sngNRatedServo");
        const float braking = axis.linear ? PeakForceAtRatedSpeed(axis)
                                          : search::NTPeakCurveInterpolate(axis.systemId, nRated, kRpm, kNm);
        return RegenPeakWatts(braking, nRated, !axis.linear, false, winding);
    }
    if (method == RegenerationBy::Profile)
        return RegenPeakWatts(NumberOr0(axis.mech, "sngTpAtMaxNegSeg"), NumberOr0(axis.mech, "sngNMaxAtMaxNegSeg"),
                              !axis.linear, true, winding);
    return 0.0f;
}

// Errors of the peak-power figure are told to the user and count as 0; the pass goes on.
float eqnWattsRegenMaxSys(const Axis &axis, RegenerationBy method)
{
    float watts = 0.0f;
    if (!errors::Guard(QStringLiteral("eqnWattsRegenMaxSys in frmPowerSupplySize"),
                       [&] { watts = WattsRegenMaxSys(axis, method); }))
        return 0.0f;
    return watts;
}

bool DutyCycleNumber(const QString &text, double *percent)
{
    bool ok = false;
    *percent = format::LocaleNumber(text, &ok);
    return ok;
}

// The running sums of one pass.
struct Sums {
    float busWatts = 0.0f;
    double averageRegen = 0.0;
    double peakRegen = 0.0;
    double decelPower = 0.0;
    float busVoltage = 0.0f;
    bool lastProfileFlag = false;
};

void ComputeAxis(const Axis &axis, const Choices &choices, float fraction, Sums &sums)
{
    const dao::Value voltage = axis.system.Get(QStringLiteral("SysVoltage"));
    const std::int16_t mains = dao::IsNull(voltage) ? std::int16_t(230)
                                                    : CheckedMath::RoundToInteger(dao::ToDouble(voltage));
    const float capacitorEnergy = engineering::AmpBusCapEn(mains);

    const float decelTime = DecelTimeCompute(axis);
    float joules = JoulesRegenCompute(axis, decelTime);
    float peak = eqnWattsRegenMaxSys(axis, choices.regenerationBy);

    double average = 0.0;
    if (!axis.hasProfileRow) {
        sums.lastProfileFlag = false;
        double duty = 0.0;
        if (decelTime != 0.0f && DutyCycleNumber(choices.dutyCycleText, &duty) && duty != 0.0)
            average = double(joules) / (double(decelTime) * 100.0 / duty);
    } else {
        sums.lastProfileFlag = axis.validProfile;
        const dao::Value energy = axis.mech.Get(QStringLiteral("sngJoulesSegNegSys"));
        const dao::Value time = axis.mech.Get(QStringLiteral("sngTotalProfileTime"));
        if (axis.validProfile && !dao::IsNull(energy) && !dao::IsNull(time) && dao::ToSingle(time) != 0.0f)
            average = double(dao::ToSingle(energy)) / dao::ToSingle(time);
    }

    // What the bus capacitors take in does not reach the resistor.
    const dao::Value profileEnergy = axis.mech.Get(QStringLiteral("sngJoulesSegNegSys"));
    if (CapacitorsAbsorb(dao::IsNull(profileEnergy) ? std::nullopt : std::optional(dao::ToSingle(profileEnergy)),
                         joules, capacitorEnergy)) {
        average = 0.0;
        peak = 0.0f;
        joules = 0.0f;
    }

    sums.averageRegen += average;
    sums.peakRegen += peak;
    if (joules < 0.0f && decelTime != 0.0f)
        sums.decelPower += double(joules) / decelTime;

    dao::Recordset &mech = axis.mech;
    const dao::Value storedFraction = choices.busPowerBy == BusPowerBy::Custom
                                          ? dao::Value(NumberOr0(mech, "sngPercentPower"))
                                          : dao::Value(fraction);
    mech.Edit();
    mech.Set(QStringLiteral("sngJoulesMaxSys"), joules);
    mech.Set(QStringLiteral("sngTimeDecel"), decelTime);
    mech.Set(QStringLiteral("sngWattsRegenMaxSys"), peak);
    mech.Set(QStringLiteral("sngPercentPower"), storedFraction);
    mech.Update();

    sums.busWatts = CheckedMath::ToSingle(double(sums.busWatts) + BusWatts(axis, fraction));
    if (sums.busVoltage == 0.0f)
        sums.busVoltage = NumberOr0(axis.amp, "sngVBusMax");
}

Totals ShowTotals(const Sums &sums, const Choices &choices, int axes)
{
    Totals t;
    t.busWatts = sums.busWatts;
    t.va = CheckedMath::ToSingle(double(sums.busWatts) / 0.75);
    t.axes = axes;
    double duty = 0.0;
    const double dutyFraction = DutyCycleNumber(choices.dutyCycleText, &duty) ? duty / 100.0 : 0.0;
    const double simultaneous = dutyFraction * sums.decelPower;
    if (!sums.lastProfileFlag || choices.regenerationBy == RegenerationBy::SimultaneousPeak)
        t.regenWatts = CheckedMath::ToSingle(std::fabs(simultaneous));
    else
        t.regenWatts = CheckedMath::ToSingle(std::fabs(sums.averageRegen));
    const float peak = CheckedMath::ToSingle(sums.peakRegen);
    t.wattsPeak = std::fabs(peak);
    t.maxResistance = MaxResistanceCompute(peak, sums.busVoltage);
    return t;
}

} // namespace

int OpeningFamily(std::int32_t projectId, std::int32_t currentMechId, const QStringList &families)
{
    int current = -1;
    int first = -1;
    ForEachProjectMechanism(projectId, [&](dao::Recordset &mech) {
        const bool isCurrent = dao::ToLong(mech.Get(QStringLiteral("MechID"))) == currentMechId;
        for (int i = 0; i < families.size(); ++i) {
            if (!Eligible(mech, families.at(i)))
                continue;
            if (isCurrent)
                current = i;
            if (first < 0 || i < first)
                first = i;
            break;
        }
    });
    return current >= 0 ? current : first;
}

bool DriveTypeInFamily(const QString &driveType, const QString &ampType)
{
    const QString type = driveType.trimmed();
    return !type.isEmpty() && ampType.contains(type);
}

int SelectedCount(const std::vector<bool> &remembered)
{
    int count = 0;
    for (bool selected : remembered)
        count += selected ? 1 : 0;
    return count;
}

Pass PowerSupplyRecalculate(const Choices &choices, const std::vector<bool> &remembered)
{
    const int axes = SelectedCount(remembered);
    Pass pass;
    Sums sums;
    if (!Databases().dbMech)
        throw errors::AppError(91, QStringLiteral("Object variable or With block variable not set"));
    dao::Transaction transaction(*Databases().dbMech);
    ForEachProjectMechanism(choices.projectId, [&](dao::Recordset &mech) {
        if (!Eligible(mech, choices.ampType))
            return;
        const Axis axis = CurrentAxis(mech);
        MechanismItem item;
        item.mechId = dao::ToLong(mech.Get(QStringLiteral("MechID")));
        item.mechName = TextOrEmpty(mech, "MechName");
        item.systemName = TextOrEmpty(axis.system, "SystemName");
        item.percentPower = PercentPowerGet(axis, choices.busPowerBy, axes);
        item.busWatts = BusWatts(axis, item.percentPower);
        const std::size_t position = pass.items.size();
        item.selected = position < remembered.size() && remembered[position];
        pass.items.push_back(item);
        if (item.selected)
            ComputeAxis(axis, choices, item.percentPower, sums);
    });
    transaction.Commit();
    pass.totals = ShowTotals(sums, choices, axes);
    return pass;
}

} // namespace power

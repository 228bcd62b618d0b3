#include "power/PowerSupplyCalculation.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/CheckedMath.h"
#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "common/format/NumberFormat.h"
#include "database/Databases.h"
#include "database/StoredFigures.h"
#include "engineering/DriveRequirements.h"
#include "engineering/LinearForces.h"
#include "engineering/RowValues.h"
#include "engineering/SegmentTorque.h"
#include "search/CurveRows.h"
#include "search/SelectionProfile.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/SearchCriteria.h"
#include "catalog_lookups/SystemPresence.h"
#include "power/PowerSupplyFigures.h"
#include "power/ProjectMechanisms.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace power {

namespace {

using engineering::row_values::Quantity;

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
    // Its system was selected against a duviri profile it no longer has (deleted or stored not valid since): it is
    // sized with the figures stored when the system was selected, whether or not a Profiles row is left.
    bool selectionLacksProfile = false;

    Winding MotorWinding() const { return {NumberOr0(motor, "sngKt"), NumberOr0(motor, "sngRm")}; }
    float LoadInertia() const { return Quantity(mech, "sngJTr", "sngJTrUnits", "kg-m^2"); }
    LinearRatingFields LinearRating() const
    {
        return {NumberOr0(motor, "sngNRatedServo"), NumberOr0(motor, "sngPeakForceAtRatedSpeed"),
                NumberOr0(motor, "sngRatedPower")};
    }
    // The rated power in W; none for a linear motor that gives no rating, and for a rating below 0, which no
    // motor has: the figures that rest on it cannot be worked.
    std::optional<float> RatedPower() const
    {
        if (linear)
            return power::LinearRatedPower(LinearRating());
        const float rated = NumberOr0(motor, "sngRatedPower");
        return rated < 0.0f ? std::nullopt : std::optional(rated);
    }
};

// Whether a mechanism is listed under a drive family.
enum class Listing {
    Listed,
    Left,       // not sized by this window, or not of the family
    SystemGone, // its saved system is no longer in the catalog: listed, never sized
};

Listing ListingOf(dao::Recordset &mech, const QString &ampType)
{
    database::SharedDatabases &d = Databases();
    if (!search::HasSelectedSystem(mech) || FlagOrNo(mech, "SavedSystemIsStepper"))
        return Listing::Left;
    const QString mechType = TextOrEmpty(mech, "MechType");
    if (IsSpindleMechType(mechType) || IsActuatorMechType(mechType) || !database::ResultsUsable(mech))
        return Listing::Left;
    const dao::Value selected = mech.Get(QStringLiteral("SelectedSystem"));
    dao::Recordset &system = SharedTable(d.tblSystems);
    if (!SeekId(system, selected))
        return catalog_lookups::SystemInCatalog(dao::ToLong(selected), false) ? Listing::Left : Listing::SystemGone;
    if (!SeekId(SharedTable(d.tblAmps), system.Get(QStringLiteral("AmpID"))) ||
        !SeekId(SharedTable(d.tblMotors), system.Get(QStringLiteral("MotorID"))))
        return Listing::Left;
    if (!DriveTypeInFamily(TextOrEmpty(*d.tblAmps, "strDriveType"), ampType))
        return Listing::Left;
    if (!IsLinearMechType(mechType) && dao::IsNull(d.tblMotors->Get(QStringLiteral("sngRatedPower"))))
        return Listing::Left;
    const QString systemType = TextOrEmpty(system, "SystemType");
    if (systemType == QLatin1String("Custom Brushless") || systemType == QLatin1String("Custom DC Servo"))
        return Listing::Left;
    return TextOrEmpty(*d.tblMotors, "strMType") != QLatin1String("DC Servo") ? Listing::Listed : Listing::Left;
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
    axis.selectionLacksProfile = search::SelectionLacksItsProfile(); // the walk stands tblLeadScrews on it
    return axis;
}

// A continuous power as a fraction of the axis's rated power; none when the rating is not known. The
// fraction and the bus watts rest on the same rated power, so that the bus carries the power asked for.
std::optional<float> FractionOfRated(const Axis &axis, float power)
{
    const std::optional<float> rated = axis.RatedPower();
    if (!rated)
        return std::nullopt;
    return PowerFraction(power, *rated);
}

std::optional<float> PercentPowerFromLoad(const Axis &axis)
{
    if (!axis.linear)
        return FractionOfRated(axis, engineering::eqnOutputPower());
    const dao::Value wattsProfile = axis.mech.Get(QStringLiteral("sngWattsProfile"));
    if (!axis.hasProfileRow || dao::IsNull(wattsProfile))
        return 1.0f;
    return FractionOfRated(axis, dao::ToSingle(wattsProfile));
}

std::optional<float> PercentPowerFromProfile(const Axis &axis)
{
    if (!axis.hasProfileRow && !axis.selectionLacksProfile)
        return PercentPowerFromLoad(axis);
    const dao::Value torque = axis.mech.Get(QStringLiteral("sngContinuousTorqueRequired"));
    const dao::Value speed = axis.mech.Get(QStringLiteral("sngContinuousSpeedRequired"));
    if (dao::IsNull(torque) || dao::IsNull(speed))
        return 1.0f;
    const double power = double(dao::ToSingle(torque)) * dao::ToSingle(speed);
    return FractionOfRated(axis, float(axis.linear ? power : power / 9.55));
}

// The fraction the user gave in the percent dialog; none where none is stored (an axis whose fraction could
// not be worked), which is not 0 %.
std::optional<float> StoredFraction(const dao::Recordset &mech)
{
    const dao::Value stored = mech.Get(QStringLiteral("sngPercentPower"));
    return dao::IsNull(stored) ? std::nullopt : std::optional(dao::ToSingle(stored));
}

std::optional<float> WorkedPercentPower(const Axis &axis, BusPowerBy method, int axes)
{
    switch (method) {
    case BusPowerBy::MaxRated: return 1.0f;
    case BusPowerBy::MachineToolDuty: return MachineToolDutyFraction(axes);
    case BusPowerBy::Profile: return PercentPowerFromProfile(axis);
    case BusPowerBy::ContinuousLoad: return PercentPowerFromLoad(axis);
    case BusPowerBy::Custom: return StoredFraction(axis.mech);
    case BusPowerBy::None: break;
    }
    return 0.0f;
}

// The fraction of rated power the supply gives the axis, and whether its load returns power (a fraction worked
// below 0): such an axis adds no power the supply must give and counts 0, never less.
std::optional<float> PercentPowerGet(const Axis &axis, BusPowerBy method, int axes, bool &returnsPower)
{
    const std::optional<float> worked = WorkedPercentPower(axis, method, axes);
    returnsPower = worked && *worked < 0.0f;
    return worked ? std::optional(SupplyFraction(*worked)) : std::nullopt;
}

std::optional<float> BusWatts(const Axis &axis, std::optional<float> fraction)
{
    const std::optional<float> rated = axis.RatedPower();
    if (!fraction || !rated)
        return std::nullopt;
    return CheckedMath::ToSingle(double(*fraction) * *rated);
}

engineering::LinearAxis LinearAxisRow()
{
    engineering::LinearAxis axis = engineering::ReadLinearAxis();
    if (axis.coilCount < 1)
        axis.coilCount = 1; // a stage has at least one coil; the editor stores 1 by default
    return axis;
}

float PeakForceAtRatedSpeed(const Axis &axis) { return NumberOr0(axis.motor, "sngPeakForceAtRatedSpeed"); }

// One stop of the axis at full braking from the top speed of its motor, where it may run. Time, energy and
// peak power are worked from this one stop, so that they agree with each other: an axis that returns energy
// at a stop shows the power it returns and a resistor that takes it. A rotary motor brakes along its peak
// curve; a linear motor at its peak force.
struct Deceleration {
    float time = 0.0f;      // s
    float joules = 0.0f;    // negative when energy flows back
    float peakWatts = 0.0f; // the highest regenerating power of the stop
};

double RotaryLoadTorque(const Axis &axis)
{
    return double(Quantity(axis.mech, "sngTqAdd", "sngTqAddUnits", "N-m")) +
           Quantity(axis.mech, "sngTqFrict", "sngTqFrictUnits", "N-m") -
           Quantity(axis.mech, "sngTqGrav", "sngTqGravUnits", "N-m") +
           Quantity(axis.mech, "sngTqCb", "sngTqCbUnits", "N-m");
}

// The system's peak curve in rpm and N-m; a failure to read it is reported and leaves no curve.
search::SpeedCurve PeakCurveOf(std::int32_t systemId)
{
    search::SpeedCurve curve;
    errors::Guard(QStringLiteral("NTPeakCurveInterpolate"), [&] {
        curve = search::ReadSystemCurve(SharedTable(Databases().tblPeakCurves), systemId, kRpm, kNm);
    });
    return curve;
}

std::optional<Deceleration> LinearDeceleration(const Axis &axis, float speed)
{
    float force = PeakForceAtRatedSpeed(axis);
    if (force == 0.0f)
        force = search::NTContCurveInterpolate(axis.systemId, 0.0f, QStringLiteral("m/s"), QStringLiteral("N"));
    if (force <= 0.0f)
        return std::nullopt;
    const engineering::LinearAxis stage = LinearAxisRow();
    LinearMasses masses;
    masses.slideKg = stage.slideKg;
    masses.payloadKg = stage.payloadKg;
    masses.counterweightKg = stage.counterweight ? stage.counterbalancePercent / 100.0f * stage.slideKg : 0.0f;
    masses.coilCount = stage.coilCount;
    masses.coilMassKg = NumberOr0(axis.motor, "sngCoilMass");
    const engineering::LinearMotorData motor = engineering::ReadLinearMotorData();
    const double added = double(Quantity(axis.mech, "sngFadd", "strFAddUnits", "N")) / stage.coilCount;
    const double loadForce = double(engineering::eqnLinearMotorFrictionForce(stage, motor)) -
                             engineering::eqnLinearGravityForce(stage, motor) +
                             engineering::eqnCounterbalanceForce(stage, motor) + added;
    const Winding winding = axis.MotorWinding();
    Deceleration d;
    d.time = DecelTimeLinear(masses, speed, force);
    d.joules = JoulesRegenLinear(force, speed, float(loadForce), d.time, winding);
    d.peakWatts = RegenPeakWatts(force, speed, false, false, winding);
    return d;
}

// The deceleration, or none and why.
std::optional<Deceleration> DecelerationOf(const Axis &axis, DecelerationUnknown &why)
{
    const dao::Value maxSpeed = axis.motor.Get(QStringLiteral("sngNMax"));
    why = DecelerationUnknown::NoMaxSpeed;
    if (dao::IsNull(maxSpeed) || dao::ToSingle(maxSpeed) <= 0.0f)
        return std::nullopt;
    why = DecelerationUnknown::NoBraking;
    const float speed = dao::ToSingle(maxSpeed);
    if (axis.linear)
        return LinearDeceleration(axis, speed);
    const std::optional<RotaryStop> stop = RotaryStopOnPeakCurve(PeakCurveOf(axis.systemId), speed, axis.LoadInertia(),
                                                                 NumberOr0(axis.motor, "sngJm"),
                                                                 float(RotaryLoadTorque(axis)), axis.MotorWinding());
    if (!stop)
        return std::nullopt;
    return Deceleration{stop->time, stop->joules, stop->peakWatts};
}

// The peak regeneration: the highest of the axis's stop, or where its profile returns the most power; none
// when the deceleration it rests on cannot be worked.
std::optional<float> WattsRegenMaxSys(const Axis &axis, bool byProfile, RegenerationBy method,
                                      const std::optional<Deceleration> &deceleration)
{
    if (!byProfile || method == RegenerationBy::SimultaneousPeak) {
        if (!deceleration)
            return std::nullopt;
        return deceleration->peakWatts;
    }
    if (method == RegenerationBy::Profile)
        return RegenPeakWatts(NumberOr0(axis.mech, "sngTpAtMaxNegSeg"), NumberOr0(axis.mech, "sngNMaxAtMaxNegSeg"),
                              !axis.linear, true, axis.MotorWinding());
    return 0.0f;
}

// Errors of the peak-power figure are told to the user and count as 0; the pass goes on.
std::optional<float> eqnWattsRegenMaxSys(const Axis &axis, bool byProfile, RegenerationBy method,
                                         const std::optional<Deceleration> &deceleration)
{
    std::optional<float> watts = 0.0f;
    if (!errors::Guard(QStringLiteral("eqnWattsRegenMaxSys in frmPowerSupplySize"),
                       [&] { watts = WattsRegenMaxSys(axis, byProfile, method, deceleration); }))
        return 0.0f;
    return watts;
}

bool DutyCycleNumber(const QString &text, double *percent)
{
    bool ok = false;
    *percent = format::LocaleNumber(text, &ok);
    return ok;
}

// The running sums of one pass, and whether each holds every selected axis.
struct Sums {
    float busWatts = 0.0f;
    double averageRegen = 0.0;
    double peakRegen = 0.0;
    double decelPower = 0.0;
    float busVoltage = 0.0f;
    bool lastProfileFlag = false;
    bool busWattsKnown = true;
    bool averageKnown = true;
    bool peakKnown = true;
    bool decelPowerKnown = true;
    std::optional<RegenerationUnknown> unknown; // the first axis that leaves a regeneration figure not known
};

dao::Value StoredFigure(std::optional<float> figure) { return figure ? dao::Value(*figure) : dao::Value(); }

// Whether a stored single holds the figure: both Null, or the same number.
bool SameFigure(const dao::Value &stored, const dao::Value &figure)
{
    if (dao::IsNull(stored) || dao::IsNull(figure))
        return dao::IsNull(stored) && dao::IsNull(figure);
    return dao::ToSingle(stored) == dao::ToSingle(figure);
}

AxisFigures ComputeAxis(const Axis &axis, const Choices &choices, std::optional<float> fraction, Sums &sums)
{
    const dao::Value voltage = axis.system.Get(QStringLiteral("SysVoltage"));
    const std::int16_t mains = dao::IsNull(voltage) ? std::int16_t(230)
                                                    : CheckedMath::RoundToInteger(dao::ToDouble(voltage));
    const float capacitorEnergy = engineering::AmpBusCapEn(mains);

    // An axis is judged by its profile where a valid one has left its regenerated energy; any other axis,
    // with or without a Profiles row, by its own deceleration.
    const dao::Value storedEnergy = axis.mech.Get(QStringLiteral("sngJoulesSegNegSys"));
    const std::optional<float> profileEnergy = axis.validProfile && !dao::IsNull(storedEnergy)
                                                   ? std::optional(dao::ToSingle(storedEnergy))
                                                   : std::nullopt;
    const bool byProfile = profileEnergy.has_value();

    DecelerationUnknown why{};
    const std::optional<Deceleration> deceleration = DecelerationOf(axis, why);
    std::optional<float> decelTime;
    std::optional<float> joules;
    if (deceleration) {
        decelTime = deceleration->time;
        joules = deceleration->joules;
    }
    std::optional<float> peak = eqnWattsRegenMaxSys(axis, byProfile, choices.regenerationBy, deceleration);

    std::optional<double> average = 0.0;
    sums.lastProfileFlag = byProfile;
    if (!byProfile) {
        double duty = 0.0;
        if (!joules)
            average = std::nullopt;
        else if (*decelTime != 0.0f && DutyCycleNumber(choices.dutyCycleText, &duty) && duty != 0.0)
            average = double(*joules) / (double(*decelTime) * 100.0 / duty);
    } else {
        const dao::Value time = axis.mech.Get(QStringLiteral("sngTotalProfileTime"));
        if (!dao::IsNull(time) && dao::ToSingle(time) != 0.0f)
            average = double(*profileEnergy) / dao::ToSingle(time);
    }

    // What the bus capacitors take in does not reach the resistor. They are judged on the stop the method
    // sizes: under simultaneous peak deceleration the axis's own stop from its maximum speed, whatever its
    // profile returns; under the profile method the profile's energy where there is one. Judged by its stop,
    // an axis is not cleared while that stop cannot be worked.
    const std::optional<float> judgedProfileEnergy = choices.regenerationBy == RegenerationBy::SimultaneousPeak
                                                         ? std::nullopt
                                                         : profileEnergy;
    if ((judgedProfileEnergy || joules) &&
        CapacitorsAbsorb(judgedProfileEnergy, joules.value_or(0.0f), capacitorEnergy)) {
        average = 0.0;
        peak = 0.0f;
        joules = 0.0f;
    }
    // The axis whose stop leaves a figure of the totals not known is named to the user.
    if (!sums.unknown && (!joules || !peak || !average))
        sums.unknown = RegenerationUnknown{TextOrEmpty(axis.mech, "MechName"), why};
    // Energy flows back when it is negative. An axis whose winding and load take in all it returns leaves
    // nothing to dissipate, and so cannot lower what the other axes leave.
    if (joules)
        joules = std::min(*joules, 0.0f);
    if (average)
        average = std::min(*average, 0.0);

    if (average)
        sums.averageRegen += *average;
    else
        sums.averageKnown = false;
    if (peak)
        sums.peakRegen += *peak;
    else
        sums.peakKnown = false;
    if (!joules)
        sums.decelPowerKnown = false;
    else if (*joules < 0.0f && *decelTime != 0.0f)
        sums.decelPower += double(*joules) / *decelTime;

    if (const std::optional<float> watts = BusWatts(axis, fraction))
        sums.busWatts = CheckedMath::ToSingle(double(sums.busWatts) + *watts);
    else
        sums.busWattsKnown = false;
    if (sums.busVoltage == 0.0f)
        sums.busVoltage = NumberOr0(axis.amp, "sngVBusMax");

    AxisFigures figures;
    figures.mechId = dao::ToLong(axis.mech.Get(QStringLiteral("MechID")));
    figures.joules = joules;
    figures.decelTime = decelTime;
    figures.wattsPeak = peak;
    // With Custom this is the user's stored value as it is, but for a value below 0 (left by a pass that
    // stored the fraction of a load returning power), which is stored as the 0 it counts.
    figures.percentPower = fraction;
    return figures;
}

Totals ShowTotals(const Sums &sums, const Choices &choices, int axes)
{
    Totals t;
    t.axes = axes;
    if (sums.busWattsKnown) {
        t.busWatts = sums.busWatts;
        t.va = CheckedMath::ToSingle(double(sums.busWatts) / 0.75);
    } else {
        t.busWatts = t.va = std::nullopt;
    }
    double duty = 0.0;
    const double dutyFraction = DutyCycleNumber(choices.dutyCycleText, &duty) ? duty / 100.0 : 0.0;
    const double simultaneous = dutyFraction * sums.decelPower;
    t.regenWattsByProfile = sums.lastProfileFlag && choices.regenerationBy != RegenerationBy::SimultaneousPeak;
    if (!t.regenWattsByProfile)
        t.regenWatts = sums.decelPowerKnown ? std::optional(CheckedMath::ToSingle(std::fabs(simultaneous)))
                                            : std::nullopt;
    else
        t.regenWatts = sums.averageKnown ? std::optional(CheckedMath::ToSingle(std::fabs(sums.averageRegen)))
                                         : std::nullopt;
    if (sums.peakKnown) {
        const float peak = CheckedMath::ToSingle(sums.peakRegen);
        t.wattsPeak = peak;
        t.maxResistance = MaxResistanceCompute(peak, sums.busVoltage);
        t.noResistorNeeded = peak == 0.0f;
    } else {
        t.wattsPeak = t.maxResistance = std::nullopt;
    }
    t.regenUnknown = sums.unknown;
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
            if (ListingOf(mech, families.at(i)) != Listing::Listed)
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

Pass PowerSupplyCompute(const Choices &choices, const std::vector<bool> &remembered)
{
    const int axes = SelectedCount(remembered);
    Pass pass;
    Sums sums;
    ForEachProjectMechanism(choices.projectId, [&](dao::Recordset &mech) {
        const Listing listing = ListingOf(mech, choices.ampType);
        if (listing == Listing::Left)
            return;
        MechanismItem item;
        item.mechId = dao::ToLong(mech.Get(QStringLiteral("MechID")));
        item.mechName = TextOrEmpty(mech, "MechName");
        if (listing == Listing::SystemGone) {
            // Whatever family it had cannot be told any more: it stands in every family's list, not sized.
            item.systemGone = true;
            item.goneSystemId = dao::ToLong(mech.Get(QStringLiteral("SelectedSystem")));
            item.percentPower = item.busWatts = std::nullopt;
            pass.items.push_back(item);
            return;
        }
        const Axis axis = CurrentAxis(mech);
        item.systemName = TextOrEmpty(axis.system, "SystemName");
        item.percentPower = PercentPowerGet(axis, choices.busPowerBy, axes, item.returnsPower);
        item.busWatts = BusWatts(axis, item.percentPower);
        const std::size_t position = pass.items.size();
        item.selected = position < remembered.size() && remembered[position];
        pass.items.push_back(item);
        if (item.selected)
            pass.stored.push_back(ComputeAxis(axis, choices, item.percentPower, sums));
    });
    pass.totals = ShowTotals(sums, choices, axes);
    return pass;
}

std::vector<std::pair<QString, QVariant>> StoredFields(const AxisFigures &figures)
{
    return {{QStringLiteral("sngJoulesMaxSys"), StoredFigure(figures.joules)},
            {QStringLiteral("sngTimeDecel"), StoredFigure(figures.decelTime)},
            {QStringLiteral("sngWattsRegenMaxSys"), StoredFigure(figures.wattsPeak)},
            {QStringLiteral("sngPercentPower"), StoredFigure(figures.percentPower)}};
}

std::vector<std::pair<QString, QVariant>> ReportedFields(const AxisFigures &figures)
{
    std::vector<std::pair<QString, QVariant>> fields = StoredFields(figures);
    const std::optional<float> left = figures.joules ? std::optional(EnergyLeftToDissipate(*figures.joules))
                                                     : std::nullopt;
    fields.emplace_back(QStringLiteral("sngJoulesLeft"), StoredFigure(left));
    return fields;
}

int PowerSupplyStore(std::int32_t projectId, const Pass &pass)
{
    if (pass.stored.empty())
        return 0;
    if (!Databases().dbMech)
        throw errors::AppError(91, QStringLiteral("Object variable or With block variable not set"));
    std::optional<dao::Transaction> transaction; // begun at the first row that does not hold its figures yet
    int written = 0;
    ForEachProjectMechanism(projectId, [&](dao::Recordset &mech) {
        const std::int32_t mechId = dao::ToLong(mech.Get(QStringLiteral("MechID")));
        const auto figures = std::find_if(pass.stored.begin(), pass.stored.end(),
                                          [&](const AxisFigures &axis) { return axis.mechId == mechId; });
        if (figures == pass.stored.end())
            return;
        const std::vector<std::pair<QString, QVariant>> fields = StoredFields(*figures);
        if (std::all_of(fields.begin(), fields.end(),
                        [&](const auto &field) { return SameFigure(mech.Get(field.first), field.second); }))
            return;
        if (!transaction)
            transaction.emplace(*Databases().dbMech);
        mech.Edit();
        for (const auto &[name, value] : fields)
            mech.Set(name, value);
        mech.Update();
        ++written;
    });
    if (transaction)
        transaction->Commit();
    return written;
}

Pass PowerSupplyRecalculate(const Choices &choices, const std::vector<bool> &remembered)
{
    Pass pass = PowerSupplyCompute(choices, remembered);
    PowerSupplyStore(choices.projectId, pass);
    return pass;
}

} // namespace power

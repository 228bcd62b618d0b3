/*
 * Fills the details of one selected system as texts keyed by label name, for gearmotor, step,
 * linear and actuator systems. Each path fetches the system's row, runs the calculation of its
 * kind on it, gathers notices and point loads, finds the motor and then converts the figures to
 * the user's units. The calculation has to come before the figures are read, because it updates
 * the stored columns they come from. A missing system or motor ends the work early with a message
 * and title, before filled is set. The paths work on shared table recordsets and leave them on the
 * rows they sought.
 */
#include "search/sizing/KindDetails.h"

#include "platform/dao/Database.h"
#include "platform/settings/Settings.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/DriveRequirements.h"
#include "engineering/ProfilePoints.h"
#include "engineering/RowValues.h"
#include "engineering/ScrewLimits.h"
#include "search/SingleSystemProcedures.h"
#include "search/SystemCalculations.h"
#include "search/sizing/ActuatorResults.h"
#include "search/sizing/LinearResults.h"
#include "search/sizing/ResultRows.h"
#include "search/sizing/ServoDetails.h"
#include "search/sizing/ServoResults.h"

namespace search {

namespace {

using engineering::row_values::Shared;

QString SigDigits(float value, int digits) { return format::SigDigsFormat(value, static_cast<std::int16_t>(digits)); }

// A margin that cannot be computed shows as an empty text, as in the results lists.
QString MarginDigits(float ratio)
{
    const std::optional<float> margin = MarginOf(ratio);
    return margin ? SigDigits(*margin, 3) : QString();
}

// The same margin with one fixed decimal instead of three significant digits, used by the linear
// and actuator grids: 12.34 shows as 12.3.
QString MarginPicture(float ratio)
{
    const std::optional<float> margin = MarginOf(ratio);
    return margin ? format::Picture(*margin, QStringLiteral("#0.0")) : QString();
}

// Stands in for a quotient whose ratio is zero and so cannot be divided by; the gearmotor's
// inertia text uses it as well as the speeds.
QString ZeroSpeed() { return format::Picture(0.0, QStringLiteral("#0.0")); }

// The user's display unit of a unit type as a unit code, or the fallback when none is set.
QString UserUnit(const char *key, const char *fallback)
{
    const QString stored = settings::GetSetting(QStringLiteral("Default Units 440"), QLatin1String(key));
    // The stored unit and the fallback both pass through the same standardizing, so callers can
    // hand the result to Convert and Shown either way.
    return units::StandardizedUnits(stored.isEmpty() ? QLatin1String(fallback) : stored);
}

QString Shown(const QString &unitCode) { return units::DisplayUnits(unitCode).trimmed(); }

float Convert(float value, const char *from, const QString &to)
{
    return units::ValueConvert(value, QLatin1String(from), to);
}

// The one catalog row of the system, or null (with the message set) when it is not in the table.
std::unique_ptr<dao::Recordset> OneSystemRow(const char *table, std::int32_t systemId, KindDetails &out,
                                             const QString &missingText)
{
    // The id is bound as a parameter, but the table name is spliced into the statement, so it must
    // be a fixed name from the code, as the callers here pass.
    auto row = Shared(Databases().dbSystems)
                   .OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE SystemID = ?").arg(QLatin1String(table)),
                                  dao::RecordsetType::Dynaset, {systemId});
    // The message goes into the caller's own result, which the caller can then return at once when
    // it gets null.
    if (row->RecordCount() == 0) {
        out.message = missingText;
        out.title = texts::LoadLanguageString(2593);
        return nullptr;
    }
    row->MoveFirst();
    return row;
}

// Callers must return right after this: the motor table does not stand on the system's motor, so
// its columns would not belong to the system.
void MotorMissing(KindDetails &out)
{
    out.message = texts::LoadLanguageString(2586);
    out.title = texts::LoadLanguageString(2593);
}

// Whether the profile table shows: the stored selection used the profile (an empty flag counts as yes).
bool SelectionUsesProfile()
{
    const dao::Value v = Shared(Databases().tblLeadScrews).Get(QStringLiteral("logSelectionUsesProfile"));
    return dao::IsNull(v) || dao::ToBool(v);
}

} // namespace

// The usesProfile argument chooses the calculation, while profileShown is taken from the stored
// selection at the end; the two come from different sources.
KindDetails GearmotorDetails(std::int32_t systemId, bool usesProfile, const SearchFilters &f)
{
    database::SharedDatabases &d = Databases();
    KindDetails out;
    auto row = OneSystemRow("Systems", systemId, out, texts::LoadLanguageString(2602));
    if (!row)
        return out;
    dao::Recordset &mechanism = Shared(d.tblLeadScrews);
    const bool brake = f.GearmotorBrakeFilter;
    // True for any active feedback filter, whatever its code. The code itself reaches the
    // calculation separately, as the optional feedback value.
    const bool resolver = f.GearmotorFeedbackFilterActive;
    // Compared with the English text, so the branch taken does not depend on the display language.
    if (usesProfile && row_read::Text(mechanism, "MechType") == texts::LoadEnglishString(3048)) {
        const CalcOutcome outcome = search::LinearComplexCalculate(*row);
        AddNotice(out.notices, outcome.notice);
        out.pointLoads = outcome.pointLoads;
    } else if (usesProfile) {
        // Left empty while the filter is off, so the calculation can tell no choice from a chosen
        // code.
        std::optional<int> feedback;
        if (f.GearmotorFeedbackFilterActive)
            feedback = f.GearmotorFeedbackFilter;
        search::GearmotorComplexCalculate(*row, resolver, brake, false, feedback);
        // The notice shown for this path comes from the point loads step, and the loads are moved
        // out only after that notice has been read.
        PointLoadsOutcome loads = search::ServoPointLoads(systemId, false, brake, resolver);
        AddNotice(out.notices, loads.notice);
        out.pointLoads = std::move(loads.loads);
    } else {
        // Without a profile there are no point loads to hand over; only a notice can come back.
        AddNotice(out.notices, search::ServoSimpleCalculate(*row).notice);
    }
    row->Requery(); // the row as the calculation left it
    row->MoveFirst();

    dao::Recordset &motors = Shared(d.tblMotors);
    // The index has to be set before the seek, which looks the id up through it.
    motors.SetIndex(QStringLiteral("MotorID"));
    if (!row_read::SeekId(motors, row_read::Id(*row, "MotorID"))) {
        MotorMissing(out);
        return out;
    }
    out.accelTorque = row_read::Flag(motors, "logTaLimit");
    const float jm = row_read::Number(motors, "sngJm");
    const float jmo = row_read::Number(motors, "sngJMo");
    // A motor without a gear ratio figure counts as 1, which leaves the inertias below unscaled.
    const float gearRatio = row_read::Number(motors, "sngGearRatio", 1.0f);

    const QString torque = UserUnit("Torque", "N-m");
    const QString power = UserUnit("Power", "Watts");
    const QString speed = UserUnit("Rotary Speed", "RPM");
    const dao::Value inertiaUnits = mechanism.Get(QStringLiteral("sngJTrUnits"));
    auto &t = out.texts;
    // Fills one line of the torque table. The ratio is available over required, so the available
    // torque is worked back from it: 2 N-m needed at a ratio of 1.5 gives 3 N-m available. A ratio
    // that was not evaluated blanks the three figures but keeps the units.
    const auto torqueRow = [&](const char *avail, const char *required, const char *margin, const char *requiredColumn,
                               const char *ratioColumn) {
        const float needed = row_read::Number(*row, requiredColumn);
        const float ratio = row_read::Number(*row, ratioColumn);
        const bool evaluated = row_read::Evaluated(*row, ratioColumn);
        t[QLatin1String(avail)] = evaluated ? SigDigits(Convert(needed * ratio, "N-m", torque), 4) : QString();
        t[QLatin1String(required)] = evaluated ? SigDigits(Convert(needed, "N-m", torque), 4) : QString();
        t[QLatin1String(margin)] = evaluated ? MarginDigits(ratio) : QString();
        t[QLatin1String(avail) + QStringLiteral("Units")] = Shown(torque);
        t[QLatin1String(required) + QStringLiteral("Units")] = Shown(torque);
    };
    torqueRow("lblTcAvail", "lblTcRequired", "lblRatioTc", "sngContinuousTorqueRequired", "sngRatioTc");
    torqueRow("lblTeqAvail", "lblTeqRequired", "lblTeqMargin", "sngTeqmRequired", "sngRatioTeqm");
    torqueRow("lblTpAvail", "lblTpRequired", "lblRatioTp", "sngPeakTorqueRequired", "sngRatioTp");
    if (out.accelTorque) {
        torqueRow("lblTaAvail", "lblTaRequired", "lblRatioTa", "sngPeakAccelTorqueRequired", "sngRatioTa");
    } else {
        // The labels are set to empty texts rather than left out, so the map holds the same keys
        // for motors with and without the limit.
        for (const char *name : {"lblTaAvail", "lblTaRequired", "lblRatioTa", "lblTaAvailUnits", "lblTaRequiredUnits"})
            t[QLatin1String(name)] = QString();
    }

    const float nMax = row_read::Number(motors, "sngNMax");
    const float ratioN = row_read::Number(*row, "sngRatioN");
    t[QStringLiteral("lblNMax")] = SigDigits(Convert(nMax, "RPM", speed), 4);
    // The required speed is worked back from the motor's maximum: 3000 RPM at a ratio of 1.5 gives
    // 2000 RPM. A zero ratio shows 0.0 instead of dividing.
    t[QStringLiteral("lblNRequired")] = ratioN != 0.0f ? SigDigits(Convert(nMax / ratioN, "RPM", speed), 4)
                                                       : ZeroSpeed();
    t[QStringLiteral("lblRatioN")] = MarginDigits(ratioN);
    t[QStringLiteral("lblNMaxUnits")] = t[QStringLiteral("lblNRequiredUnits")] = Shown(speed);

    t[QStringLiteral("lblPowerAvail")] = SigDigits(Convert(row_read::Number(motors, "sngRatedPower"), "Watts", power),
                                                   4);
    t[QStringLiteral("lblPowerRequired")] = SigDigits(
        Convert(row_read::Number(*row, "sngPowerRequired"), "Watts", power), 4);
    t[QStringLiteral("lblRatioPower")] = MarginDigits(row_read::Number(*row, "sngRatioPower"));
    t[QStringLiteral("lblPowerAvailUnits")] = t[QStringLiteral("lblPowerRequiredUnits")] = Shown(power);

    // Brought to kg-m^2 first, because the sum below adds it to motor figures that are used
    // without conversion.
    const float jtr = units::ValueConvert(row_read::Number(mechanism, "sngJTr"), inertiaUnits,
                                          QStringLiteral("kg-m^2"));
    // Load inertia as seen at the motor: jtr and jm each divided by the square of the gear ratio,
    // less jmo. With a ratio of 5, jtr 0.05, jm 0.01 and jmo 0.0003 this is 0.002 + (0.0004 -
    // 0.0003) = 0.0021. A zero gear ratio or jmo gives 0, which also keeps the division defined.
    const float load = gearRatio != 0.0f && jmo != 0.0f
                           ? jtr / (gearRatio * gearRatio) + (jm / (gearRatio * gearRatio) - jmo)
                           : 0.0f;
    const float loadShown = units::ValueConvert(load, QStringLiteral("kg-m^2"), inertiaUnits);
    const float ratioJ = row_read::Number(*row, "sngRatioJ");
    t[QStringLiteral("lblJtr")] = SigDigits(loadShown, 4);
    // Worked back from the load and the ratio so that the three inertia texts agree: a load of
    // 0.0021 at a ratio of 7 shows 0.0003. Both figures are in the mechanism's own unit.
    t[QStringLiteral("lblJm")] = ratioJ != 0.0f ? SigDigits(loadShown / ratioJ, 4) : ZeroSpeed();
    t[QStringLiteral("lblRatioJ")] = SigDigits(ratioJ, 3);
    // A mechanism may have no inertia unit stored; the unit labels then stay empty.
    t[QStringLiteral("lblJtrUnits")] = t[QStringLiteral("lblJmUnits")] = dao::IsNull(inertiaUnits)
                                                                             ? QString()
                                                                             : Shown(inertiaUnits.toString());
    t[QStringLiteral("lblSystemName")] = row_read::Text(*row, "SystemName");
    out.profileShown = SelectionUsesProfile();
    out.filled = true;
    return out;
}

// Takes the same steps as the gearmotor path, but over the step tables, and shows a single torque
// pair instead of four.
KindDetails StepDetails(std::int32_t systemId, bool usesProfile)
{
    database::SharedDatabases &d = Databases();
    KindDetails out;
    auto row = OneSystemRow("StepSystems", systemId, out, texts::LoadLanguageString(2602));
    if (!row)
        return out;
    // A row whose figures cannot be evaluated (a step curve without points among them) raises its reason to the
    // window, as the other kinds do; its figures are never those of an earlier search.
    if (usesProfile) {
        // With a profile the load comes from the profile and point loads are computed afterwards;
        // otherwise the stored load is used and only a notice can result. Both calculators are
        // limited to the single row passed in.
        search::SystemCalculator(MechanismParts::Profile, CalcSetting::SingleRow).StepComplex(*row);
        PointLoadsOutcome loads = search::StepPointLoads(systemId);
        AddNotice(out.notices, loads.notice);
        out.pointLoads = std::move(loads.loads);
    } else {
        AddNotice(out.notices,
                  search::SystemCalculator(MechanismParts::StoredLoad, CalcSetting::SingleRow).StepSimple(*row).notice);
    }
    const std::optional<float> nMax = search::HighestStepSpeed(systemId);
    // Fetches what the calculation stored. The cursor has to be put back on the row before any
    // column is read.
    row->Requery();
    row->MoveFirst();
    dao::Recordset &motors = Shared(d.tblStepMotors);
    motors.SetIndex(QStringLiteral("MotorID"));
    if (!row_read::SeekId(motors, row_read::Id(*row, "MotorID"))) {
        MotorMissing(out);
        return out;
    }
    auto &t = out.texts;
    const float ratioTc = row_read::Number(*row, "sngRatioTc");
    const float ratioN = row_read::Number(*row, "sngRatioN");
    t[QStringLiteral("lblRatioTc")] = MarginDigits(ratioTc);
    t[QStringLiteral("lblRatioN")] = MarginDigits(ratioN);
    t[QStringLiteral("lblRatioJ")] = SigDigits(row_read::Number(*row, "sngRatioJ"), 3);

    dao::Recordset &mechanism = Shared(d.tblLeadScrews);
    const QString inertia = units::StandardizedUnits(row_read::Text(mechanism, "sngJTrUnits"));
    // The load inertia is already in the mechanism's unit and is shown as stored; only the
    // motor's, which comes in kg-m^2, is converted, so that both can share one unit label.
    t[QStringLiteral("lblJtr")] = SigDigits(row_read::Number(mechanism, "sngJTr"), 4);
    t[QStringLiteral("lblJm")] = SigDigits(Convert(engineering::eqnStepMotorInertia(), "kg-m^2", inertia), 4);
    t[QStringLiteral("lblJtrUnits")] = t[QStringLiteral("lblJmUnits")] = Shown(inertia);

    const QString torque = UserUnit("Torque", "N-m");
    const float peak = row_read::Number(*row, "sngPeakTorqueRequired");
    // The lblTc labels are filled from the peak torque required, with sngRatioTc as its ratio: 0.8
    // N-m at 2.5 gives 2 N-m available.
    t[QStringLiteral("lblTcAvail")] = SigDigits(Convert(peak * ratioTc, "N-m", torque), 4);
    t[QStringLiteral("lblTcRequired")] = SigDigits(Convert(peak, "N-m", torque), 4);
    t[QStringLiteral("lblTcAvailUnits")] = t[QStringLiteral("lblTcRequiredUnits")] = Shown(torque);

    const QString speed = UserUnit("Rotary Speed", "RPM");
    t[QStringLiteral("lblNMaxUnits")] = t[QStringLiteral("lblNRequiredUnits")] = Shown(speed);
    // The required speed is derived from the highest speed, so without one both texts stay blank.
    // A known speed with a zero ratio shows 0.0 instead.
    if (nMax) {
        t[QStringLiteral("lblNMax")] = SigDigits(Convert(*nMax, "RPM", speed), 4);
        t[QStringLiteral("lblNRequired")] = ratioN != 0.0f ? SigDigits(Convert(*nMax / ratioN, "RPM", speed), 4)
                                                           : ZeroSpeed();
    } else {
        t[QStringLiteral("lblNMax")] = t[QStringLiteral("lblNRequired")] = QString();
    }
    t[QStringLiteral("lblSystemName")] = row_read::Text(*row, "SystemName");
    out.profileShown = SelectionUsesProfile();
    out.filled = true;
    return out;
}

// Has no choice of method: the profile calculation runs for every linear system, and its point
// loads are passed on.
KindDetails LinearDetails(std::int32_t systemId)
{
    database::SharedDatabases &d = Databases();
    KindDetails out;
    auto row = OneSystemRow("Systems", systemId, out, texts::LoadLanguageString(2602));
    if (!row)
        return out;
    const CalcOutcome outcome = search::LinearComplexCalculate(*row);
    AddNotice(out.notices, outcome.notice);
    out.pointLoads = outcome.pointLoads;
    // The figures are read from the shared system table, not from the row given to the
    // calculation, which is why that row is not queried again here.
    dao::Recordset &system = Shared(d.tblSystems);
    dao::Recordset &motors = Shared(d.tblMotors);
    motors.SetIndex(QStringLiteral("MotorID"));
    // The order matters: the motor id is read from the system row, so the second seek makes sense
    // only once the first has succeeded. A miss in either gives the motor message.
    if (!row_read::SeekId(system, systemId) || !row_read::SeekId(motors, row_read::Id(system, "MotorID"))) {
        MotorMissing(out);
        return out;
    }
    // Decided by the motor's name alone, with a case-sensitive search for the word anywhere in it.
    out.customMode = row_read::Text(motors, "strMName").contains(QLatin1String("Custom"));
    auto &t = out.texts;
    const QString force = UserUnit("Force", "N");
    const QString speed = UserUnit("Linear Speed", "m/s");
    // Fills one grid line. The required figure is converted once and then multiplied by the ratio,
    // which has no unit: 100 N at 1.3 gives 130 N available. An unevaluated ratio leaves the
    // figures blank and the units in place.
    const auto gridRow = [&](const char *prefix, const char *requiredColumn, const char *ratioColumn, const char *from,
                             const QString &to, const char *marginName) {
        const float required = Convert(row_read::Number(system, requiredColumn), from, to);
        const float ratio = row_read::Number(system, ratioColumn);
        const bool evaluated = row_read::Evaluated(system, ratioColumn);
        t[QStringLiteral("lbl%1Avail").arg(QLatin1String(prefix))] = evaluated ? SigDigits(ratio * required, 4)
                                                                               : QString();
        t[QStringLiteral("lbl%1Reqd").arg(QLatin1String(prefix))] = evaluated ? SigDigits(required, 4) : QString();
        t[QStringLiteral("lbl%1AvailUnits").arg(QLatin1String(prefix))] = Shown(to);
        t[QStringLiteral("lbl%1ReqdUnits").arg(QLatin1String(prefix))] = Shown(to);
        t[QLatin1String(marginName)] = evaluated ? MarginPicture(ratio) : QString();
    };
    // For this kind the torque columns hold forces, hence newtons as the source unit.
    gridRow("Fc", "sngContinuousTorqueRequired", "sngRatioTc", "N", force, "lblMarginFc");
    gridRow("Fp", "sngPeakTorqueRequired", "sngRatioTp", "N", force, "lblMarginFp");
    gridRow("N", "sngMaxSpeedReqd", "sngRatioN", "m/s", speed, "lblMarginN");

    const float continuous = row_read::Number(system, "sngContinuousTorqueRequired");
    const float kt = row_read::Number(motors, "sngKt");
    const float km = row_read::Number(motors, "sngMotorConstant");
    // Force over the motor constant, whose square is the heat lost in the coil: 100 / 20 = 5 gives
    // losses of 25.00, and with a sngTempRise of 1.2 a coil figure of 30.00. A zero constant gives
    // 0 for both.
    const float perKm = km != 0.0f ? continuous / km : 0.0f;
    const auto two = [](float value) { return format::Picture(value, QStringLiteral("#0.00")); };
    // Current is force over the force constant, so 100 N at 50 shows 2.00. A zero constant shows
    // 0.00 rather than dividing by it.
    t[QStringLiteral("lblContAmpsRMS")] = two(kt != 0.0f ? continuous / kt : 0.0f);
    t[QStringLiteral("lblPeakAmpsRMS")] = two(kt != 0.0f ? row_read::Number(system, "sngMaxForceReqd") / kt : 0.0f);
    t[QStringLiteral("lblPeakPower")] = two(row_read::Number(system, "sngPeakPowerReqd"));
    t[QStringLiteral("lblCoilTemp")] = two(row_read::Number(motors, "sngTempRise") * perKm * perKm);
    t[QStringLiteral("lblPowerLosses")] = two(perKm * perKm);
    dao::Recordset &mechanism = Shared(d.tblLeadScrews);
    // A mechanism without a travel stores no unit for it either: nothing to convert.
    const float storedTravel = row_read::Number(mechanism, "sngTravel");
    const float travel = storedTravel != 0.0f
                             ? units::ValueConvert(storedTravel, mechanism.Get(QStringLiteral("strTravelUnits")),
                                                   QStringLiteral("m"))
                             : 0.0f;
    // The travel is added in metres, so the coil and sensor lengths must be in metres too: 0.2 +
    // 0.5 shows 0.70, and a sensor of 0.03 makes it 0.73.
    const float coil = row_read::Number(motors, "sngCoilLength") + travel;
    t[QStringLiteral("lblMaxTrackLengthHall")] = two(coil + row_read::Number(motors, "sngHallSensorLength"));
    t[QStringLiteral("lblMaxTrackLengthNoHall")] = two(coil);
    const std::optional<float> busVolts = LinearBusVoltageOf(system);
    // No bus voltage gives a blank text, which keeps an unknown voltage apart from a computed
    // 0.00.
    t[QStringLiteral("lblMinBusVoltage")] = busVolts ? two(*busVolts) : QString();
    t[QStringLiteral("lblSystemName")] = row_read::Text(system, "SystemName");
    out.filled = true;
    return out;
}

// Brings in a third record, the actuator, whose limits decide the stroke figures. The brake choice
// affects only the calculation, so the figures hold for the flag passed here.
KindDetails ActuatorDetails(std::int32_t systemId, bool brakeDuringDwell)
{
    database::SharedDatabases &d = Databases();
    KindDetails out;
    auto row = OneSystemRow("Systems", systemId, out, QStringLiteral("Selected system not found."));
    if (!row)
        return out;
    const CalcOutcome outcome = search::ActuatorSearchCalculate(brakeDuringDwell, *row);
    AddNotice(out.notices, outcome.notice);
    out.pointLoads = outcome.pointLoads;
    row->Requery();
    row->MoveFirst();
    dao::Recordset &motors = Shared(d.tblMotors);
    motors.SetIndex(QStringLiteral("MotorID"));
    if (!row_read::SeekId(motors, row_read::Id(*row, "MotorID"))) {
        MotorMissing(out);
        return out;
    }
    // Leaves the shared system table on this system. The result is not tested, as the system
    // columns used below are read from the row itself.
    row_read::SeekId(Shared(d.tblSystems), systemId);
    // Set before the actuator is looked up, so a missing actuator returns with filled true,
    // actuatorFound false and a message, but no texts. A missing motor, in contrast, returns
    // without filled being set.
    out.filled = true;
    dao::Recordset &actuators = Shared(d.tblActuators);
    actuators.SetIndex(QStringLiteral("lngActuatorID"));
    if (!row_read::SeekId(actuators, row_read::Id(*row, "lngActuatorID"))) {
        out.actuatorFound = false;
        out.message = QStringLiteral("Actuator record not found.");
        out.title = QStringLiteral("Missing Actuator Record");
        return out;
    }
    out.customMode = row_read::Text(motors, "strMName").contains(QLatin1String("Custom"));
    auto &t = out.texts;

    const float length = engineering::eqnActuatorLength();
    // A length above the actuator's stroke limit calls for a dual rod end bearing, and the
    // required stroke then comes from the DB formula: with a limit of 600, a length of 650 does so
    // and 600 does not.
    const bool dualBearing = length > row_read::Number(actuators, "sngStrokeLimit");
    const float required = dualBearing ? engineering::eqnStrokeLengthDB() : engineering::eqnStrokeLength();
    const float maxLength = row_read::Number(actuators, "sngActMaxLength");
    // The note depends on the required stroke, while the suggestion is otherwise the computed
    // length. With a maximum of 800, a required stroke of 820 sets the note and suggests 800; one
    // of 780 suggests the length as computed.
    out.strokeNote = required > maxLength;
    const float suggested = out.strokeNote ? maxLength : length;

    const QString storedDisplacement = settings::GetSetting(QStringLiteral("Default Units 440"),
                                                            QStringLiteral("Linear Displacement"));
    // This unit is padded by UnitCodePad instead of being standardized by UserUnit, so it needs
    // its own fallback for an empty setting.
    const QString displacement = units::UnitCodePad(storedDisplacement.isEmpty() ? QStringLiteral("mm")
                                                                                 : storedDisplacement);
    const QString force = UserUnit("Force", "N");
    // Both speeds read the same setting and differ only in the fallback: a stored unit applies to
    // both, and without one the critical speed shows in mm/s and the grid in m/s.
    const QString criticalUnit = UserUnit("Linear Speed", "mm/s");
    const QString speed = UserUnit("Linear Speed", "m/s");

    t[QStringLiteral("lblCriticalSpeed")] = SigDigits(
        Convert(engineering::eqnCriticalLinearSpeed(), "mm/s", criticalUnit), 4);
    t[QStringLiteral("lblCriticalSpeedUnits")] = Shown(criticalUnit);

    dao::Recordset &mechanism = Shared(d.tblLeadScrews);
    // The parts are joined so that only the first starts with a capital: limit switches with a
    // dual bearing give "Limit switches, dual rod end bearing".
    QString extra;
    if (row_read::Flag(mechanism, "logLimitSW"))
        extra = QStringLiteral("Limit switches");
    if (row_read::Flag(mechanism, "logTrunion"))
        extra = extra.isEmpty() ? QStringLiteral("Clevis/trunnion mount")
                                : extra + QStringLiteral(", clevis/trunnion mount");
    if (dualBearing)
        extra = extra.isEmpty() ? QStringLiteral("Dual rod end bearing")
                                : extra + QStringLiteral(", dual rod end bearing");
    t[QStringLiteral("lblAdditionalLength")] = extra;
    out.additionalLengths = !extra.isEmpty();

    // Same arithmetic as the linear grid, but read from the requeried row instead of the shared
    // system table.
    const auto gridRow = [&](const char *prefix, const char *requiredColumn, const char *ratioColumn, const char *from,
                             const QString &to, const char *marginName) {
        const float needed = Convert(row_read::Number(*row, requiredColumn), from, to);
        const float ratio = row_read::Number(*row, ratioColumn);
        const bool evaluated = row_read::Evaluated(*row, ratioColumn);
        t[QStringLiteral("lbl%1Avail").arg(QLatin1String(prefix))] = evaluated ? SigDigits(needed * ratio, 4)
                                                                               : QString();
        t[QStringLiteral("lbl%1Reqd").arg(QLatin1String(prefix))] = evaluated ? SigDigits(needed, 4) : QString();
        t[QStringLiteral("lbl%1AvailUnits").arg(QLatin1String(prefix))] = Shown(to);
        t[QStringLiteral("lbl%1ReqdUnits").arg(QLatin1String(prefix))] = Shown(to);
        t[QLatin1String(marginName)] = evaluated ? MarginPicture(ratio) : QString();
    };
    gridRow("Fc", "sngContinuousTorqueRequired", "sngRatioTc", "N", force, "lblMarginFc");
    t[QStringLiteral("lblColumnLoadLimit")] = SigDigits(Convert(engineering::eqnScrewColumnLoad(), "N", force), 4);
    t[QStringLiteral("lblColumnLoadLimitUnits")] = Shown(force);
    gridRow("Fp", "sngPeakTorqueRequired", "sngRatioTp", "N", force, "lblMarginFp");
    // The stored flag counts only when the actuator has a load figure above zero in sng25kmLoad;
    // otherwise the explanation is shown whatever the flag says.
    t[QStringLiteral("lblMeets1MInches")] =
        row_read::Number(actuators, "sng25kmLoad") > 0.0f
            ? (row_read::Flag(*row, "logMeets1MInches") ? QStringLiteral("Yes") : QStringLiteral("No"))
            : QStringLiteral("N/A - Due to variation in applications, life of Rida leadscrews can not be easily "
                             "predicted or guaranteed.");
    gridRow("N", "sngMaxSpeedReqd", "sngRatioN", "m/s", speed, "lblMarginN");
    // Strokes get five significant digits where the other figures have four, so 1234.5 mm keeps
    // its tenth.
    t[QStringLiteral("lblStrokeLengthRequired")] = SigDigits(Convert(required, "mm", displacement), 5);
    t[QStringLiteral("lblSuggestedStrokeLength")] = SigDigits(Convert(suggested, "mm", displacement), 5);
    t[QStringLiteral("lblStrokeLengthRequiredUnits")] = t[QStringLiteral("lblSuggestedStrokeLengthUnits")] = Shown(
        displacement);
    t[QStringLiteral("lblSystemName")] = row_read::Text(*row, "SystemName");
    return out;
}

ActuatorDuty ActuatorDutyOf(std::int32_t mechId)
{
    database::SharedDatabases &d = Databases();
    ActuatorDuty duty;
    dao::Recordset &profiles = Shared(d.tblProfiles);
    // Shows a whole number and does not scale it, so the value must already be in percent: 37.6
    // becomes "38 %".
    const auto percent = [](float value) {
        return format::Picture(value, QStringLiteral("#0")) + QStringLiteral(" %");
    };
    // The flag is read from the row the seek has just found. A mechanism without a profile row
    // therefore takes the same way as one not defined by duty cycle, and its duty is computed from
    // the profile points.
    if (row_read::SeekId(profiles, mechId) && row_read::Flag(profiles, "logDefinedByDutyCycle")) {
        duty.byDutyCycle = true;
        duty.selection = QStringLiteral("per % duty method");
        duty.duty = percent(row_read::Number(profiles, "sngDutyCycle"));
        return duty;
    }
    duty.selection = QStringLiteral("per duviri profile method");
    duty.duty = percent(ProfilePointsDuty(mechId));
    return duty;
}

// Describes the results correctly only when given the same flag as the ActuatorDetails call that
// produced them.
QString BrakeAppliedMessage(bool brakeDuringDwell)
{
    return brakeDuringDwell ? QStringLiteral("Results are based on brake applied during dwell segments.")
                            : QStringLiteral("Results are based on no use of brake.");
}

} // namespace search

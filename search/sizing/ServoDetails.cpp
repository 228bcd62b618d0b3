/*
 * Runs the calculation for one system, then collects its figures as text from the catalog row, the
 * motor row, the mechanism row and the engineering equations; a second group of functions turns a
 * mechanism's profile points into table rows. Both work on shared recordsets, so their seeks move
 * positions that other code sees. SearchAgain reads whatever row tblLeadScrews stands on and does
 * not seek it, so the mechanism must be current before the call. MechanismProfilePoints does seek
 * it, and so changes which mechanism a later SearchAgain would use.
 */
#include "search/sizing/ServoDetails.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/settings/Settings.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/format/SigDigs.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/UnitCodes.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/DriveRequirements.h"
#include "engineering/ProfilePoint.h"
#include "engineering/ProfilePoints.h"
#include "engineering/RowValues.h"
#include "search/CurrentMechanism.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/ServoResults.h"

namespace search {

namespace {

using engineering::row_values::Shared;

// A Null column reads as 0, so a missing figure passes through the arithmetic as zero; the code
// below tests for 0 before it divides by such a value.
float Single(const dao::Recordset &row, const char *column)
{
    const dao::Value v = row.Get(QLatin1String(column));
    return dao::IsNull(v) ? 0.0f : dao::ToSingle(v);
}

QString Digits(float value, int digits) { return format::SigDigsFormat(value, static_cast<std::int16_t>(digits)); }

QString Margin(float ratio)
{
    const std::optional<float> margin = MarginOf(ratio);
    return margin ? Digits(*margin, 3) : QString();
}

// Standardized here because the result serves twice: as the target code for ValueConvert and as
// the source of the label from DisplayUnits.
QString DisplayUnit(const char *key, const char *fallback)
{
    const QString stored = settings::GetSetting(QStringLiteral("Default Units 440"), QLatin1String(key));
    return units::StandardizedUnits(stored.isEmpty() ? QLatin1String(fallback) : stored);
}

} // namespace

// Without a curve row `present` stays false, and SearchAgain then leaves the three
// alternate-temperature texts empty.
AltTempCurve AltTempCheck(std::int32_t systemId)
{
    AltTempCurve curve;
    auto rs = Shared(Databases().dbSystems)
                  .OpenRecordset(QStringLiteral("SELECT DISTINCT AltTemp FROM AltTempCurves WHERE SystemID = ?"),
                                 dao::RecordsetType::Snapshot, {systemId});
    if (rs->RecordCount() > 0) {
        rs->MoveFirst();
        const dao::Value rise = rs->Get(QStringLiteral("AltTemp"));
        curve.present = true;
        curve.rise = dao::IsNull(rise) ? 80 : dao::ToLong(rise);
    }
    return curve;
}

// The kind is compared with the English texts whatever the display language; a Null kind counts as
// not rotary.
bool RotaryMechanism(const QVariant &mechType)
{
    if (dao::IsNull(mechType))
        return false;
    const QString kind = mechType.toString();
    return kind == texts::LoadEnglishString(3050) || kind == texts::LoadEnglishString(3051);
}

// Takes one of three calculation paths, then reads the results back. An early return leaves
// `filled` false but keeps the notices gathered so far, so the caller can still show them. The
// equations called below receive no system or motor, so they rest on shared state and must stay
// after the calculation and the seeks.
DetailFigures SearchAgain(std::int32_t systemId, bool usesProfile, const SearchFilters &f, const AltTempCurve &altTemp)
{
    database::SharedDatabases &d = Databases();
    DetailFigures out;
    auto row = Shared(d.dbSystems)
                   .OpenRecordset(QStringLiteral("SELECT * FROM Systems WHERE SystemID = ?"),
                                  dao::RecordsetType::Dynaset, {systemId});
    if (row->RecordCount() == 0) {
        out.message = 2602;
        return out;
    }
    row->MoveFirst();
    const QString systemName = row->Get(QStringLiteral("SystemName")).toString();
    // A motor-only system takes its own brake filter and ignores resolver and shaft seal. For the
    // others ResolverActive counts only while the feedback filter is on: ResolverActive true with
    // FeedbackFilterActive false gives no resolver.
    const bool motorOnly = IsMotorOnlyName(systemName);
    const bool resolver = !motorOnly && f.ResolverActive && f.FeedbackFilterActive;
    const bool brake = motorOnly ? f.ADBrakeFilter : f.BrakeFilterActive;
    const bool seal = !motorOnly && f.ShaftSealFilterActive;
    dao::Recordset &mechanism = Shared(d.tblLeadScrews);

    // This kind has its own calculation, which takes no filters and returns the notice and the
    // point loads together; the other kinds need a second call for the loads.
    if (usesProfile && mechanism.Get(QStringLiteral("MechType")).toString() == texts::LoadEnglishString(3048)) {
        const CalcOutcome outcome = search::LinearComplexCalculate(*row);
        AddNotice(out.notices, outcome.notice);
        out.pointLoads = outcome.pointLoads;
    } else if (usesProfile) {
        // Stays empty, rather than 0, when no feedback filter applies, so that "no filter" cannot
        // be mistaken for a feedback code.
        std::optional<int> feedback;
        if (!motorOnly && f.FeedbackFilterActive)
            feedback = f.SelectedFeedbackFilter;
        search::ServoComplexCalculate(*row, resolver, brake, seal, feedback);
        // The three flags go in the order seal, brake, resolver here, but resolver, brake, seal in
        // the call above. All are bool, so a mix-up would compile unnoticed.
        PointLoadsOutcome loads = search::ServoPointLoads(systemId, seal, brake, resolver);
        AddNotice(out.notices, loads.notice);
        out.pointLoads = std::move(loads.loads);
    } else {
        AddNotice(out.notices, search::ServoSimpleCalculate(*row).notice);
    }

    dao::Recordset &systems = Shared(d.tblSystems);
    systems.SetIndex(QStringLiteral("Primary"));
    systems.Seek(QStringLiteral("="), {systemId});
    dao::Recordset &motors = Shared(d.tblMotors);
    motors.SetIndex(QStringLiteral("MotorID"));
    const dao::Value motorId = row->Get(QStringLiteral("MotorID"));
    // A Null motor id is sought as -1, so it ends in the missing-motor message instead of a
    // conversion of Null.
    motors.Seek(QStringLiteral("="), {dao::IsNull(motorId) ? -1 : dao::ToLong(motorId)});
    if (systems.NoMatch() || motors.NoMatch()) {
        // When both rows are missing, the system's message wins.
        out.message = systems.NoMatch() ? 2602 : 2586;
        return out;
    }
    row->Requery(); // the row as the recomputation left it
    row->MoveFirst();

    const float kt = Single(motors, "sngKt");
    const dao::Value mName = motors.Get(QStringLiteral("strMName"));
    const dao::Value mType = motors.Get(QStringLiteral("strMType"));
    out.motorOnlyMotor = !dao::IsNull(mName) && IsMotorOnlyName(mName.toString());
    // A motor without a stored type is treated as a DC servo.
    out.dcServoMotor = dao::IsNull(mType) || mType.toString() == QLatin1String("DC Servo");
    // A Null Kt reads as 0 too; in both cases the five current and voltage texts stay empty.
    out.currentsKnown = kt != 0.0f;
    if (out.currentsKnown) {
        out.peakAmp = Digits(engineering::eqnPeakCurrentWithDamping(), 4);
        out.contAmp = Digits(engineering::eqnContCurrentWithDamping(), 4);
        out.minVoltage = Digits(engineering::eqnVoltageAtMaxSpeed(), 4);
        out.wtxContAmp = Digits(engineering::eqnWTXContAmpReqd(), 4);
        out.wtxPeakAmp = Digits(engineering::eqnWTXPeakAmpReqd(), 4);
    }

    // Uses the same resolver and brake flags as the calculation, so that the inertia shown belongs
    // to the configuration just computed.
    const float jm = engineering::eqnMotorInertia(resolver, brake);
    out.ratioTc = Margin(Single(*row, "sngRatioTc"));
    out.ratioTp = Margin(Single(*row, "sngRatioTp"));
    out.ratioN = Margin(Single(*row, "sngRatioN"));
    // The inertia figure is shown as the plain ratio, not as a margin like the four around it.
    out.ratioJ = Digits(Single(*row, "sngRatioJ"), 3);
    out.ratioPower = Margin(Single(*row, "sngRatioPower"));

    const dao::Value jtrUnits = mechanism.Get(QStringLiteral("sngJTrUnits"));
    out.jtr = Digits(Single(mechanism, "sngJTr"), 4);
    out.inertiaUnits = dao::IsNull(jtrUnits) ? QString() : units::DisplayUnits(jtrUnits.toString());
    // Converted from kg-m^2 into the unit the mechanism's own inertia is stored in, because both
    // figures share the one label in inertiaUnits.
    out.jm = Digits(units::ValueConvert(jm, QStringLiteral("kg-m^2"), jtrUnits), 4);

    const QString torque = DisplayUnit("Torque", "N-m");
    const QString power = DisplayUnit("Power", "Watts");
    const QString speed = DisplayUnit("Rotary Speed", "RPM");
    out.torqueUnits = units::DisplayUnits(torque);
    out.powerUnits = units::DisplayUnits(power);
    out.speedUnits = units::DisplayUnits(speed);
    const auto toTorque = [&](float nm) { return units::ValueConvert(nm, QStringLiteral("N-m"), torque); };

    const float tcRequired = Single(*row, "sngContinuousTorqueRequired");
    const float tpRequired = Single(*row, "sngPeakTorqueRequired");
    // The available torque is worked back from the requirement and its ratio: 2 N-m required at a
    // ratio of 1.5 gives 3 N-m available. With a requirement of 0 it therefore shows 0, whatever
    // the motor can deliver. The product is formed in N-m and converted afterwards.
    out.tcAvail = Digits(toTorque(tcRequired * Single(*row, "sngRatioTc")), 4);
    out.tpAvail = Digits(toTorque(tpRequired * Single(*row, "sngRatioTp")), 4);
    out.tcRequired = Digits(toTorque(tcRequired), 4);
    out.tpRequired = Digits(toTorque(tpRequired), 4);
    // The curve is read at the continuous speed the system requires, with the user's torque unit
    // passed in, so the requirement is converted to that unit before the division. An interpolated
    // 3 against 2 required gives a ratio of 1.5 for the margin.
    if (altTemp.present) {
        const float n = Single(*row, "sngContinuousSpeedRequired");
        const float alt = search::NTAltTempCurveInterpolate(systemId, n, QStringLiteral("RPM"), torque, altTemp.rise);
        const float required = toTorque(tcRequired);
        out.tcAltAvail = Digits(alt, 4);
        out.tcAltRequired = out.tcRequired;
        // Nothing required: the alternate margin has no meaning and shows none.
        out.ratioTcAlt = required != 0.0f ? Margin(alt / required) : QString();
    }

    out.powerRequired = Digits(units::ValueConvert(Single(*row, "sngPowerRequired"), QStringLiteral("Watts"), power),
                               4);
    out.powerAvail = Digits(units::ValueConvert(Single(motors, "sngRatedPower"), QStringLiteral("Watts"), power), 4);
    const float nMax = Single(motors, "sngNMax");
    const float ratioN = Single(*row, "sngRatioN");
    out.nMax = Digits(units::ValueConvert(nMax, QStringLiteral("RPM"), speed), 4);
    // The required speed is worked back from the motor's limit: 3000 RPM at a ratio of 1.5 means
    // 2000 RPM required. A ratio of 0 or Null cannot be divided by and shows a zero instead.
    out.nRequired = ratioN != 0.0f ? Digits(units::ValueConvert(nMax / ratioN, QStringLiteral("RPM"), speed), 4)
                                   : format::Picture(0.0, QStringLiteral("#0.0"));
    out.systemName = systemName;
    // Set last, so that none of the early returns can report figures as ready.
    out.filled = true;
    return out;
}

engineering::ProfilePoints MechanismProfilePoints(std::int32_t mechId, LoadUnitRule rule)
{
    if (!SeekMechanism(mechId))
        return {};
    database::SharedDatabases &d = Databases();
    dao::Recordset &mechanism = Shared(d.tblLeadScrews);
    const bool rotary = rule == LoadUnitRule::ByMechanismKind &&
                        RotaryMechanism(mechanism.Get(QStringLiteral("MechType")));
    const engineering::row_values::StoredFigure load = engineering::row_values::Figure(
        mechanism, "sngFt", "strFtUnits", rotary ? QStringLiteral("N-m") : QStringLiteral("N"));
    engineering::ProfilePoints points;
    // Populate is given the table and the default load but no mechanism id, so the parent id has
    // to be set before it.
    points.setParentID(mechId);
    dao::Recordset &table = Shared(d.tblProfilePoints);
    table.SetIndex(QStringLiteral("ProfileID"));
    points.Populate(table, load.value, load.units);
    return points;
}


// Looks at the first point only; ProfileRows converts each point from its own units, so later
// points may be stored in others. Without points the list is empty, not five blanks.
QStringList StoredProfileUnits(std::int32_t mechId, LoadUnitRule rule)
{
    const engineering::ProfilePoints points = MechanismProfilePoints(mechId, rule);
    if (points.Count() == 0)
        return {};
    // Refers into `points`, which must stay alive while p is used.
    const engineering::ProfilePoint &p = *points.begin()->point;
    // The kind of mechanism is not consulted for this fallback: ByMechanismKind gives "N-m" for a
    // linear mechanism too.
    const QString none = rule == LoadUnitRule::Newtons ? QStringLiteral("N") : QStringLiteral("N-m");
    const QString torque = p.TorqueRequiredUnits().trimmed().isEmpty() ? none : p.TorqueRequiredUnits();
    return {p.TimeUnits(), p.SpeedUnits(), p.DisplacementUnits(), p.AccelerationUnits(), torque};
}

// Expects the codes in the order StoredProfileUnits returns them, load last at index 4. A shorter
// list does not fail on access: value() yields an empty code for a missing column.
std::vector<QStringList> ProfileRows(std::int32_t mechId, const QStringList &unitCodes, LoadUnitRule rule,
                                     const PointLoads *loads)
{
    const engineering::ProfilePoints points = MechanismProfilePoints(mechId, rule);
    std::vector<QStringList> rows;
    const auto cell = [&](float value, const QString &from, int column) {
        return Digits(units::ValueConvert(value, from, unitCodes.value(column)), 4);
    };
    std::size_t i = 0;
    for (const engineering::ProfilePoints::Entry &entry : points) {
        const engineering::ProfilePoint *p = entry.point.get();
        // Computed loads are matched to points by position, not by id, so both must be in the same
        // order. With five points and four loads, the fifth row shows 0 in the loads' unit.
        const QString load = loads ? cell(i < loads->values.size() ? loads->values[i] : 0.0f, loads->unit, 4)
                                   : cell(p->TorqueRequired(), p->TorqueRequiredUnits(), 4);
        ++i;
        rows.push_back({cell(p->Time(), p->TimeUnits(), 0), cell(p->Speed(), p->SpeedUnits(), 1),
                        cell(p->Displacement(), p->DisplacementUnits(), 2),
                        cell(p->Acceleration(), p->AccelerationUnits(), 3), load});
    }
    return rows;
}

} // namespace search

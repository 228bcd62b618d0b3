/*
 * Works out the motor torque, speed and inertia for a web drawn through up to four groups of
 * rolls. Read gathers the web, the rolls and the drive train in fixed units. Compute first refers
 * each group to the drive roll by the ratio of diameters, then takes the sums through the train to
 * the motor. Results stores the figures and tells the user when the lead, the drive roll's
 * circumference, is 0.
 */
#include "mechanisms/shaftloads/NipRollsLoad.h"

#include "foundation/errors/CheckedMath.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "common/units/ValueConvert.h"
#include "database/Databases.h"
#include "engineering/PartInertia.h"
#include "engineering/RowValues.h"
#include "mechanisms/loads/LinearDrive.h"
#include "mechanisms/model/MechanismResults.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/shaftloads/ShaftDrive.h"

#include <memory>

namespace mechanisms::nip_rolls_load {

namespace {

using engineering::row_values::Single;
using engineering::row_values::Quantity;

struct GroupTable {
    const char *idField;
    std::unique_ptr<dao::Recordset> database::SharedDatabases::*table;
};

// The order is part of the logic: Read uses one index for this table and for Inputs::rolls, which
// other code addresses as Drive, Driven, Type1 and Type2.
constexpr GroupTable kGroups[] = {
    {"DriveRollsID", &database::SharedDatabases::tblDriveRolls},
    {"DrivenRollsID", &database::SharedDatabases::tblDrivenRolls},
    {"Type1RollsID", &database::SharedDatabases::tblType1Rolls},
    {"Type2RollsID", &database::SharedDatabases::tblType2Rolls},
};

float Single(double value) { return CheckedMath::ToSingle(value); }

// A group's diameter over the drive roll's; 0 when either is 0 (the group then adds nothing).
double DiameterRatio(const RollGroup &group, float driveDiameterMm)
{
    if (group.diameterMm == 0.0f || driveDiameterMm == 0.0f)
        return 0.0;
    return static_cast<double>(group.diameterMm) / driveDiameterMm;
}

void LeadWasZero(const mechanisms::results::Writer &out, bool speedCancelled)
{
    QString text = texts::LoadLanguageString(2568);
    if (speedCancelled)
        text += QStringLiteral("\r\n") + texts::LoadLanguageString(2569);
    out.Tell({2568, text, texts::LoadLanguageString(2566)});
}

} // namespace

Inputs Read(dao::Recordset &m)
{
    Inputs in;
    in.webWidthM = Quantity(m, "sngWidthWeb", "strWidthWebUnits", "m");
    // The tension is a force per length of web width, so its two units are kept apart: tensionPerM
    // holds that one length in metres, 0.01 for a tension per cm.
    in.tensionN = Quantity(m, "sngTensionWeb", "strTensionForceUnits", "N");
    // Without a tension there is no force, whatever length unit the tension would be given per.
    if (in.tensionN != 0.0f)
        in.tensionPerM = units::ValueConvert(1.0f, m.Get(QStringLiteral("strTensionDistanceUnits")),
                                             QStringLiteral("m"));
    in.webWeightN = Quantity(m, "sngWWeb", "strWWebUnits", "N(m)");
    in.webSpeedMmPerS = Quantity(m, "sngNMaxL", "strNMaxLUnits", "mm/s");
    database::SharedDatabases &d = Databases();
    for (std::size_t g = 0; g < in.rolls.size(); ++g) {
        dao::Recordset *row = mechanisms::PartRow(m, kGroups[g].idField, d.*(kGroups[g].table));
        // A group without a part row keeps its initial values, and the loop goes on to the next
        // one.
        if (!row)
            continue;
        RollGroup &group = in.rolls[g];
        group.diameterMm = Quantity(*row, "sngOD", "strODUnits", "mm");
        group.count = CheckedMath::RoundToInteger(Single(*row, "intCount", 0.0f));
        group.frictionNm = Quantity(*row, "sngTqFrict", "strTqFrictUnits", "N-m");
        group.inertia = engineering::eqnPartInertia(*row, true);
        if (g == Drive)
            in.driveRollRow = true;
    }
    // This throws Refused for a train that cannot be used, which ends Results before it has
    // written anything.
    in.train = mechanisms::DriveTrainOrRefuse(m);
    return in;
}

float TensionForce(const Inputs &in)
{
    // This covers the case of no tension, where Read leaves the length unset, and keeps the
    // division below from a divisor of 0.
    if (in.tensionPerM == 0.0f)
        return 0.0f;
    // A web 0.5 m wide under 2 N per cm gives 0.5 * 2 / 0.01 = 100 N.
    return Single(static_cast<double>(in.webWidthM) * in.tensionN / in.tensionPerM);
}

Load Compute(const Inputs &in)
{
    const mechanisms::DriveTrain &t = in.train;
    const float d = in.rolls[Drive].diameterMm;
    Load load;
    load.tensionN = TensionForce(in);
    // One turn of the drive roll moves the web by its circumference: 100 mm gives about 0.314 m.
    load.leadM = in.driveRollRow ? Single(d * static_cast<double>(mechanisms::Pi) / 1000.0) : 0.0f;
    // The test keeps a lead of 0 out of the divisor. At 500 mm/s a 100 mm roll turns at 30000 /
    // 314.16, about 95.5 RPM, and reducers of 2 and 1 make that 191 at the motor.
    if (load.leadM != 0.0f)
        load.motorSpeedRpm = Single(CheckedMath::Div(static_cast<double>(in.webSpeedMmPerS) * 60.0 * t.gr1 * t.gr2,
                                                     static_cast<double>(load.leadM) * 1000.0));

    double rollsWO = 0.0, rollsInertia = 0.0, rollsTorque = 0.0;
    for (std::size_t g = 0; g < in.rolls.size(); ++g) {
        const RollGroup &group = in.rolls[g];
        // The drive roll is its own reference, so its friction and inertia count even when its
        // diameter is 0. Another group drops out when either diameter is 0.
        const double k = g == Drive ? 1.0 : DiameterRatio(group, d);
        // A larger roll turns more slowly than the drive roll and so weighs less there: three
        // rolls of 4 N-m at twice the diameter give 3 * 4 / 2 = 6 N-m.
        const double atDriveRoll = k == 0.0 ? 0.0 : group.count * static_cast<double>(group.frictionNm) / k;
        load.rollTorque[g] = Single(mechanisms::WithEfficiencies(atDriveRoll, t));
        load.rollTorqueWO[g] = Single(mechanisms::WithoutEfficiencies(atDriveRoll, t));
        rollsTorque += load.rollTorque[g];
        rollsWO += load.rollTorqueWO[g];
        // Inertia goes by the square of the ratio: two rolls of 8 kg-m^2 at k = 2 add 2 * 8 / 4 =
        // 4 kg-m^2.
        if (k != 0.0)
            rollsInertia += group.count * static_cast<double>(group.inertia) / (k * k);
    }
    // The divisor 2000 halves the diameter and turns mm into metres: 100 N on a 100 mm roll gives
    // 5 N-m.
    const double webAtDriveRoll = static_cast<double>(load.tensionN) * d / 2000.0;
    load.webTorque = Single(mechanisms::WithEfficiencies(webAtDriveRoll, t));
    load.webTorqueWO = Single(mechanisms::WithoutEfficiencies(webAtDriveRoll, t));
    load.rollsTorque = Single(rollsTorque);
    load.loadTorque = Single(static_cast<double>(load.webTorque) + rollsTorque);
    load.loadTorqueWO = Single(static_cast<double>(load.webTorqueWO) + rollsWO);

    // Circumference over 2 pi is the radius, so the web counts as a mass running at the roll's
    // surface, m * r^2: 1 kg on a 200 mm roll gives 0.01 kg-m^2.
    const double circumference = static_cast<double>(mechanisms::Pi) * d / 1000.0;
    load.webInertia = Single(circumference * circumference *
                             (in.webWeightN / static_cast<double>(mechanisms::Gravity)) /
                             (static_cast<double>(mechanisms::TwoPi) * mechanisms::TwoPi));
    load.rollsInertia = Single(rollsInertia);
    // Rolls and web are added at the drive roll before the reducers are applied, so both pass
    // through the same train.
    const float loadSide = Single(static_cast<double>(load.rollsInertia) + load.webInertia);
    load.loadInertiaAtMotor = mechanisms::ReflectedInertia(loadSide, t);
    load.totalInertia = mechanisms::TotalInertia(t, loadSide);
    return load;
}

void Results(mechanisms::results::Writer &out)
{
    const Inputs in = Read(mechanisms::Mechanisms());
    const Load load = Compute(in);
    const mechanisms::DriveTrain &t = in.train;

    out.Torque("sngTqDriveRolls", "sngTqDriveRollsUnits", load.rollTorque[Drive]);
    out.Torque("sngTqDrivenRolls", "sngTqDrivenRollsUnits", load.rollTorque[Driven]);
    out.Torque("sngTqType1Rolls", "sngTqType1RollsUnits", load.rollTorque[Type1]);
    out.Torque("sngTqType2Rolls", "sngTqType2RollsUnits", load.rollTorque[Type2]);
    out.Torque("sngTqWeb", "sngTqWebUnits", load.webTorque);
    out.Torque("sngTqT", "sngTqTUnits", 0);
    out.Torque("sngTqAdd", "sngTqAddUnits", load.loadTorque);
    out.Torque("sngTqGrav", "sngTqGravUnits", 0);
    out.Torque("sngTqCb", "sngTqCbUnits", 0);
    out.Torque("sngTqFrict", "sngTqFrictUnits", 0);
    out.Torque("sngTqO", "sngTqOUnits", load.loadTorque);
    // The same group torques go into a second set of fields with units of their own; both sets
    // have to be written from the same values to stay in step.
    out.Torque("sngTqDriveRollTot", "strTqDriveRollTotUnits", load.rollTorque[Drive]);
    out.Torque("sngTqDrivenRollTot", "strTqDrivenRollTotUnits", load.rollTorque[Driven]);
    out.Torque("sngTqType1RollTot", "strTqType1RollTotUnits", load.rollTorque[Type1]);
    out.Torque("sngTqType2RollTot", "strTqType2RollTotUnits", load.rollTorque[Type2]);
    out.Torque("sngTqRollsTotRef", "strTqRollsTotRefUnits", load.rollsTorque);
    out.Plain("sngTqFrictWO", 0);
    out.Plain("sngTqTWO", 0);
    out.Plain("sngTqAddWO", load.loadTorqueWO);

    mechanisms::DriveTrainWrite(out, t);
    // These are the inertias as read for each group, neither multiplied by the count nor referred
    // to the drive roll, so they do not add up to rollsInertia.
    out.Inertia("sngJDriveRoll", "sngJDriveRollUnits", in.rolls[Drive].inertia);
    out.Inertia("sngJDrivenRoll", "sngJDrivenRollUnits", in.rolls[Driven].inertia);
    out.Inertia("sngJType1Roll", "sngJType1RollUnits", in.rolls[Type1].inertia);
    out.Inertia("sngJType2Roll", "sngJType2RollUnits", in.rolls[Type2].inertia);
    out.Inertia("sngJWeb", "strJWebUnits", load.webInertia);
    out.Inertia("sngJTr", "sngJTrUnits", load.totalInertia);
    out.Plain("sngJLTr", load.loadInertiaAtMotor);

    // Each result that needs the lead finds it again: without a drive-roll row the user hears of it for
    // both speeds and the lead; with a lead of 0, once for each speed.
    for (const auto &[field, unitField] : {std::pair{"sngNmT", "sngNmtUnits"}, std::pair{"sngNmm", "sngNmmUnits"}}) {
        // Without a drive-roll row the lead is 0 as well, so both conditions hold: two notices for
        // each speed and one after the loop, five in all. A row with a diameter of 0 gives two.
        if (!in.driveRollRow)
            LeadWasZero(out, false);
        if (load.leadM == 0.0f)
            LeadWasZero(out, true);
        out.Speed(field, unitField, load.motorSpeedRpm);
    }
    if (!in.driveRollRow)
        LeadWasZero(out, false);
    out.Lead("sngLead", "strLeadUnits", load.leadM);
}

} // namespace mechanisms::nip_rolls_load

// Recalculation of a mechanism's selected system against its (changed) profile.
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/mdlInternational.h"
#include "database/Databases.h"
#include "engineering/DriveRequirements.h"
#include "engineering/RowValues.h"
#include "search/SearchChoices.h"
#include "search/SearchCode.h"
#include "search/SystemCalculations.h"
#include "search/UnitCache.h"

namespace search {

namespace {

using namespace engineering::row_values;

// Seeks the system; "This system is gone from database." with its identifier when it is not there.
bool SeekSystem(dao::Recordset &systems, std::int32_t systemId)
{
    systems.SetIndex(QStringLiteral("Primary"));
    systems.Seek(QStringLiteral("="), {systemId});
    if (!systems.NoMatch())
        return true;
    ui::MsgBox(texts::LoadLanguageString(2602) + QStringLiteral("-") + QString::number(systemId), ui::Buttons::OK,
               texts::LoadLanguageString(2566));
    return false;
}

// Seeks the system's motor; "Error - motor not found for " and the system's name when it is not there.
bool SeekMotor(dao::Recordset &motors, dao::Recordset &system)
{
    const dao::Value id = system.Get(QStringLiteral("MotorID"));
    motors.SetIndex(QStringLiteral("MotorID"));
    motors.Seek(QStringLiteral("="), {dao::IsNull(id) ? -1 : dao::ToLong(id)});
    if (!motors.NoMatch())
        return true;
    ui::MsgBox(texts::LoadLanguageString(2645) + Text(system, "SystemName", QString()), ui::Buttons::OK,
               texts::LoadLanguageString(2593));
    return false;
}

// Every point takes the torque of the segment that ends at it (the first point 0), in the user's default
// torque unit; then the points are saved.
void StorePointTorques(engineering::ProfilePoints &points, const std::vector<float> &torquesNm)
{
    const QString unit = search::PointTorqueUnit(
        settings::GetSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque")));
    std::size_t i = 0;
    bool first = true;
    for (const engineering::ProfilePoints::Entry &entry : points) {
        float torque = 0.0f;
        if (!first && i < torquesNm.size())
            torque = search::Convert(torquesNm[i++], QStringLiteral("N-m"), unit);
        first = false;
        entry.point->setTorqueRequired(torque);
        entry.point->setTorqueRequiredUnits(unit);
    }
}

// The mechanism row takes the regeneration figures just computed for its selected system (never figures a
// catalog row holds from another mechanism or an older profile); it stays the current row.
void WriteMechanismRegeneration(const RegenerationFigures &g)
{
    dao::Recordset &mechanism = Shared(Databases().tblLeadScrews);
    mechanism.Edit();
    mechanism.Set(QStringLiteral("sngWattsProfile"), g.wattsProfile);
    mechanism.Set(QStringLiteral("sngJoulesSegNegSys"), g.joulesSegNegSys);
    mechanism.Set(QStringLiteral("sngTotalProfileTime"), g.totalProfileTime);
    mechanism.Set(QStringLiteral("sngNMaxAtMaxNegSeg"), g.speedAtMaxNegSegment);
    mechanism.Set(QStringLiteral("sngTpAtMaxNegSeg"), g.loadAtMaxNegSegment);
    mechanism.Set(QStringLiteral("sngWattsRegenProfile"), g.wattsRegenProfile);
    mechanism.Update();
}

} // namespace

void ServoSystemProfileRecalculate(std::int32_t systemId, bool shaftSeal, bool brake, bool resolver)
{
    SharedDatabases &d = Databases();
    dao::Recordset &system = Shared(d.tblSystems);
    if (!SeekSystem(system, systemId))
        return;
    dao::Recordset &motor = Shared(d.tblMotors);
    if (!SeekMotor(motor, system))
        return;
    ui::BusyPointer hourglass;
    MechanismInputs mechanism = ReadMechanism(MechanismParts::Profile);
    const float inertia = engineering::MotorInertia(Single(motor, "sngJm", 0.0f), Single(motor, "sngResJ", 0.0f),
                                                    Single(motor, "sngBrakeJ", 0.0f), resolver, brake);
    const float seal = shaftSeal ? Single(motor, "sngStSlFric", 0.0f) : 0.0f;
    const std::vector<float> torques = ServoSegmentTorques(mechanism.profile, mechanism.servo, inertia, seal);
    StorePointTorques(*mechanism.points, torques);
    // The regeneration figures and the points they were computed from are stored together or not at all.
    dao::Transaction transaction(*d.dbMech);
    WriteMechanismRegeneration(ProfileRegeneration(mechanism.profile.Figures(torques), mechanism.profile.totalTime,
                                                   MotorWinding(motor), MotionKind::Rotary));
    if (mechanism.points->Save()) // a failure is reported by Save
        transaction.Commit();
}

void StepSystemProfileRecalculate(std::int32_t systemId)
{
    SharedDatabases &d = Databases();
    dao::Recordset &system = Shared(d.tblStepSystems);
    if (!SeekSystem(system, systemId))
        return;
    dao::Recordset &motor = Shared(d.tblStepMotors);
    if (!SeekMotor(motor, system))
        return;
    ui::BusyPointer hourglass;
    MechanismInputs mechanism = ReadMechanism(MechanismParts::Profile);
    const std::vector<float> torques = ServoSegmentTorques(mechanism.profile, mechanism.servo,
                                                           Single(motor, "sngJm", 0.0f), 0.0f);
    StorePointTorques(*mechanism.points, torques);
    mechanism.points->Save(); // a failure is reported by Save and changes nothing
}

void LinearSystemProfileRecalculate(std::int32_t systemId, bool withMode)
{
    dao::Recordset &system = Shared(Databases().tblSystems);
    if (!SeekSystem(system, systemId))
        return;
    ui::BusyPointer hourglass;
    SystemCalculator calculator(MechanismParts::Profile, CalcSetting::SingleRow);
    const CalcOutcome outcome = calculator.Mechanism().kind == MechanismMotion::Actuator
                                    ? calculator.Actuator(system, calculator.Mechanism().brakeDuringDwell, withMode)
                                    : calculator.LinearComplex(system, withMode);
    if (outcome.regeneration)
        WriteMechanismRegeneration(*outcome.regeneration);
}

} // namespace search

// Recalculation of a mechanism's selected system against its (changed) profile.
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "database/Databases.h"
#include "engineering/DriveRequirements.h"
#include "engineering/RowValues.h"
#include "search/SearchChoices.h"
#include "search/SingleSystemProcedures.h"
#include "search/SystemCalculations.h"
#include "search/UnitCache.h"

#include <memory>
#include <optional>

namespace search {

namespace {

using namespace engineering::row_values;

// Seeks the system; when it is not there, "This system is gone from database." titled "Error" (an identifier
// glued on would tell a user nothing).
std::optional<texts::Notice> SeekSystem(dao::Recordset &systems, std::int32_t systemId)
{
    systems.SetIndex(QStringLiteral("Primary"));
    systems.Seek(QStringLiteral("="), {systemId});
    if (!systems.NoMatch())
        return std::nullopt;
    return texts::TableNotice(2602, 2566);
}

// Seeks the system's motor; when it is not there, "Error - motor not found for " and the system's name, titled
// "Database error".
std::optional<texts::Notice> SeekMotor(dao::Recordset &motors, dao::Recordset &system)
{
    const dao::Value id = system.Get(QStringLiteral("MotorID"));
    motors.SetIndex(QStringLiteral("MotorID"));
    motors.Seek(QStringLiteral("="), {dao::IsNull(id) ? -1 : dao::ToLong(id)});
    if (!motors.NoMatch())
        return std::nullopt;
    return NoticeAbout(2645, 2593, Text(system, "SystemName", QString()));
}

// Seeks the system and then its motor, each left the current row of its table; the notice of the one not there.
std::optional<texts::Notice> SeekSystemAndMotor(const std::unique_ptr<dao::Recordset> &systems,
                                                const std::unique_ptr<dao::Recordset> &motors, std::int32_t systemId)
{
    dao::Recordset &system = Shared(systems);
    if (std::optional<texts::Notice> gone = SeekSystem(system, systemId))
        return gone;
    return SeekMotor(Shared(motors), system);
}

const QString kTorqueUnitOfLoads = QStringLiteral("N-m"); // the unit the torques are worked in

// Every point takes the torque of the segment that ends at it (the first point 0), in the user's default
// torque unit, to be saved with the points.
void StorePointTorques(engineering::ProfilePoints &points, const std::vector<float> &torquesNm)
{
    const QString unit = search::PointTorqueUnit(
        settings::GetSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque")));
    const PointLoads loads = LoadsAtPoints(torquesNm, static_cast<std::size_t>(points.Count()), kTorqueUnitOfLoads);
    std::size_t i = 0;
    for (const engineering::ProfilePoints::Entry &entry : points) {
        entry.point->setTorqueRequired(search::Convert(loads.values[i++], kTorqueUnitOfLoads, unit));
        entry.point->setTorqueRequiredUnits(unit);
    }
}

// The torque of every segment of the current mechanism's profile with the servo motor (N-m): its inertia with
// resolver and brake as the flags say, and the shaft seal's friction.
std::vector<float> ServoTorques(const MechanismInputs &mechanism, dao::Recordset &motor, bool shaftSeal, bool brake,
                                bool resolver)
{
    const float inertia = engineering::MotorInertia(Single(motor, "sngJm", 0.0f), Single(motor, "sngResJ", 0.0f),
                                                    Single(motor, "sngBrakeJ", 0.0f), resolver, brake);
    const float seal = shaftSeal ? Single(motor, "sngStSlFric", 0.0f) : 0.0f;
    return ServoSegmentTorques(mechanism.profile, mechanism.servo, inertia, seal);
}

// The same with the step motor (its rotor alone).
std::vector<float> StepTorques(const MechanismInputs &mechanism, dao::Recordset &motor)
{
    return ServoSegmentTorques(mechanism.profile, mechanism.servo, Single(motor, "sngJm", 0.0f), 0.0f);
}

PointLoads LoadsOfPoints(const MechanismInputs &mechanism, const std::vector<float> &torquesNm)
{
    return LoadsAtPoints(torquesNm, mechanism.points ? static_cast<std::size_t>(mechanism.points->Count()) : 0u,
                         kTorqueUnitOfLoads);
}

// The mechanism row takes the regeneration figures just computed for its selected system (never figures a
// catalog row holds from another mechanism or an older profile), or none at all (Null) when it has no profile
// to size against: a profile energy of 0 would read as a profile that returns nothing. It stays the current row.
void WriteMechanismRegeneration(const std::optional<RegenerationFigures> &g)
{
    const RegenerationFigures f = g.value_or(RegenerationFigures{});
    const auto figure = [&](float value) { return g ? dao::Value(value) : dao::Value(); };
    dao::Recordset &mechanism = Shared(Databases().tblLeadScrews);
    mechanism.Edit();
    mechanism.Set(QStringLiteral("sngWattsProfile"), figure(f.wattsProfile));
    mechanism.Set(QStringLiteral("sngJoulesSegNegSys"), figure(f.joulesSegNegSys));
    mechanism.Set(QStringLiteral("sngTotalProfileTime"), figure(f.totalProfileTime));
    mechanism.Set(QStringLiteral("sngNMaxAtMaxNegSeg"), figure(f.speedAtMaxNegSegment));
    mechanism.Set(QStringLiteral("sngTpAtMaxNegSeg"), figure(f.loadAtMaxNegSegment));
    mechanism.Set(QStringLiteral("sngWattsRegenProfile"), figure(f.wattsRegenProfile));
    mechanism.Update();
}

} // namespace

std::optional<texts::Notice> ServoSystemProfileRecalculate(std::int32_t systemId, bool shaftSeal, bool brake,
                                                           bool resolver)
{
    database::SharedDatabases &d = Databases();
    if (std::optional<texts::Notice> gone = SeekSystemAndMotor(d.tblSystems, d.tblMotors, systemId))
        return gone;
    dao::Recordset &motor = Shared(d.tblMotors);
    ui::BusyPointer hourglass;
    MechanismInputs mechanism = ReadMechanism(MechanismParts::Profile);
    const std::vector<float> torques = ServoTorques(mechanism, motor, shaftSeal, brake, resolver);
    StorePointTorques(*mechanism.points, torques);
    // The regeneration figures and the points they were computed from are stored together or not at all.
    dao::Transaction transaction(*d.dbMech);
    if (mechanism.HasProfileToSize())
        WriteMechanismRegeneration(ProfileRegeneration(mechanism.profile.Figures(torques), mechanism.profile.totalTime,
                                                       MotorWinding(motor), MotionKind::Rotary));
    else
        WriteMechanismRegeneration(std::nullopt);
    if (mechanism.points->Save()) // a failure is reported by Save
        transaction.Commit();
    return std::nullopt;
}

std::optional<texts::Notice> StepSystemProfileRecalculate(std::int32_t systemId)
{
    database::SharedDatabases &d = Databases();
    if (std::optional<texts::Notice> gone = SeekSystemAndMotor(d.tblStepSystems, d.tblStepMotors, systemId))
        return gone;
    dao::Recordset &motor = Shared(d.tblStepMotors);
    ui::BusyPointer hourglass;
    MechanismInputs mechanism = ReadMechanism(MechanismParts::Profile);
    StorePointTorques(*mechanism.points, StepTorques(mechanism, motor));
    // A step drive is not sized for regeneration: the figures an earlier servo selection stored go with it,
    // together with the points or not at all.
    dao::Transaction transaction(*d.dbMech);
    WriteMechanismRegeneration(std::nullopt);
    if (mechanism.points->Save()) // a failure is reported by Save and changes nothing
        transaction.Commit();
    return std::nullopt;
}

PointLoadsOutcome ServoPointLoads(std::int32_t systemId, bool shaftSeal, bool brake, bool resolver)
{
    database::SharedDatabases &d = Databases();
    if (std::optional<texts::Notice> gone = SeekSystemAndMotor(d.tblSystems, d.tblMotors, systemId))
        return {std::nullopt, gone};
    dao::Recordset &motor = Shared(d.tblMotors);
    const MechanismInputs mechanism = ReadMechanism(MechanismParts::Profile);
    return {LoadsOfPoints(mechanism, ServoTorques(mechanism, motor, shaftSeal, brake, resolver)), std::nullopt};
}

PointLoadsOutcome StepPointLoads(std::int32_t systemId)
{
    database::SharedDatabases &d = Databases();
    if (std::optional<texts::Notice> gone = SeekSystemAndMotor(d.tblStepSystems, d.tblStepMotors, systemId))
        return {std::nullopt, gone};
    dao::Recordset &motor = Shared(d.tblStepMotors);
    const MechanismInputs mechanism = ReadMechanism(MechanismParts::Profile);
    return {LoadsOfPoints(mechanism, StepTorques(mechanism, motor)), std::nullopt};
}

std::optional<texts::Notice> LinearSystemProfileRecalculate(std::int32_t systemId, bool withMode)
{
    dao::Recordset &system = Shared(Databases().tblSystems);
    if (std::optional<texts::Notice> gone = SeekSystem(system, systemId))
        return gone;
    ui::BusyPointer hourglass;
    SystemCalculator calculator(MechanismParts::Profile, CalcSetting::SingleRow);
    const CalcOutcome outcome = calculator.Mechanism().kind == MechanismMotion::Actuator
                                    ? calculator.Actuator(system, calculator.Mechanism().brakeDuringDwell, withMode)
                                    : calculator.LinearComplex(system, withMode);
    if (outcome.regeneration)
        WriteMechanismRegeneration(*outcome.regeneration);
    return outcome.notice;
}

} // namespace search

/*
 * Turns the current row of tblLeadScrews, and the profile that belongs to it, into plain values
 * for the evaluations. The stored mechanism type gives the kind of motion, and that kind decides
 * which columns are read and whether speeds end up in rpm or m/s. Profile points are loaded first
 * and then turned into segments. The tables are shared recordsets, so the caller must have the
 * mechanism's row current, and looking up the profile moves the current row of tblProfiles.
 */
#include "search/MechanismInputs.h"

#include "foundation/errors/CheckedMath.h"
#include "platform/dao/Recordset.h"
#include "common/texts/LanguageStrings.h"
#include "database/Databases.h"
#include "engineering/MotorSpeed.h"
#include "engineering/Reducers.h"
#include "engineering/RowValues.h"
#include "engineering/SegmentTorque.h"
#include "search/UnitCache.h"

namespace search {

namespace {

using namespace engineering::row_values;

constexpr const char *kActuatorMechType = "ACTUATOR";

float MotorSpeedOf(const engineering::ProfilePoint &point, MechanismMotion kind, float ratio1, float ratio2, float lead)
{
    if (kind == MechanismMotion::LinearMotor || kind == MechanismMotion::Actuator)
        return Convert(point.Speed(), point.SpeedUnits(), "m/s");
    return engineering::LoadSpeedToMotorRpm(point.Speed(), point.SpeedUnits(), kind == MechanismMotion::Rotary, ratio1,
                                            ratio2, lead);
}

// The lead in mm/rev; 0 without one.
float LeadOf(dao::Recordset &mechanism) { return Quantity(mechanism, "sngLead", "strLeadUnits", "mm/rev"); }

// Copies directEntry and the load inertia from `in`, so both must be set before the call.
void ReadStoredLoad(dao::Recordset &m, MechanismInputs &in)
{
    in.stored.otherTorque = Quantity(m, "sngTqO", "sngTqOUnits", "N-m");
    in.stored.thrustTorque = Quantity(m, "sngTqT", "sngTqTUnits", "N-m");
    in.stored.maxSpeed = Quantity(m, "sngNmm", "sngNmmUnits", "RPM");
    in.stored.thrustSpeed = Quantity(m, "sngNmT", "sngNmtUnits", "RPM");
    in.stored.directEntry = in.directEntry;
    in.stored.loadInertia = in.servo.loadInertia;
}

// The mechanism's Profiles row, sought; false when it has none.
bool SeekProfile(std::int32_t mechId)
{
    // A successful seek leaves the mechanism's row current, and callers read their flags from that
    // row straight afterwards.
    dao::Recordset &profiles = Shared(Databases().tblProfiles);
    profiles.SetIndex(QStringLiteral("MechID"));
    profiles.Seek(QStringLiteral("="), {mechId});
    return !profiles.NoMatch();
}

bool SizedByDutyCycle(std::int32_t mechId)
{
    // The order matters: the flag is read only once the seek has found a row. A mechanism without
    // a row counts as sized by duty cycle.
    return !SeekProfile(mechId) || Flag(Shared(Databases().tblProfiles), "logDefinedByDutyCycle");
}

} // namespace

MechanismMotion KindOfMechType(const QString &mechType)
{
    if (mechType == QLatin1String(kActuatorMechType))
        return MechanismMotion::Actuator;
    if (mechType == texts::LoadEnglishString(3048))
        return MechanismMotion::LinearMotor;
    if (mechType == texts::LoadEnglishString(3050) || mechType == texts::LoadEnglishString(3051))
        return MechanismMotion::Rotary;
    // Any text not matched above, an empty one included, ends here.
    return MechanismMotion::Screw;
}

MotorProfile SegmentsAtMotor(const engineering::ProfilePoints &points, MechanismMotion kind, float ratio1, float ratio2,
                             float leadMmPerRev)
{
    MotorProfile profile;
    const bool linear = kind == MechanismMotion::LinearMotor || kind == MechanismMotion::Actuator;
    bool first = true;
    float previousSpeed = 0.0f;
    float previousTime = 0.0f;
    // Each point after the first closes one segment. Points at 0, 1 and 3 s with motor speeds 0,
    // 100 and 100 give two segments: 0 to 100 in 1 s, then 100 to 100 in 2 s. A single point gives
    // none.
    for (const engineering::ProfilePoints::Entry &entry : points) {
        const engineering::ProfilePoint &point = *entry.point;
        const float speed = MotorSpeedOf(point, kind, ratio1, ratio2, leadMmPerRev);
        const float time = Convert(point.Time(), point.TimeUnits(), "sec");
        if (!first) {
            MotorSegment s;
            s.startSpeed = previousSpeed;
            s.endSpeed = speed;
            s.duration = CheckedMath::ToSingle(static_cast<double>(time) - previousTime);
            // The load flag and the load come from the ending point, so those of the first point
            // are not used.
            s.loaded = point.LoadTorqueRequired();
            if (linear && s.loaded)
                s.loadN = Convert(point.LoadTorqueValue(), point.LoadTorqueValueUnits(), "N");
            profile.segments.push_back(s);
        }
        first = false;
        previousSpeed = speed;
        previousTime = time;
    }
    profile.totalTime = points.TotalProfileTime();
    return profile;
}

MechanismInputs ReadMechanism(MechanismParts parts)
{
    dao::Recordset &m = Shared(Databases().tblLeadScrews);
    MechanismInputs in;
    const dao::Value mechId = m.Get(QStringLiteral("MechID"));
    in.mechId = dao::IsNull(mechId) ? -1 : dao::ToLong(mechId);
    in.mechName = Text(m, "MechName", QString());
    in.mechType = Text(m, "MechType", QString());
    in.kind = KindOfMechType(in.mechType);
    // Direct entry shares the Rotary kind, so this flag is what tells the two apart.
    in.directEntry = in.mechType == texts::LoadEnglishString(3051);

    // Linear kinds keep these neutral values, as their speeds pass through no ratio or lead.
    float ratio1 = 1.0f;
    float ratio2 = 1.0f;
    float lead = 0.0f;
    if (in.IsLinearKind()) {
        in.axis = engineering::ReadLinearAxis();
        // Must follow the assignment of the whole axis, which would overwrite it.
        in.axis.addedForceN = Quantity(m, "sngFadd", "strFAddUnits", "N");
        in.brakeDuringDwell = Flag(m, "logBrakeDuringDwell");
        if (in.kind == MechanismMotion::Actuator) {
            in.stroke = engineering::ReadStrokeRequest();
            in.dutyCycle.loadN = Quantity(m, "sngFt", "strFtUnits", "N");
            in.dutyCycle.speed = Quantity(m, "sngNft", "strNftUnits", "m/s");
            in.sizedByDutyCycle = SizedByDutyCycle(in.mechId);
            // A duty cycle stored not valid (no speed at its applied force) asks nothing of the motor, nor does the
            // default one of a cylinder without a Profiles row whose applied force is 0: none to size by.
            if (in.sizedByDutyCycle)
                in.profileMarkedValid = SeekProfile(in.mechId) ? Flag(Shared(Databases().tblProfiles), "ValidProfile")
                                                               : in.dutyCycle.loadN != 0.0f;
        }
    } else {
        in.servo.load = engineering::ReadReflectedLoad();
        in.servo.train = engineering::ReadDriveTrain();
        in.servo.loadInertia = Quantity(m, "sngJTr", "sngJTrUnits", "kg-m^2");
        ratio1 = in.servo.train.ratio1;
        ratio2 = in.servo.train.ratio2;
        lead = LeadOf(m);
        ReadStoredLoad(m, in);
    }

    // A cylinder sized by duty cycle loads no points, which leaves `points` null; HasProfileToSize
    // relies on that. A linear motor loads its points even without a Profiles row.
    if (parts == MechanismParts::Profile && !(in.kind == MechanismMotion::Actuator && in.sizedByDutyCycle)) {
        const bool rotaryDefault = in.kind == MechanismMotion::Rotary;
        in.points = std::make_shared<engineering::ProfilePoints>();
        in.points->setParentID(in.mechId);
        in.points->setRotary(rotaryDefault);
        in.points->setLead(lead);
        in.points->setGr1(ratio1);
        in.points->setGr2(ratio2);
        const StoredFigure load = Figure(m, "sngFt", "strFtUnits",
                                         rotaryDefault ? QStringLiteral("N-m") : QStringLiteral("N"));
        if (!in.points->Populate(Shared(Databases().tblProfilePoints), load.value, load.units))
            throw errors::AppError(ErrorNumbers::InvalidProcedureCall,
                                   QStringLiteral("The profile of the mechanism could not be read."));
        in.profile = SegmentsAtMotor(*in.points, in.kind, ratio1, ratio2, lead);
        // Set after SegmentsAtMotor, which returns a new profile without this mean.
        in.profile.meanSpeedOverProfile = in.points->MeanSpeed();
        // Here a missing Profiles row means not valid, unlike the duty cycle above, where a load
        // other than 0 is enough.
        in.profileMarkedValid = SeekProfile(in.mechId) && Flag(Shared(Databases().tblProfiles), "ValidProfile");
    }
    return in;
}

bool MechanismInputs::HasProfileToSize() const
{
    // Without points only a valid duty cycle can be sized, so a mechanism read with StoredLoad
    // gives false for the other kinds.
    if (!points)
        return kind == MechanismMotion::Actuator && sizedByDutyCycle && profileMarkedValid;
    return profileMarkedValid && !profile.segments.empty() && profile.totalTime > 0.0f;
}

} // namespace search

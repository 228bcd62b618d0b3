#pragma once
// The mechanism under evaluation, read from the current row of tblLeadScrews (and its profile) into the
// plain inputs of the evaluations. A search run reads it once; a single calculation reads it afresh.
#include "engineering/LinearForces.h"
#include "engineering/ProfilePoints.h"
#include "engineering/ScrewLimits.h"
#include "search/LinearEvaluation.h"
#include "search/MotorProfile.h"
#include "search/ServoEvaluation.h"
#include "search/StepEvaluation.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace search {
// The motion a mechanism asks of its motor, and how the profile's speeds reach the motor.
enum class MechanismMotion {
    Rotary,      // "Rotary" and "Direct Entry": rotary speeds times both reducer ratios
    Screw,       // every other rotary-motor kind: linear speeds through the lead and both ratios
    LinearMotor, // "Linear": m/s at the stage
    Actuator,    // "ACTUATOR": m/s at the rod
};

struct MechanismInputs {
    std::int32_t mechId = -1;
    QString mechName;
    QString mechType;
    MechanismMotion kind = MechanismMotion::Screw;
    bool directEntry = false;

    // Rotary-motor kinds.
    ServoMechanism servo;
    StoredServoLoad stored; // without profile: N-m and rpm

    // Linear motors and electric cylinders.
    engineering::LinearAxis axis; // with the added force
    engineering::StrokeRequest stroke;
    bool brakeDuringDwell = false; // logBrakeDuringDwell (Null no)
    DutyCycleLoad dutyCycle;       // sngFt in N, sngNft in m/s
    bool sizedByDutyCycle = false; // no Profiles row, or a profile defined by duty cycle

    // The profile: its points as stored and the segments at the motor.
    std::shared_ptr<engineering::ProfilePoints> points;
    MotorProfile profile;
    bool profileMarkedValid = false; // the Profiles row's ValidProfile (a cylinder's duty cycle: yes without a row)

    bool IsLinearKind() const { return kind == MechanismMotion::LinearMotor || kind == MechanismMotion::Actuator; }
    // Read with its profile, the mechanism can be sized against it: the profile editor saved it as valid and
    // it has a segment of some time. A cylinder sized by its duty cycle reads no profile and needs none.
    bool HasProfileToSize() const;
};

// What to read besides the kind.
enum class MechanismParts { StoredLoad, Profile };

// Reads the current mechanism row. With Profile the mechanism's points are loaded (with the default load
// sngFt / strFtUnits) and turned into segments at the motor. Raises AppError (a missing current row, a unit
// code that does not convert, a reducer that cannot be read).
MechanismInputs ReadMechanism(MechanismParts parts);

// The kind of a stored MechType: exact, case-sensitive comparison with the English kind texts and "ACTUATOR".
MechanismMotion KindOfMechType(const QString &mechType);

// The segments of a loaded profile at the motor (exposed for tests): the speed of a point in rpm at the
// motor (rotary: RPM x Gr1 x Gr2; screw kinds: mm/s x 60 x Gr1 x Gr2 / lead, 0 without a lead) or in m/s
// (linear kinds); times in seconds; a linear kind's segment load in N.
MotorProfile SegmentsAtMotor(const engineering::ProfilePoints &points, MechanismMotion kind, float ratio1, float ratio2,
                             float leadMmPerRev);

} // namespace search

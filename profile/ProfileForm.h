#pragma once
// What the profile window shows of a mechanism's Profiles row: the chosen type, the input rows with
// their marks, the dwell, the results and the caution. The window fills it from its controls and back;
// the solvers, savers and the storage work on it without a window.
#include "profile/ProfileUnits.h"

#include <QString>

#include <optional>

namespace profile {

// The four profile types in the order of their options.
enum class ProfileType { None = -1, Triangle = 0, ThirdTrapezoid = 1, VariableTrapezoid = 2, Custom = 3 };

struct ProfileForm {
    ProfileType type = ProfileType::None;
    ValueBox speed;                   // NmLTri, NmLTriUnits, MaximumSpeed
    ValueBox displacement;            // DispLTri, DispLTriUnits, Displacement
    ValueBox moveTime;                // TmTri, TmTriUnits, MoveTime
    ValueBox acceleration;            // AlTri, AlTriUnits, AccelerationRate
    ValueBox accelTime;               // ALTime, ALTimeUnits, AccelTime
    ValueBox dwell;                   // TDwell, TDwellUnits (no mark)
    bool dwellTorqueRequired = false; // TorqueRequired
    QString maxMotorSpeed;            // caption of the maximum motor speed (NmmTri)
    // The speed behind the caption, stored in its place while the caption is the one written with it.
    std::optional<ShownFigure> maxMotorSpeedFigure;
    QString rampDisplacement; // captions of the variable trapezoid's ramp and traverse results
    QString rampDisplacementUnits;
    QString traverseDisplacement;
    QString traverseDisplacementUnits;
    QString caution; // caption of the caution label (Caution)
    bool definedByDutyCycle = false;
    QString dutyCycle = QStringLiteral("50"); // percent duty cycle (sngDutyCycle)
    ValueBox maxSpeedAtAppliedForce;          // the mechanism's sngNft with strNftUnits (no mark)

    // The custom segment shown (the four value boxes above hold its end speed, displacement, duration
    // and acceleration): its number, its start speed and the load it carries.
    QString segmentNumber;
    QString startSpeed;
    QString startSpeedUnits;
    ValueBox thrustLoad; // the segment's load; marked when the load is applied during the segment
};

// The word a type is stored under in Profiles.ProfileType: its option caption in English ("Triangle",
// "1/3, 1/3, 1/3 Trapezoid", "Variable traverse trapezoid", "Custom") whatever the user's language, so that a
// profile opened in another language is not written again (TypeFromStored reads either language).
QString StoredTypeWord(ProfileType type);
int TypeCaptionId(ProfileType type);

// The type whose caption a stored text begins, in English or German; None when no type matches.
ProfileType TypeFromStored(const QString &stored);

// How many of the five inputs a type takes marked: two, three for the variable trapezoid; none
// without a type.
int MarkLimit(ProfileType type);

// Marks or unmarks one input of the form as the window's mark boxes do: a mark that would pass the
// type's limit is refused.
void SetMark(ProfileForm &form, ValueBox &box, bool marked);

// The percent duty cycle as it may be stored: a whole number from 1 to 100; an empty text or one that is
// no number gives "50", a value below 1 "1", above 100 "100", and a fraction is rounded ("50.6" gives "51").
QString CorrectedDutyCycle(const QString &text);

// True when the text is empty or no number: the duty-cycle page then shows its default.
bool DutyCycleIsNoNumber(const QString &text);

// Why a duty cycle cannot be stored as valid: its speed at the applied force is empty or 0, so it asks nothing
// of the motor (the text in the user's language); empty when a speed is given. A text that is no number is the
// save's to tell.
QString DutyCycleSpeedMissing(const ValueBox &speed);

// Why a duty cycle cannot be stored as valid: the cylinder's applied force (sngFt, in any unit) is not stored or 0,
// so it asks nothing of the motor; empty when a force is given.
QString DutyCycleForceMissing(std::optional<float> appliedForce);

} // namespace profile

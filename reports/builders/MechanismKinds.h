#pragma once
// The mechanism kinds as the mechanism row's MechType names them: the English texts of the string table,
// compared exactly (case counts) whatever the user's language, and the literal "ACTUATOR".
#include <QString>

namespace reports {

bool IsLinearMechanism(const QString &mechType);   // text 3048 "Linear"
bool IsActuatorMechanism(const QString &mechType); // "ACTUATOR"
bool IsSpindleMechanism(const QString &mechType);  // text 3052 "Spindle"
// Linear motors and electric cylinders: their loads are forces.
inline bool IsForceMechanism(const QString &mechType)
{
    return IsLinearMechanism(mechType) || IsActuatorMechanism(mechType);
}

} // namespace reports

#pragma once
// What the gearmotor, step, linear-motor and actuator details windows show for one system: the system is
// computed again against the current mechanism (its results written into its catalog row, the load at each
// profile point handed back), then every figure is read back and formatted in the user's display units, keyed
// by the name of the label that shows it. Nothing is written to the mechanism: its stored figures are those of
// its selected system, whichever system the details show.
#include "search/PointLoads.h"
#include "search/SearchNotices.h"
#include "search/sizing/ActuatorSizing.h"
#include "search/sizing/SizingState.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace search {

struct KindDetails {
    bool filled = false;                  // false: nothing to show (the message tells why)
    std::vector<texts::Notice> notices;   // what the calculations had to tell, shown first
    QString message, title;               // shown when not empty
    std::map<QString, QString> texts;     // label name -> text
    bool profileShown = true;             // the profile table's headings and units show, and its list is filled
    std::optional<PointLoads> pointLoads; // the system's load at each profile point (else the stored ones show)
    // Gearmotor: the motor has an acceleration-torque limit (its row shows).
    bool accelTorque = false;
    // Linear motor, actuator: the motor is a custom one ("Custom" in its name, letter case counting).
    bool customMode = false;
    // Actuator: the extra lengths and the stroke note.
    bool additionalLengths = false;
    bool strokeNote = false;
    bool actuatorFound = true; // false: the force, speed, stroke and life figures stay empty
};

// Gearmotor: with the profile the gearmotor calculation and the profile's torques with the gearmotor filters
// (a "Linear" mechanism takes the linear calculation instead); without it the servo calculation from the
// mechanism's figures.
KindDetails GearmotorDetails(std::int32_t systemId, bool usesProfile, const SearchFilters &filters);

// Step: the step calculation with or without the profile, the highest speed of the system's curve; the motor
// inertia in the load inertia's unit. A system whose own figures cannot be evaluated (a curve without points
// among them) raises the reason (as the other kinds do).
KindDetails StepDetails(std::int32_t systemId, bool usesProfile);

// Linear motor: the linear calculation with its point forces; forces, speed, currents, losses, temperature rise
// and magnet track lengths.
KindDetails LinearDetails(std::int32_t systemId);

// Actuator: the actuator calculation with its point forces; forces, speed, critical speed, column load,
// strokes, life.
KindDetails ActuatorDetails(std::int32_t systemId, bool brakeDuringDwell);

// The actuator's sizing method and duty: "per % duty method" with the stored duty and no profile rows, or
// "per duviri profile method" with the profile's duty.
struct ActuatorDuty {
    bool byDutyCycle = false;
    QString selection, duty; // lblSelection, lblPctDuty
};
ActuatorDuty ActuatorDutyOf(std::int32_t mechId);

// The brake assumption line of the actuator details.
QString BrakeAppliedMessage(bool brakeDuringDwell);

} // namespace search

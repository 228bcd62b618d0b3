#pragma once
// The state of the actuator sizing window (electric cylinders and the other actuator systems) apart from its
// widgets: the status choices, the filters and the rules that tie them together, the type list and its
// search statement, the set-up from the mechanism row and the criteria stored with a selection. The results
// and details windows read it even when the sizing window was never opened.
#include "search/sizing/TypeLists.h"

#include <cstdint>

namespace dao {
class Recordset;
}

namespace search {

// The voltage list: "ALL", "115 V/120 V", "230 V/240 V", "400 V", "480 V".
QStringList ActuatorVoltageEntries();

struct ActuatorSearchState {
    bool IncludeQTV = false;
    bool IncludeObsolete = false;
    bool PreferredOnly = true;
    QString MotorMountFilter = QStringLiteral("All");
    std::int16_t FailSafeType = 0;
    bool BrakeDuringDwell = false;
    bool MillionInchesRequired = false;
    bool VoltageFilterActive = false;
    QString VoltagesToShow = QStringLiteral("ALL");
    bool SizeWithDutyCycle = false; // the mechanism's profile is a duty cycle
    bool HasProfile = false;        // the mechanism has a profile (a sizing window heads it by its kind)

    // What the controls show beside the values.
    int voltageEntry = 0;           // the selected entry of the voltage list
    int mountOption = 2;            // 0 "Parallel", 1 "Inline", 2 "All"
    bool brakeDwellEnabled = false; // the brake-during-dwell box can be ticked
    bool ballscrewBrakeEnabled = false;
    TypeList list; // the type list with the user's selection

    void SetIncludeObsolete(bool value); // includes: "Show all", both preferred options locked
    bool PreferredOptionsEnabled() const { return !IncludeObsolete; }
    // "Parallel" selects option 0, "Inline" 1, anything else 2 ("All"); the text is kept as given. Only the
    // parallel mount takes a ballscrew-connected brake: the other two make that option unavailable and, when
    // it was chosen, go back to no holding brake.
    void SetMotorMountFilter(const QString &mount);
    // Selects the brake option; option 2 (ballscrew-connected) selects the parallel mount and locks the other
    // two. The brake-during-dwell box is cleared and locked when the profile is a duty cycle or there is no
    // brake to apply (neither 1 nor 2).
    void SetFailSafeType(std::int16_t type);
    bool MountOptionEnabled(int option) const { return option == 0 || FailSafeType != 2; }
    void SetSizeWithDutyCycle(bool value);
    // Selects the first list entry equal to the text; the selection stays when none is.
    void SetVoltagesToShow(const QString &text);
};

// Whether systems of the type can meet the voltage and holding-brake filters (the motor mount acts per system
// in the results list). A Null voltage passes.
bool ActuatorTypeMatchesFilter(const ActuatorSearchState &state, const TypeRow &type);

// The list of actuator types (logActuatorSystem) the status choices and filters let through, in display
// order, with the selection of `previous` kept for types listed again.
TypeList BuildActuatorTypeList(const std::vector<TypeRow> &types, const ActuatorSearchState &state,
                               std::int32_t languageOffset, const TypeList &previous);

// "SystemTypeID = 12 OR ..." of the selected types, "SystemID = -1" when none is selected; and the statement.
QString ActuatorWhereClause(const ActuatorSearchState &state);
QString ActuatorSearchFilterSQL(const ActuatorSearchState &state);

// What the set-up from the current mechanism found.
enum class ActuatorSetup { Ready, MechanismMissing, NotCalculated };

// Positions tblProjects on the mechanism's project and reads the stored filters of the mechanism into the
// state (LeadScrews seeked on "Primary" and put back as it was); with calculated results also whether it has a
// profile and whether that is a duty cycle.
ActuatorSetup ActuatorSearchSetup(ActuatorSearchState &state, std::int32_t mechId);

// The mechanism has a Profiles row.
bool ProfileExists(std::int32_t mechId);

// The criteria stored with a selection: BrakeFilterActive no, the voltage filter and text, the holding-brake
// kind and the brake during dwell, in one edit of the mechanism's current row; a failed write raises.
void SaveActuatorCriteria(dao::Recordset &mechanism, const ActuatorSearchState &state);

} // namespace search

#pragma once
// The actuator results list (electric cylinders, rodless actuators, slides): each candidate judged on its
// stroke, duty, critical speed, column load, margins and travel life against the mechanism, thinned
// by the actuator sizing window's filters, with a band colour.
#include "search/sizing/ServoResults.h"

#include <cstdint>

namespace search {

// Sort keys by column key: "CTQ" 0, "PTQ" 1, "MS" 2, "LIFE" 3, "MA" 4, "DUTY" 5; -1 for the stroke column.
int ActuatorSortKey(const QString &columnKey);
// The search's statement ordered by the key's column (0 Tc, 1 Tp, 2 N ratio, any other the name), ascending.
QString ActuatorResultsQuery(const QString &searchSql, int sortKey);

// The duty the mechanism requires, in percent: its stored duty cycle (Null 50) when the profile is defined by
// duty cycle, else the duty of its profile points. Seeks tblProfiles, tblLeadScrews and tblProfilePoints to it.
float RequiredDuty(std::int32_t mechId);
// The duty of the mechanism's profile points, in percent. A profile without time (no points, or its last at
// 0 s) has no moving share to give: 0, and no failed division is reported, as ProfilePoints::DutyCycle would.
float ProfilePointsDuty(std::int32_t mechId);

// What one candidate row gives.
struct ActuatorFigures {
    bool strokeOk = false, dutyOk = false, speedOk = false, columnLoadOk = false, marginsOk = false;
    bool meets1MInches = false;
    bool leadScrew = false; // strScrewType "lead screw" exactly
    QString mount;          // strMotorMount trimmed, upper case
};

struct ActuatorResultOptions {
    bool includeObsolete = false;
    bool preferredOnly = true;
    bool millionInchesRequired = false;
    QString motorMountFilter = QStringLiteral("All");
    bool voltageFilter = false; // a system whose motor row is missing is left out
    bool showAll = false;
};

// The band, or empty when the row is left out (by the motor-mount filter, or failing while "Show all
// systems" is clear).
std::optional<ResultClass> ActuatorClassOf(const ActuatorFigures &figures, const ActuatorResultOptions &options);

// The travel-life column: "*N/A" for a lead screw, else "Yes" or "No".
QString LifeText(const ActuatorFigures &figures);

// Opens rsSearchResults on the listing statement and reads the rows kept, six cells each: Fc, Fp and NMax
// margins, life, duty OK, stroke OK, against the duty the mechanism requires. Positions tblActuators (and
// tblMotors with the voltage filter) as it goes.
std::vector<ResultRow> ReadActuatorResults(std::int32_t mechId, const QString &searchSql, int sortKey,
                                           const ActuatorResultOptions &options);

} // namespace search

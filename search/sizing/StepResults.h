#pragma once
// The step results list: the step systems of the searched types as the step search left them, obsolete and
// legacy systems left out by the sizing window's status choices, with their torque and speed margins, the
// inertia ratio and a band colour.
#include "search/sizing/ServoResults.h"

namespace search {

// Sort choices by column key: "CTQ" 0, "MS" 2, "MA" 4, "IR" 5; -1 for another key.
int StepSortChoice(const QString &columnKey);
// The search's own statement ordered by the sort choice, ascending.
QString StepResultsQuery(const QString &searchSql, int sortChoice);

// Green with torque, speed and inertia passing; yellow with torque and speed; anything else fails.
ResultClass StepClassOf(bool torque, bool speed, bool inertia);

struct StepResultOptions {
    bool includeObsolete = false;
    bool preferredOnly = true;
    bool showAll = false;
};

// Opens rsSearchResults on the listing statement and reads the rows kept, three cells each: torque and speed
// margins, inertia ratio.
std::vector<ResultRow> ReadStepResults(const QString &searchSql, int sortChoice, const StepResultOptions &options);

// Obsolete systems only with obsolete products included; legacy ones also dropped under preferred-only
// unless obsolete products are included.
bool StatusListed(bool obsolete, bool legacy, bool includeObsolete, bool preferredOnly);

} // namespace search

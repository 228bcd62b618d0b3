#pragma once
// The state of the "Size system" window for the whole run. It lives apart from the window's widgets, so
// the results and details windows read the filters of the search they show even when the sizing window is
// hidden, and a sizing window never opened answers its creation values.
#include "search/SearchLoop.h"
#include "search/sizing/ActuatorSizing.h"
#include "search/sizing/SizingState.h"
#include "search/sizing/TypeLists.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace dao {
class Recordset;
}

namespace search {

struct SizingSession {
    FamilyState family;
    SearchFilters filters;
    TypeLists lists;
    QString keptCondition;             // the last condition built from a family list
    bool ignoreProfile = false;        // "Ignore duviri profile" is ticked
    bool searchIgnoresProfile = false; // the box as the last search found it (stored with a selection)
    ActuatorSearchState actuator;      // the actuator sizing window's choices
    // The systems the last search could not evaluate, by system id, each with the reason in words.
    std::map<std::int32_t, QString> notEvaluated;

    // Keeps the systems of a search's problems that it could not evaluate (in place of the last search's).
    void KeepNotEvaluated(const std::vector<RowReport> &problems);

    // The condition on the family's selected types ("SystemID = -1" when none is selected); a family code
    // that is no family keeps the last condition.
    QString WhereClause();
    QString SearchFilterSQL();
    // A drive line of the family's list is picked: there is something to size (a family code that is no family
    // counts as picked, keeping the last condition).
    bool TypesPicked() const;
};

// Why the system of a results row cannot be taken for the mechanism (`systemRow` stands on its catalog row):
// the last search could not evaluate it (the reason it gave), its row holds no figures of a search, or it asks
// nothing of the motor (no torque or force and no speed required, as after a search against no load). Empty
// for a row that was evaluated.
std::optional<QString> NotEvaluatedReason(const dao::Recordset &systemRow);

// The one session of the run.
SizingSession &Session();
// Back to the creation values (tests).
void ResetSession();

} // namespace search

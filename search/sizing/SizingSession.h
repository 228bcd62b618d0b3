#pragma once
// The state of the "Size system" window for the whole run. It lives apart from the window's widgets, so
// the results and details windows read the filters of the search they show even when the sizing window is
// hidden, and a sizing window never opened answers its creation values.
#include "search/sizing/ActuatorSizing.h"
#include "search/sizing/SizingState.h"
#include "search/sizing/TypeLists.h"

namespace search {

struct SizingSession {
    FamilyState family;
    SearchFilters filters;
    TypeLists lists;
    QString keptCondition;             // the last condition built from a family list
    bool ignoreProfile = false;        // "Ignore duviri profile" is ticked
    bool searchIgnoresProfile = false; // the box as the last search found it (stored with a selection)
    ActuatorSearchState actuator;      // the actuator sizing window's choices

    // The condition on the family's selected types ("SystemID = -1" when none is selected); a family code
    // that is no family keeps the last condition.
    QString WhereClause();
    QString SearchFilterSQL();
};

// The one session of the run.
SizingSession &Session();
// Back to the creation values (tests).
void ResetSession();

} // namespace search

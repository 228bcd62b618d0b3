#pragma once
// The search criteria and the selection kept with a mechanism (its row of LeadScrews), and the few choices
// of the "Size system" window kept in the user's settings.
#include "search/sizing/SizingState.h"

#include <cstdint>

namespace dao { class Recordset; }

namespace Sizing {

// SelectedSystem Null or -1: no system selected.
bool HasSelectedSystem(const dao::Recordset &mechanism);

// The filters stored with a selection, applied on top of `filters`: an empty column leaves the window's
// value, except the seven servo-family flags, which an empty column turns off.
void RestoreCriteria(const dao::Recordset &mechanism, SearchFilters &filters);

// Writes the twelve servo-family criteria columns (DCServoMode always no) into the current row in one edit;
// a failed write cancels the edit and raises. The recordset stays on the row.
void SaveServoCriteria(dao::Recordset &mechanism, const SearchFilters &filters);

struct ServoSelection {
    std::int32_t systemId = -1;
    bool ignoresProfile = false;   // "Ignore duviri profile" was ticked for the search
    bool complexSearch = false;    // the search used the duviri profile
};

// Seeks the system in `systems` (a Systems table recordset on "Primary") and writes the selection into the
// mechanism's current row: the id, the profile flags, the four required values and three ratios copied from
// that system, SavedSystemIsStepper no. False, with nothing written, when the system is not in the catalog.
// A failed write cancels the edit and raises.
bool SaveServoSelection(dao::Recordset &mechanism, dao::Recordset &systems, const ServoSelection &selection);

// Settings "Filters": the family code, "1" when none is stored.
std::int32_t StoredFamily();
void SaveFamily(std::int32_t family);

// The family a mechanism opens with: a stored 8 only in the A&D mode, a stored 10 only while obsolete
// products can be shown; otherwise servo.
std::int32_t OpeningFamily(std::int32_t stored, bool showADProducts, bool showObsolete);

// The brand flags from settings "Filters" ("Yes" exactly is yes); all yes unless all three keys are stored.
void BrandFilterGet(SearchFilters &filters);
void BrandFilterSave(const SearchFilters &filters);

} // namespace Sizing

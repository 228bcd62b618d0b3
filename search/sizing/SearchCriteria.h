#pragma once
// The search criteria and the selection kept with a mechanism (its row of LeadScrews), and the few choices
// of the "Size system" window kept in the user's settings.
#include "search/sizing/SizingState.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace dao {
class Recordset;
}

namespace search {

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
    bool ignoresProfile = false; // "Ignore duviri profile" was ticked for the search
    bool complexSearch = false;  // the search used the duviri profile
};

// Seeks the system in `systems` (a Systems table recordset on "Primary") and writes the selection into the
// mechanism's current row: the id, the profile flags, the four required values and three ratios copied from
// that system, SavedSystemIsStepper no. False, with nothing written, when the system is not in the catalog.
// A failed write cancels the edit and raises.
bool SaveServoSelection(dao::Recordset &mechanism, dao::Recordset &systems, const ServoSelection &selection);

// The selection of another product kind: the system is sought in `systems` (its table recordset on
// "Primary") before anything is written; false, with nothing written, when it is not in the catalog. Then one
// edit of the mechanism's current row: the id, the copied columns of the system row in their order,
// logSelectionUsesProfile, and the two flags when given. A failed write cancels the edit and raises.
struct SelectionWrite {
    std::int32_t systemId = -1;
    std::vector<const char *> copied;
    bool usesProfile = false;
    std::optional<bool> ignoresProfile; // logIgnoreDuviriProfile
    std::optional<bool> stepper;        // SavedSystemIsStepper
};
bool SaveSelection(dao::Recordset &mechanism, dao::Recordset &systems, const SelectionWrite &write);

// The four required values and three ratios a servo, gearmotor, linear or actuator selection copies.
const std::vector<const char *> &RotarySelectionColumns();
// The two values and two ratios a step selection copies.
const std::vector<const char *> &StepSelectionColumns();

// The gearmotor search's criteria: the twelve columns of the servo criteria with the gearmotor brake and
// feedback choices in place of the servo ones (DCServoMode always no).
void SaveGearmotorCriteria(dao::Recordset &mechanism, const SearchFilters &filters);
// The six step filter columns, texts as the window holds them whether or not their filter is on.
void SaveStepCriteria(dao::Recordset &mechanism, const SearchFilters &filters);

// Settings "Filters": the family code, "1" when none is stored.
std::int32_t StoredFamily();
void SaveFamily(std::int32_t family);

// The family a mechanism opens with: a stored 8 only in the A&D mode, a stored 10 only while obsolete
// products can be shown; otherwise servo.
std::int32_t OpeningFamily(std::int32_t stored, bool showADProducts, bool showObsolete);

// The brand flags from settings "Filters" ("Yes" exactly is yes); all yes unless all three keys are stored.
void BrandFilterGet(SearchFilters &filters);
void BrandFilterSave(const SearchFilters &filters);

} // namespace search

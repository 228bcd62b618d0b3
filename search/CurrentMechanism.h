#pragma once
// The current mechanism (Current().CurrentMechID) as the search finds it in tblLeadScrews.

namespace search {

// Positions the shared tblLeadScrews on the current mechanism (index "Primary"); false when no row has it,
// which the caller tells with MechanismMissing() (SearchNotices.h).
bool SeekCurrentMechanism();

} // namespace search

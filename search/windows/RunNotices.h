#pragma once
// The window edge of a search run: the mechanism's inputs read once before the run. The notices the engine
// hands back (search/SearchNotices.h) are shown with texts::ShowNotice.
#include "search/MechanismInputs.h"
#include "search/SearchNotices.h"

#include <cstdint>
#include <optional>

namespace search {

// The mechanism's inputs for a run (tblLeadScrews positioned on it, then ReadMechanism with those parts);
// empty, and the user told MechanismMissing(), when the mechanism is gone.
std::optional<MechanismInputs> MechanismOrMessage(std::int32_t mechId, MechanismParts parts);

} // namespace search

#pragma once
// A mechanism as the search finds it in tblLeadScrews: the one a window holds, by its id.
#include <cstdint>

namespace search {

// Positions the shared tblLeadScrews on the mechanism (index "Primary"); false when no row has it, which the
// caller tells with MechanismMissing() (SearchNotices.h).
bool SeekMechanism(std::int32_t mechId);

} // namespace search

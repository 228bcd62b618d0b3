#pragma once
#include "common/texts/Notice.h"

#include <cstdint>

namespace profile {

// Re-solving a mechanism's stored profile after the mechanism changed: called by every mechanism
// window's save after it wrote the mechanism row (tblLeadScrews stands on it) and computed the results (or found
// that it could not), so the profile is checked against the mechanism as it now stands.

// Without a stored profile nothing is done. With one, the profile is solved and stored again
// against the changed mechanism, with the figures the profile window gives when it loads the profile
// and saves it once more, and the selected system is evaluated again (what that has to tell goes to
// `tell`); no window is made. Every computed figure keeps the unit it is stored in, whatever the default
// units are now. A profile that no longer solves for the mechanism (its results not computed, its motor
// speed over the limit) is stored as not valid with its caution, and `tell` says so once, when it was valid.
// Errors are reported under "ProfileUpdate" and give false.
bool ProfileUpdate(std::int32_t mechId, const texts::Tell &tell);

} // namespace profile

#pragma once
// The window edge of a search run: the mechanism's inputs read once before the run, and the messages the
// engine hands back (search/SearchNotices.h) shown to the user.
#include "search/MechanismInputs.h"
#include "search/SearchNotices.h"

#include <optional>

namespace search {

// The engine's message, its text under its title, in the user's language.
void ShowNotice(const Notice &notice);

// The current mechanism's inputs for a run (tblLeadScrews positioned on it, then ReadMechanism with those
// parts); empty, and the user told kMechanismMissing, when the current mechanism is gone.
std::optional<MechanismInputs> CurrentMechanismOrMessage(MechanismParts parts);

} // namespace search

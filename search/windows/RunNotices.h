#pragma once
// The window edge of a search run: the mechanism's inputs read once before the run, and the messages the
// engine hands back (search/SearchNotices.h) shown to the user.
#include "search/MechanismInputs.h"
#include "search/SearchNotices.h"

#include <optional>
#include <vector>

namespace search {

// The engine's message, its text (and the name it is about) under its title, in the user's language.
void ShowNotice(const Notice &notice);
// The same when there is one.
void ShowNotice(const std::optional<Notice> &notice);
// Each in turn, in the order the engine met them.
void ShowNotices(const std::vector<Notice> &notices);

// The current mechanism's inputs for a run (tblLeadScrews positioned on it, then ReadMechanism with those
// parts); empty, and the user told kMechanismMissing, when the current mechanism is gone.
std::optional<MechanismInputs> CurrentMechanismOrMessage(MechanismParts parts);

} // namespace search

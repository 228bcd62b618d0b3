#pragma once
// A system selected against the mechanism's duviri profile is evaluated against that profile again wherever
// its figures are shown (the data sheets, the details, the power supply sizing); a linear motor and an electric
// cylinder always are. A profile stored under a warning (not valid: a type profile without points, a custom
// profile that does not end at rest, a duty cycle without its speed) or deleted since, or a cylinder's duviri
// profile a duty cycle replaced since, leaves nothing to evaluate it against: the places that show such a
// system's figures leave them out and say so in one message that names the mechanism, instead of evaluating it
// against an empty, unfinished or other profile.
#include "common/texts/Notice.h"

#include <QString>

namespace search {

// The current mechanism (tblLeadScrews) has a duviri profile a system can be sized against: one the profile
// editor stored as valid, with its points (a cylinder's defined by its duty cycle and stored as valid, or none,
// sizes it by its duty cycle). Read from the stored rows alone, whatever their figures' units; the evaluation itself checks the
// profile's segments again (MechanismInputs::HasProfileToSize).
bool ProfileToSizeAgainst();

// The current mechanism has a selected system that is evaluated against its duviri profile (a linear motor and
// an electric cylinder always, another kind when it was selected with the profile).
bool SelectionWeighsProfile();

// The current mechanism's selected system is evaluated against its duviri profile (a linear motor and an
// electric cylinder always, another kind when it was selected with the profile), and the mechanism has no
// profile to size against, or, for a cylinder selected against its duviri profile, a duty cycle in its place.
// False without a selection.
bool SelectionLacksItsProfile();

// The current mechanism is an electric cylinder whose system was selected against its duviri profile, and a duty
// cycle has replaced that profile since (or the profile is gone, which sizes the cylinder by its duty cycle): the
// system was weighed against a profile the cylinder no longer has, and its advice is to size it by the duty cycle.
bool SelectionProfileReplaced();

// String-table message `text`, whose "%1" names the mechanism, under the title "Duviri profile not valid".
texts::Notice ProfileNotValid(int text, const QString &mechName);

} // namespace search

#pragma once
// A stored profile as the profile window shows it when it loads, so that it can be solved and stored
// again without a window (ProfileUpdate): the Profiles row read into the form, the unit lists' defaults
// where the row has no figure (a figure stored without its unit keeps none, and solving it tells so), the marks taken one after the other under the type's limit, and the
// mechanism's speed at the applied force.
#include "profile/ProfileForm.h"

namespace dao {
class Recordset;
}

namespace profile {

// The form before the type is applied: the current tblProfiles row (ReadStoredProfile) with no marks,
// the user's default unit in each unit list the row leaves blank, an empty caution and the custom
// segment's rows empty (the load row in the default load unit).
ProfileForm InitialStoredForm(bool rotary);

// The row's inputs shown over `form`: the texts, each unit the row has (a blank one keeps the form's where the row
// holds no figure),
// and the marks set one after the other (SetMark).
void StoredInputsShow(ProfileForm &form, const ProfileForm &stored);

// The maximum speed at the applied force as the duty-cycle page shows it: the mechanism's sngNft and
// strNftUnits, the user's default speed unit when the unit is Null beside no speed (a speed without its unit keeps
// none).
void AppliedForceSpeedShow(ProfileForm &form, dao::Recordset &mechanism, bool rotary);

// The default unit of the load list (torque for a rotary kind, force otherwise).
QString DefaultLoadUnits(bool rotary);

} // namespace profile

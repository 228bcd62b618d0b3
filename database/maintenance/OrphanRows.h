#pragma once
// Rows of "mech.mdb" that no mechanism owns, left by deletes of older versions.
namespace database {

// Deletes, in one transaction, the profiles whose mechanism is gone and the profile points whose profile
// is gone (a point's ProfileID holds its mechanism's MechID); returns how many profiles lost rows. A
// mechanism is never deleted here: every mechanism row is shown in the tree (those of no project under
// "(No project)") and is the user's work. Raises on a failure, and then nothing is deleted.
int OrphanProfilesDelete();

} // namespace database

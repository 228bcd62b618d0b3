#pragma once
// The clean-up before compaction, on the open shared recordsets of "mech.mdb".
namespace database::detail {

// Deletes, in this order and in one transaction, the mechanisms whose project is gone, the profiles
// whose mechanism is gone (those of the mechanisms just deleted included) and the profile points
// whose profile is gone. A point's ProfileID holds its mechanism's MechID. Part rows are kept.
void OrphanRowsDelete();

} // namespace database::detail

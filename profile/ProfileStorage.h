#pragma once
// A mechanism's stored profile: its Profiles row (at most one per mechanism, on the shared tblProfiles,
// index MechID) and its ProfilePoints rows (tblProfilePoints, index ProfileID = the mechanism's MechID).
//
// Every save writes the row and replaces the points in one transaction of the projects database: on any
// error nothing of the save stays and the error reaches the caller. A save edits the mechanism's row, or adds
// it when the mechanism has none; afterwards tblProfiles stands on the written row.
#include "engineering/ProfilePoints.h"
#include "profile/ProfileForm.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace profile {

// A failure already reported to the user by the routine that met it: the caller ends its operation
// without a second report.
struct AlreadyReported {};

// A shared recordset or database of Databases(); one that is not open raises 91.
dao::Recordset &RequireOpen(const std::unique_ptr<dao::Recordset> &recordset);
dao::Database &RequireOpen(const std::unique_ptr<dao::Database> &database);

// Seeks tblProfiles on the mechanism; true when it has a row (the recordset then stands on it).
bool SeekProfile(std::int32_t mechId);

// Writes the Profiles row from the form (ValidProfile = valid, MechID = mechId) and replaces the
// mechanism's points by `points` (none for an invalid profile). Raises on error after rolling back.
void SaveProfile(const ProfileForm &form, std::int32_t mechId, bool valid, const engineering::ProfilePoints &points);

// The same, leaving the stored points as they are (the duty cycle and a new custom profile's row).
void SaveProfileRow(const ProfileForm &form, std::int32_t mechId, bool valid, bool definedByDutyCycle = false);

// The duty-cycle definition in one transaction: the Profiles row (logDefinedByDutyCycle yes, the percent
// corrected to 1-100) and the mechanism's maximum speed at the applied force (sngNft, an empty box as 0,
// with strNftUnits) in the mechanism's tblLeadScrews row. The points are left as they are.
void SaveDutyCycle(const ProfileForm &form, std::int32_t mechId, bool valid);

// Reads the current row of tblProfiles into the form as the window shows it (values to 4 significant
// digits, unit codes in their display form; Null leaves a mark as it was and a value box empty).
void ReadStoredProfile(ProfileForm &form);

// The stored ValidProfile, logDefinedByDutyCycle, AccelTime and AccelerationRate of the current row.
bool StoredProfileFlag(const char *field);

// Deletes the mechanism's points and its Profiles row in one transaction.
void DeleteProfile(std::int32_t mechId);

// Runs `resolve`, a stored profile solved again without the user (the window's load), in one transaction of
// the projects database that is kept only when it changed the mechanism's Profiles row or points (the torques
// a system's evaluation computes into the points aside, and figures that moved only within the digits earlier
// versions stored). Otherwise nothing it wrote stays, the selected system's evaluation included: a window
// opened and left without an edit writes nothing.
void KeptWhenProfileChanged(std::int32_t mechId, const std::function<void()> &resolve);

} // namespace profile

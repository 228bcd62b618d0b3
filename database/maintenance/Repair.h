#pragma once
// Checking and rebuilding the catalog file.
#include "common/texts/Notice.h"

namespace database {

// Checks "systems.mdb" through and through; when it is sound, rebuilds it into a temporary file and
// puts the rebuilt copy in its place in one rename, then says so through `tell` ("Repair complete"). A file that
// cannot be read or fails the check is reported and left exactly as it is: its rows may still be
// saved by hand, and a backup ("LUMBRECT.BAK", "oldsystems.mdb") may take its place. Closes the shared
// databases first and leaves them closed. False after a reported failure.
bool CatalogRepair(const texts::Tell &tell);

} // namespace database

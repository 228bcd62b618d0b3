#pragma once
// Checking and rebuilding the catalog file.
#include "common/texts/Notice.h"

#include <QString>

#include <vector>

namespace database {

// Checks "systems.mdb" through and through; when it is sound, rebuilds it into a temporary file and
// puts the rebuilt copy in its place in one rename, then says so through `tell` ("Repair complete"). A file that
// cannot be read or fails the check is reported and left exactly as it is: its rows may still be
// saved by hand, and a backup ("LUMBRECT.BAK", "oldsystems.mdb") may take its place. Closes the shared
// databases first and leaves them closed. False after a reported failure.
bool CatalogRepair(const texts::Tell &tell);

struct DamagedFile {
    QString path;
    QString problem; // the first thing the engine's check found
};

// Checks both database files through and through (each opened alone and read-only; the quick check of
// every opening does not read the indexes against their tables): the damaged ones. A file that is missing
// or that another program holds is passed over; the opening tells about it. Takes a while on a large
// file: for a start after a copy that did not end normally, not for every start. The databases must be
// closed.
std::vector<DamagedFile> DamagedDatabaseFiles();

} // namespace database

#pragma once
// Taking over a new catalog. A file "newsystems.mdb" in the program folder replaces "systems.mdb" after the
// custom systems of the current catalog (system types 34 and 35, with their motors, drives and curves) have
// been carried into a copy of it; the replaced catalog stays as "oldsystems.mdb". A custom row keeps its id
// unless the new catalog delivers a row under it; then it takes a fresh id, the mechanisms that selected it
// follow (CustomSystemsPlan.h, CatalogSwap.h), and the user is told once what moved. No delivered row is
// overwritten.
//
// The files are never left without a catalog, and the catalog and the projects change together or not at all:
// the current catalog is copied to "oldsystems.mdb" through a temporary file, then the copy of the new catalog
// takes the name "systems.mdb" in one rename. When any step before it fails, "systems.mdb" and the projects are
// as they were, "newsystems.mdb" still waits as it was delivered (the next opening tries again), and the failure
// has been reported; a stop the program could not report (killed, the power cut) is undone or finished at the
// next opening. A "newsystems.mdb" that can never be taken over (empty, damaged, not a catalog) would stop every
// start: it is kept under a dated name instead ("newsystems.damaged-<date>-<time>.mdb"), the user is told what
// to do, and the catalog stays in use.
#include "common/texts/Notice.h"

namespace database {

// True when no new catalog waits, the replacement is complete (also when the delivered file could not be
// removed afterwards: told, and removed at the next opening) or the new catalog was set aside; false after
// a failure (reported as "DatabaseUpgradeCheck" with the stage reached, or by the copy routine's own
// message). The trouble of a file or its disk (a full disk, a catalog another program holds, a damaged
// catalog) is told through `tell` in one plain message that says the program ends, and then raises
// errors::ToldError: the caller ends it without a message of its own. What the user is told goes to `tell`.
// Every handle on the catalogs must be closed when it is called; it leaves them closed.
bool DatabaseUpgradeCheck(const texts::Tell &tell);

} // namespace database

#pragma once
// Taking over a new catalog. A file "newsystems.mdb" in the program folder replaces "systems.mdb" after the
// user's custom systems of the current catalog (with their motors, drives and curves; which rows those are,
// SystemOrigins.h) have been carried into a copy of it; the replaced catalog stays as "oldsystems.mdb". A
// custom system keeps its id unless the new catalog delivers a row under it; then it takes a fresh id and the
// mechanisms that selected it follow (CustomSystemsPlan.h, CatalogSwap.h). No delivered row is overwritten,
// whatever its type; a row of the new file that is the user's own system as it stood (the kept catalog put back)
// is replaced by the system as the user has it now, so that each is there once. No mechanism's selection turns
// into another system (SelectionsKeep.h). The user is told once what the update kept, which mechanisms select a
// system the new catalog no longer holds and which select one it holds again (CatalogUpdateTold.h).
//
// The files are never left without a catalog, and the catalog and the projects change together or not at all:
// the current catalog is copied to "oldsystems.mdb" through a copy of its own ("newsystems.old", where its
// custom systems are marked), then the copy of the new catalog takes the name "systems.mdb" in one rename.
// When any step before it fails, "systems.mdb" and the projects are as they were, "newsystems.mdb" still waits
// as it was delivered (the next opening tries again), and the failure has been reported; a stop the program
// could not report (killed, the power cut) is undone or finished at the next opening. A "newsystems.mdb" that
// can never be taken over (empty, damaged, not a catalog) would stop every start: it is kept under a dated name
// instead ("newsystems.damaged-<date>-<time>.mdb"), the user is told what to do, and the catalog stays in use.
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

#pragma once
// Bringing an older catalog ("systems.mdb") and projects database ("mech.mdb") to the present structure
// in place. No version number is kept: every step tests the structure itself (a table, a field, a text
// width) and changes only what is missing or different, so a current database is left as it is and
// the check runs at every opening.
#include "common/texts/Notice.h"

namespace dao {
class Database;
}

namespace database {

// Catalog stage, then projects stage. Both files are held exclusively while it works and are closed
// when it returns, so it must be called while no handle has them open. Each stage runs in one
// transaction on its file, and only on a file that has the program's core tables. Yes when both stages ran
// to their end; no after a stop. A stopped stage leaves its file as it was and runs again at the next
// opening; a catalog stage that completed stays when the projects stage stops.
// A stop is told once. The trouble of a file or its disk is told through `tell` in one plain message: a file
// that is not ours or lost a core table or a key column (damaged: which table, and the backups that may stand
// in), a damaged file, a full disk, a file another program holds. A fault of the program itself is reported
// as "DatabaseStructureCheck" (or by the field helper that met it, under its own name). A catalog table made
// again empty (units, curves) is told through `tell` as well, at the opening that made it. Without `tell`
// what it would tell is logged.
bool DatabaseStructureCheck(const texts::Tell &tell = {});

// Adds the fields of `Slides` that an older catalog lacks; no at the first addition that fails
// (reported by the field helper). Works on the open catalog.
bool SlidesStructureCheck(dao::Database &catalog);

} // namespace database

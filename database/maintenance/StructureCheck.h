#pragma once
// Bringing an older catalog ("systems.mdb") and projects database ("mech.mdb") to the present structure
// in place. No version number is kept: every step tests the structure itself (a table, a field, a text
// width) and changes only what is missing or different, so a current database is left as it is and
// the check runs at every opening.
namespace dao {
class Database;
}

namespace database {

// Catalog stage, then projects stage. Both files are held exclusively while it works and are closed
// when it returns, so it must be called while no handle has them open. Each stage runs in one
// transaction on its file, and only on a file that has the program's core tables (a file without them
// is reported and not written). Yes when both stages ran to their end; no after a stop. A failing field
// helper has already reported its error under its own name; any other database error is reported once
// as "DatabaseStructureCheck". A stopped stage leaves its file as it was and runs again at the next
// opening; a catalog stage that completed stays when the projects stage stops.
bool DatabaseStructureCheck();

// Adds the fields of `Slides` that an older catalog lacks; no at the first addition that fails
// (reported by the field helper). Works on the open catalog.
bool SlidesStructureCheck(dao::Database &catalog);

} // namespace database

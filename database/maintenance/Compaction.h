#pragma once
// Tidying and compacting both database files.
#include "common/texts/Notice.h"

namespace database {

// Deletes the profiles and profile points of "mech.mdb" that no mechanism owns (every mechanism stays,
// also one whose project is gone: the tree shows it under "(No project)"), closes both databases, compacts
// "systems.mdb" and then "mech.mdb" through the work file "COMPACT.MDB", keeps each previous file as
// "LUMBRECT.BAK" and "MECH.BAK", tells the old and new size of each as soon as it is compacted
// ("Compact complete", through `tell`), and opens both databases again. The databases must be open when it is called.
//
// A failing step is reported (as "DatabasesCompact", with the stage) and ends the compaction: the
// file it worked on keeps its name and content, and the databases are opened again all the same.
// True when both files were compacted and the databases are open again.
bool DatabasesCompact(const texts::Tell &tell);

} // namespace database

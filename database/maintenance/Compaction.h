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
// A failing step ends the compaction: the file it worked on keeps its name and content, and the databases
// are opened again all the same. A write the disk or the folder refused is told in one plain message through
// `tell` (texts::RefusedWriteText: what was not done, the cause and the file), so is a file held by another
// program; any other failure is reported as "DatabasesCompact", with the stage. A folder that takes no file
// is told before anything is done. What the compaction tells is told once the databases are open again: a
// box lets the windows' events run, and none may meet the databases closed. Databases that cannot be opened again (a file that lost a table the program cannot work
// without) are told by the opening, and the program then ends (the opening steps' EndProgram).
// True when both files were compacted and the databases are open again.
bool DatabasesCompact(const texts::Tell &tell);

// Removes what a compaction that was stopped part-way (the program ended or was killed) left in the program
// folder: the work file "COMPACT.MDB" and its journal. Nothing else is ever kept under those names. Quiet:
// a file that cannot be removed stays, and the next compaction removes it before it starts.
void CompactionLeftoversRemove() noexcept;

} // namespace database

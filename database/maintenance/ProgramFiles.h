#pragma once
// Files of the program folder that the upgrade, compaction and repair work on, by full path.
#include <QString>

namespace database {

// The program folder's file `name` (the folder of "systems.mdb").
QString ProgramFile(const QString &name);

} // namespace database

#pragma once
// Names for files that are set aside rather than deleted (an empty or damaged database, a damaged
// settings file), so the user can still find what was in them.
#include <QString>

namespace files {

// A name beside `path` for a file that is set aside rather than deleted: "mech.empty-20250114-093012.mdb"
// for ("mech.mdb", "empty"), with "-2", "-3" ... added when that name is taken.
QString SetAsideName(const QString &path, const QString &why);

} // namespace files

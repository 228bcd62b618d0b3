#pragma once
// Trouble of a database file or of its disk, as against a fault of the program: a full disk, a write the
// system refused, a file another program holds, a damaged file. The user is told such trouble in one plain
// message that says what happened and what to do, never in the error report.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace database {

// Whether the error number is the file's or the disk's trouble.
bool IsFileTrouble(std::int32_t number);

// The copies in the program folder that may stand in for the database at `path` (compaction's backup, and
// for the catalog the one a replacement kept), those that exist, by full path.
QStringList BackupsOf(const QString &path);

// The backup a compaction keeps of the database at `path` ("LUMBRECT.BAK", "MECH.BAK"), by full path.
QString CompactionBackupOf(const QString &path);

// "Put a backup in its place and start Quarveltonix again. The program folder holds: ...", naming the
// backups that exist, or the one a compaction would keep, in the program's language.
QString BackupAdvice(const QString &path);

} // namespace database

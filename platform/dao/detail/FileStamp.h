#pragma once
// A database file as it stands on disk: which file (device and inode), its size, its times and the change
// counter of its header, which every commit in rollback-journal mode (the program's mode) advances, so that
// two commits within one tick of the file clock still give two stamps. A file whose stamp is unchanged since
// a whole-file check passed is the file that passed.
//
// The stamp of a file that passed is also kept, in a folder of records the program names (a per-user cache
// folder; none by default), when the file's last connection of the process closes, so that the next start
// finds the file checked while it has not changed: the check of the whole file grows with the file, the
// stamp does not. The kernel sets the change time at every write, and a copy or a replaced file is another
// inode, so a record never vouches for a file it was not made for.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace dao::detail {

struct FileStamp {
    quint64 device = 0, inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0, changedNs = 0;
    quint32 changeCounter = 0;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// Empty when the file cannot be read.
std::optional<FileStamp> StampOf(const QString &path);

// Which file stands at a path and when it last changed, from the file system alone (nothing of it is read):
// the change time moves with every write and every change of the file's times, so a file copied over
// another in place with its times kept (cp -p) still shows as changed.
struct FileIdentity {
    quint64 device = 0, inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0, changedNs = 0;
    bool SameFile(const FileIdentity &other) const { return device == other.device && inode == other.inode; }
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// Empty when no file stands at the path (or it cannot be looked at).
std::optional<FileIdentity> IdentityAt(const QString &path);

// Where the stamps are kept from now on; an empty folder keeps none.
void KeepStampsIn(const QString &folder);

// The stamp kept for the file; empty when there is none or it cannot be read as one.
std::optional<FileStamp> KeptStampOf(const QString &path);
// Keeps the stamp for the file (its record replaced whole); a folder that cannot be written keeps nothing.
void KeepStamp(const QString &path, const FileStamp &stamp);

// The structure mark kept for the file in the same folder (Database::StructureMark); empty when there is none
// or it cannot be read as one.
QByteArray KeptStructureMarkOf(const QString &path);
// Keeps the mark for the file (its record replaced whole); a folder that cannot be written keeps nothing.
void KeepStructureMark(const QString &path, const QByteArray &mark);

} // namespace dao::detail

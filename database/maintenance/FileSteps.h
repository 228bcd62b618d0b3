#pragma once
// The file operations of the catalog replacement, the compaction and the repair, behind one seam so
// that a test can make any single step fail. Every operation raises AppError when it fails; the
// callers catch it, put the files back as they were and report.
//
//   database::Files().Copy(from, to);
//   ScopedFileSteps failing(myDouble);   // tests: installs a double until the scope ends
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace database {

// Which file stands at a path and when it last changed, from the file system alone: a write changes the change
// time, a file put in its place is another inode (or changed later than the one it replaced).
struct FileVersion {
    quint64 device = 0, inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0, changedNs = 0;
    friend bool operator==(const FileVersion &, const FileVersion &) = default;
};

// Empty when no file stands at the path (or it cannot be looked at).
std::optional<FileVersion> FileVersionAt(const QString &path);

// The digest that names a file's content, in hex (of a delivered catalog: CatalogSwap.h).
QByteArray ContentDigest(const QByteArray &content);

// What a copy read (FileSteps::DigestedCopy): the digest of the content it copied, and the version of the file it
// read that content from. The version is empty when the file changed while it was read, or so shortly before
// that a change within the same tick of the file clock could not be told from none.
struct CopiedFrom {
    QByteArray digest;
    std::optional<FileVersion> version;
};

// The version of the file a copy read, from its versions `before` and `after` the read, which began at `readFromNs`
// (nanoseconds since the epoch): empty when it changed while it was read or less than two seconds before.
std::optional<FileVersion> VersionRead(const std::optional<FileVersion> &before,
                                       const std::optional<FileVersion> &after, qint64 readFromNs);

class FileSteps {
public:
    virtual ~FileSteps() = default;
    virtual qint64 Size(const QString &path); // bytes; the file must exist
    virtual void Remove(const QString &path); // nothing to do when absent
    // A copy of `from` under `to`, written whole (files::WriteWholeFile): it replaces an earlier `to` only
    // when complete, and a failure (61 for a full disk, 75 otherwise, naming `to`) leaves no part of it.
    virtual void Copy(const QString &from, const QString &to);
    // The same copy, which tells what it read.
    virtual CopiedFrom DigestedCopy(const QString &from, const QString &to);
    // `content` as the file `path`, written whole in the same way.
    virtual void Write(const QString &path, const QByteArray &content);
    // A database file's committed state through the engine, while others may have it open and write
    // to it; `to` must not exist.
    virtual void CopyDatabase(const QString &from, const QString &to);
    virtual void Rename(const QString &from, const QString &to);  // replaces `to` in one step
    virtual void Compact(const QString &from, const QString &to); // compacted copy; `to` must not exist
};

// The operations in use (the real ones unless a test installed others).
FileSteps &Files();

class ScopedFileSteps {
public:
    explicit ScopedFileSteps(FileSteps &steps);
    ~ScopedFileSteps();
    ScopedFileSteps(const ScopedFileSteps &) = delete;
    ScopedFileSteps &operator=(const ScopedFileSteps &) = delete;

private:
    FileSteps *previous_;
};

// Makes a copy of `file` under the name `backup` (Copy): an earlier `backup` stays as it was until the new
// one is complete, and a failed copy is reported in the backup's name and leaves no half-written file.
void BackUpFile(const QString &file, const QString &backup);

// Removes a file and ignores any failure (for leftovers of an earlier attempt).
void RemoveQuietly(const QString &path) noexcept;

} // namespace database

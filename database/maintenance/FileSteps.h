#pragma once
// The file operations of the catalog replacement, the compaction and the repair, behind one seam so
// that a test can make any single step fail. Every operation raises AppError when it fails; the
// callers catch it, put the files back as they were and report.
//
//   database::Files().Copy(from, to);
//   ScopedFileSteps failing(myDouble);   // tests: installs a double until the scope ends
#include <QByteArray>
#include <QString>

namespace database {

class FileSteps {
public:
    virtual ~FileSteps() = default;
    virtual qint64 Size(const QString &path); // bytes; the file must exist
    virtual void Remove(const QString &path); // nothing to do when absent
    // A copy of `from` under `to`, written whole (files::WriteWholeFile): it replaces an earlier `to` only
    // when complete, and a failure (61 for a full disk, 75 otherwise, naming `to`) leaves no part of it.
    virtual void Copy(const QString &from, const QString &to);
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

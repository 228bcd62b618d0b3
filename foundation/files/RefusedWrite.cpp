/*
 * Turns a failed write into one cause, and that cause into an AppError. RefusalAt weighs the state
 * of the path first, then the errno, then what the folder and disk look like now. The two probes
 * answer beforehand whether a write could begin.
 */
#include "foundation/files/RefusedWrite.h"

#include "foundation/errors/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace files {

namespace {

// The folder's file system is mounted read-only, or this process may not write into it.
bool FolderClosedToWrites(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct statvfs system {};
    if (::statvfs(name.constData(), &system) == 0 && (system.f_flag & ST_RDONLY) != 0)
        return true;
    // Reached also when statvfs fails, so a folder that cannot be examined counts as closed unless
    // access allows writing.
    return ::access(name.constData(), W_OK) != 0;
}

} // namespace

errors::WriteRefusal RefusalAt(const QString &path, int systemError)
{
    using errors::RefusalCause;
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    if (file.isDir())
        return {RefusalCause::FolderInPlace, path};
    if (!QFileInfo(folder).isDir())
        return {RefusalCause::FolderMissing, path};
    // An errno of 0, or one not listed, falls through to the checks of the folder and disk below.
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {RefusalCause::DiskFull, path};
    case EROFS:
    case EACCES:
    case EPERM: return {RefusalCause::ReadOnly, path};
    case EISDIR: return {RefusalCause::FolderInPlace, path};
    default: break;
    }
    if (FolderClosedToWrites(folder) || (file.exists() && !file.isWritable()))
        return {RefusalCause::ReadOnly, path};
    const QStorageInfo disk(folder);
    // Under 65536 bytes free counts as full: with 40000 left, an unexplained failure is told as
    // DiskFull.
    if (disk.isValid() && disk.bytesAvailable() < 64 * 1024)
        return {RefusalCause::DiskFull, path};
    return {RefusalCause::DeviceFailed, path};
}

bool FolderTakesFiles(const QString &folder)
{
    // Only a real file proves the folder takes one; QTemporaryFile removes it again when probe
    // goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-check-XXXXXX")));
    return probe.open();
}

bool FileTakesWrites(const QString &path)
{
    if (!QFileInfo::exists(path))
        return FolderTakesFiles(QFileInfo(path).absolutePath());
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

errors::AppError RefusedWriteError(const errors::WriteRefusal &refusal, const QString &description,
                                   const QString &procedure)
{
    errors::AppError error(errors::RefusalNumber(refusal.cause), description, procedure);
    // IsWriteRefusal looks for this attached refusal, not for the number.
    error.SetRefusal(refusal);
    return error;
}

} // namespace files

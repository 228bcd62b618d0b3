#include "platform/dao/detail/FileLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dao::detail {

QString FileLock::LockPathFor(const QString &databasePath) { return databasePath + QStringLiteral("-lock"); }

FileLock::Result FileLock::Acquire(const QString &databasePath, bool exclusive)
{
    Release();
    const QString lockPath = LockPathFor(databasePath);
    const QByteArray native = QFile::encodeName(lockPath);
    // The lock file may be removed by a handle closing at the same moment: lock, then check that the
    // path still names the file that is locked, or try again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return Result::Failed;
        if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            if (err != EWOULDBLOCK)
                return Result::Failed;
            if (exclusive)
                return Result::InUse;
            return Result::HeldExclusively;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(native.constData(), &named) == 0 && held.st_ino == named.st_ino &&
            held.st_dev == named.st_dev) {
            fd_ = fd;
            path_ = lockPath;
            return Result::Acquired;
        }
        ::close(fd);
    }
    return Result::Failed;
}

void FileLock::Release()
{
    if (fd_ < 0)
        return;
    // Remove the file only when no other handle holds it: upgrade to exclusive without waiting.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
        ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

} // namespace dao::detail

/*
 * Gives bytes a file name that lasts as long as the object. On Linux they go into an in-memory
 * file reached through its descriptor; if that cannot be created, or on other systems, a temporary
 * file takes its place. Failed writes end in Refused, which throws.
 */
#include "platform/pdf/ScratchFile.h"

#include "foundation/errors/AppError.h"

#include <QDir>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace pdf {
namespace {

[[noreturn]] void Refused(bool noRoom, const QString &reason)
{
    throw errors::AppError(noRoom ? ErrorNumbers::DiskFull : ErrorNumbers::PathFileAccess,
                           QStringLiteral("A font for the document could not be written: %1.").arg(reason),
                           QStringLiteral("EndDoc"));
}

} // namespace

ScratchFile::ScratchFile(const QByteArray &bytes)
{
#ifdef Q_OS_LINUX
    descriptor_ = memfd_create("report-font", MFD_CLOEXEC);
    if (descriptor_ >= 0) {
        for (qsizetype written = 0; written < bytes.size();) {
            const ssize_t count = write(descriptor_, bytes.constData() + written, size_t(bytes.size() - written));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0) {
                // Saved before close, which may change errno; a write that takes nothing counts as
                // full storage.
                const int error = count < 0 ? errno : ENOSPC;
                // The destructor does not run when a constructor throws, so the descriptor is
                // closed here.
                close(descriptor_);
                descriptor_ = -1;
                Refused(error == ENOSPC || error == EFBIG, QString::fromLocal8Bit(std::strerror(error)));
            }
            written += count;
        }
        // The name goes through this process's own descriptor table, so it holds only while the
        // descriptor stays open.
        path_ = "/proc/self/fd/" + QByteArray::number(descriptor_);
        return;
    }
#endif
    file_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/face-XXXXXX.ttf"));
    // Flushed so that a reader opening the file by name finds all the bytes.
    if (!file_->open() || file_->write(bytes) != bytes.size() || !file_->flush())
        Refused(file_->error() == QFileDevice::ResourceError, file_->errorString());
    path_ = QFile::encodeName(file_->fileName());
}

ScratchFile::~ScratchFile()
{
#ifdef Q_OS_LINUX
    if (descriptor_ >= 0)
        close(descriptor_);
#endif
}

} // namespace pdf

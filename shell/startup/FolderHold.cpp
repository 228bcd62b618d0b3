#include "shell/startup/FolderHold.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace shell {

FolderHold::FolderHold(const QString &folder)
{
    // Opened for reading only, which a folder that takes no file allows; the lock belongs to this open folder, so a
    // second hold in the same process is refused as well, and the descriptor is not handed to started programs.
    descriptor_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        return;
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::HeldByAnother : State::Unknown;
    ::close(descriptor_);
    descriptor_ = -1;
}

FolderHold::~FolderHold()
{
    if (descriptor_ >= 0)
        ::close(descriptor_); // also lets go of the folder
}

QString FolderIdentity(const QString &folder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return {};
    return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
}

} // namespace shell

#include "platform/dao/ReplacementHold.h"

#include "platform/dao/DaoError.h"
#include "platform/dao/detail/FileLock.h"

#include <QDir>
#include <QFileInfo>

namespace dao {

ReplacementHold::ReplacementHold(const QString &path) : lock_(std::make_unique<detail::FileLock>())
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const detail::FileLock::Result held = lock_->Acquire(absolute, true);
    // A lock that cannot be made at all (a folder that cannot be written) leaves the rename to fail
    // with its own error.
    if (held == detail::FileLock::Result::InUse || held == detail::FileLock::Result::HeldExclusively)
        Raise(Err::FileInUse,
              QStringLiteral("'%1' is open in another program and cannot be replaced now; it has not been changed. "
                             "Close it there and run again.")
                  .arg(QDir::toNativeSeparators(absolute)));
}

ReplacementHold::~ReplacementHold() = default;

} // namespace dao

#include "shell/startup/SingleInstance.h"

#include <QDir>
#include <QLockFile>

QString SingleInstance::LockFileName()
{
    return QStringLiteral("quarveltonix.lock");
}

SingleInstance::SingleInstance(const QString &programFolder)
    : lock_(std::make_unique<QLockFile>(QDir(programFolder).filePath(LockFileName())))
{
    // Held for the whole run: never stale by age, only when its owner is gone.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0))
        anotherRuns_ = lock_->error() == QLockFile::LockFailedError;
}

SingleInstance::~SingleInstance() = default;

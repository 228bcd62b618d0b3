#include "foundation/files/LockHolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <sys/types.h>

#include <cerrno>
#include <csignal>

namespace files {

namespace {

bool ProcessRuns(qint64 processId) { return processId > 0 && (::kill(pid_t(processId), 0) == 0 || errno == EPERM); }

} // namespace

LockHolder LockHolderOf(const QLockFile &lock, const QString &lockFile)
{
    LockHolder holder;
    holder.lockFile = QDir::toNativeSeparators(QFileInfo(lockFile).absoluteFilePath());
    QString application;
    if (lock.getLockInfo(&holder.processId, &holder.machine, &application))
        // QLockFile has already taken over a lock of this machine whose process is gone; a name of this
        // machine with no such process is another machine of the same name (a cloned virtual machine).
        holder.onThisMachine = holder.machine == QSysInfo::machineHostName() && ProcessRuns(holder.processId);
    else
        holder = LockHolder{holder.lockFile, {}, 0, -1, false};
    const QFileInfo file(lockFile);
    if (file.exists())
        holder.ageSeconds = std::max<qint64>(0, file.lastModified().secsTo(QDateTime::currentDateTime()));
    return holder;
}

bool HolderUncheckable(const LockHolder &holder) { return !holder.onThisMachine; }

QString LockAgeText(qint64 seconds)
{
    if (seconds < 120)
        return QStringLiteral("%1 seconds").arg(seconds);
    if (seconds < 2 * 60 * 60)
        return QStringLiteral("%1 minutes").arg(seconds / 60);
    if (seconds < 2 * kLockDaySeconds)
        return QStringLiteral("%1 hours").arg(seconds / (60 * 60));
    return QStringLiteral("%1 days").arg(seconds / kLockDaySeconds);
}

QString LockHolderText(const LockHolder &holder)
{
    QString text = QStringLiteral("the lock file '%1', made ").arg(holder.lockFile);
    text += holder.machine.isEmpty() ? QStringLiteral("by an unknown computer")
                                     : QStringLiteral("by the computer '%1'").arg(holder.machine);
    if (holder.ageSeconds >= 0)
        text += QLatin1Char(' ') + LockAgeText(holder.ageSeconds) + QStringLiteral(" ago");
    return text;
}

bool LockTakeOver(QLockFile &lock) { return lock.removeStaleLockFile() && lock.tryLock(0); }

} // namespace files

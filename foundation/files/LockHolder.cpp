#include "foundation/files/LockHolder.h"

#include "foundation/state/MessageTexts.h"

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
    using state::Message;
    if (seconds < 120)
        return state::MessageText(Message::LockAgeSeconds).arg(seconds);
    if (seconds < 2 * 60 * 60)
        return state::MessageText(Message::LockAgeMinutes).arg(seconds / 60);
    if (seconds < 2 * kLockDaySeconds)
        return state::MessageText(Message::LockAgeHours).arg(seconds / (60 * 60));
    return state::MessageText(Message::LockAgeDays).arg(seconds / kLockDaySeconds);
}

QString LockHolderText(const LockHolder &holder)
{
    using state::Message;
    const QString computer = holder.machine.isEmpty() ? state::MessageText(Message::LockComputerUnknown)
                                                      : state::MessageText(Message::LockComputer).arg(holder.machine);
    QString text = state::MessageText(Message::LockHolder).arg(holder.lockFile, computer);
    if (holder.ageSeconds >= 0)
        text += QLatin1Char(' ') + LockAgeText(holder.ageSeconds);
    return text;
}

QString LockLeftBehindText(const LockHolder &holder)
{
    if (holder.ageSeconds <= kLockDaySeconds)
        return QString();
    return QLatin1Char(' ') + state::MessageText(state::Message::LockLeftBehind);
}

bool LockTakeOver(QLockFile &lock) { return lock.removeStaleLockFile() && lock.tryLock(0); }

} // namespace files

#include "foundation/files/LockHolder.h"

#include "foundation/state/MessageTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace files {

namespace {

bool ProcessRuns(qint64 processId) { return processId > 0 && (::kill(pid_t(processId), 0) == 0 || errno == EPERM); }

// The lines QLockFile writes: process number, program name, computer name, machine id, boot id; the
// last two are missing in locks of older versions.
QList<QByteArray> LockLines(const QString &lockFile)
{
    QFile file(lockFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096).split('\n');
}

// When the process started, in seconds since the epoch; -1 when this system does not say.
qint64 ProcessStartSeconds(qint64 processId)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    QFile system(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly) || !system.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the program's name, which is in brackets and may hold blanks: the start time, in
    // clock ticks after the boot, is the 20th of them.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    bool ok = false;
    const qint64 ticks = fields[19].toLongLong(&ok);
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (!ok || ticksPerSecond <= 0)
        return -1;
    for (const QByteArray &entry : system.readAll().split('\n')) {
        if (entry.startsWith("btime ")) {
            const qint64 boot = entry.mid(6).trimmed().toLongLong(&ok);
            return ok ? boot + ticks / ticksPerSecond : -1;
        }
    }
    return -1;
}

// False when no process holds the lock file's own lock: a copy that holds a QLockFile keeps that lock on
// the file for as long as it runs. True when one does, or when this file system cannot tell.
bool FileLockHeld(const QString &lockFile)
{
    const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd); // also ends the lock just taken
    return held;
}

enum class Holder { RunsHere, NumberReused, Elsewhere };

// Whether the lock names this machine by its ids where it gives them (a lock of an older version gives none).
bool ThisMachinesIds(const QList<QByteArray> &lines)
{
    return !(lines.size() > 3 && !lines[3].isEmpty() && lines[3] != QSysInfo::machineUniqueId());
}

// A lock with this machine's name whose process number runs here. That process may not be the lock's
// holder: the lock may come from another machine of the same name (a cloned virtual machine) or from
// before this machine's last start, or the copy that made it stopped and the system has given its number
// to another process since. The holder runs here only when the lock was made on this machine since its
// last start, before that process started, and the lock file is still locked.
Holder HolderOfThisName(qint64 processId, const QString &lockFile)
{
    const QList<QByteArray> lines = LockLines(lockFile);
    if (!ThisMachinesIds(lines))
        return Holder::Elsewhere;
    if (lines.size() > 4 && !lines[4].isEmpty() && lines[4] != QSysInfo::bootUniqueId())
        return Holder::Elsewhere;
    const qint64 started = ProcessStartSeconds(processId);
    const QFileInfo file(lockFile);
    // The boot time is read in whole seconds: a little room, so that a live copy is never doubted.
    constexpr qint64 kClockSlackSeconds = 2;
    if (started >= 0 && file.exists() && started > file.lastModified().toSecsSinceEpoch() + kClockSlackSeconds)
        return Holder::NumberReused;
    return FileLockHeld(lockFile) ? Holder::RunsHere : Holder::NumberReused;
}

} // namespace

LockHolder LockHolderOf(const QLockFile &lock, const QString &lockFile)
{
    LockHolder holder;
    holder.lockFile = QDir::toNativeSeparators(QFileInfo(lockFile).absoluteFilePath());
    QString application;
    if (lock.getLockInfo(&holder.processId, &holder.machine, &application)) {
        // QLockFile has already taken over a lock of this machine whose process is gone; a name of this
        // machine with no such process is another machine of the same name.
        if (holder.machine == QSysInfo::machineHostName() && ProcessRuns(holder.processId)) {
            const Holder found = HolderOfThisName(holder.processId, lockFile);
            holder.onThisMachine = found == Holder::RunsHere;
            holder.processNumberReused = found == Holder::NumberReused;
        } else if (holder.machine == QSysInfo::machineHostName() && ThisMachinesIds(LockLines(lockFile))) {
            // Its process is gone, and QLockFile still could not take it over: the folder takes no file.
            holder.stoppedHere = true;
        }
    } else {
        holder = LockHolder{holder.lockFile, {}, 0, -1, false};
    }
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

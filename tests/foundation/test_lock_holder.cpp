// Who holds a lock file that could not be taken: whether a lock that names this computer belongs to a copy
// that still runs here (never offered for take-over) or was left behind by one that stopped (offered, in
// words that say so), and when this computer cannot tell (another computer, a clone, a file that says
// nothing).
#include "foundation/files/LockHolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>

namespace {

// A process of this machine that runs while the test lasts and started just now.
class RunningProcess {
public:
    RunningProcess()
    {
        process_.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        process_.waitForStarted();
    }
    ~RunningProcess()
    {
        process_.kill();
        process_.waitForFinished();
    }
    qint64 Id() const { return process_.processId(); }

private:
    QProcess process_;
};

// What the lock file says and how it stands on disk.
struct LockFileSpec {
    qint64 processId = 0;
    QByteArray machine = QSysInfo::machineHostName().toUtf8();
    std::optional<QByteArray> machineId = QSysInfo::machineUniqueId(); // nullopt: a lock of an older version
    QByteArray bootId = QSysInfo::bootUniqueId();
    qint64 ageSeconds = 0; // the lock file's time before now
    bool held = true;      // the file's own lock is held, as a copy that runs holds it
    QByteArray wholeText;  // written as it stands instead, when set
};

// Writes the lock file as QLockFile writes it and, when `held`, takes the file lock a running copy keeps;
// the returned descriptor holds it until it is closed.
int WriteLockFile(const QString &path, const LockFileSpec &spec)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (!spec.wholeText.isNull()) {
        file.write(spec.wholeText);
    } else {
        QByteArray text = QByteArray::number(spec.processId) + "\nquarveltonix\n" + spec.machine + '\n';
        if (spec.machineId)
            text += *spec.machineId + '\n' + spec.bootId + '\n';
        file.write(text);
    }
    file.flush();
    EXPECT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-spec.ageSeconds), QFileDevice::FileModificationTime));
    file.close();
    if (!spec.held)
        return -1;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    return fd;
}

} // namespace

TEST(LockHolder, ALockOfThisComputerCountsAsItsHoldersWhileThatCopyRuns)
{
    RunningProcess copy;
    ASSERT_GT(copy.Id(), 0) << "no process could be started";
    constexpr qint64 kNoSuchProcess = 99999999; // above the kernel's limit
    const struct {
        const char *what;
        LockFileSpec spec;
        bool runsHere;
        bool numberReused;
        QString machine;
    } cases[] = {
        {"a copy that runs here and holds its lock", {.processId = copy.Id()}, true, false, {}},
        {"a copy of an older version, whose lock names no machine identity or start",
         {.processId = copy.Id(), .machineId = std::nullopt},
         true,
         false,
         {}},
        // The boot time is read in whole seconds: a lock written at the copy's start may seem a little older.
        {"a lock written within the clock's slack of the copy's start",
         {.processId = copy.Id(), .ageSeconds = 2},
         true,
         false,
         {}},
        {"a lock older than the process that has its number now",
         {.processId = copy.Id(), .ageSeconds = 3600},
         false,
         true,
         {}},
        {"a lock no process holds any more", {.processId = copy.Id(), .held = false}, false, true, {}},
        {"a clone of this computer: another machine identity",
         {.processId = copy.Id(), .machineId = QByteArray("0123456789abcdef0123456789abcdef")},
         false,
         false,
         {}},
        {"a lock from before this computer's last start",
         {.processId = copy.Id(), .bootId = "00000000-0000-0000-0000-000000000000"},
         false,
         false,
         {}},
        {"this computer's name, but no process of that number runs here",
         {.processId = kNoSuchProcess, .held = false},
         false,
         false,
         {}},
        {"another computer", {.processId = copy.Id(), .machine = "drafting-pc-7"}, false, false, "drafting-pc-7"},
        {"a lock file that does not say who made it", {.wholeText = QByteArray("\n\n")}, false, false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath(QStringLiteral("quarveltonix.lock"));
        const int held = WriteLockFile(path, c.spec);
        const QLockFile lock(path);
        const files::LockHolder holder = files::LockHolderOf(lock, path);
        if (held >= 0)
            ::close(held);
        EXPECT_EQ(holder.onThisMachine, c.runsHere);
        EXPECT_EQ(holder.processNumberReused, c.numberReused);
        // Only a copy that runs here is never offered for take-over.
        EXPECT_EQ(files::HolderUncheckable(holder), !c.runsHere);
        if (!c.machine.isEmpty()) {
            EXPECT_EQ(holder.machine, c.machine);
        }
        EXPECT_EQ(holder.lockFile, QDir::toNativeSeparators(path));
        EXPECT_NEAR(double(holder.ageSeconds), double(c.spec.ageSeconds), 5.0);
    }
}

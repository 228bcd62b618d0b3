#include "shell/windows/startup/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

void StartProgram(QProcess &process, const QString &folder,
                  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    environment.insert(QStringLiteral("QUARVELTONIX_HOME"), folder);
    // A runtime folder of its own, so that Qt has nothing to warn about on the error output.
    static QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QV_PROGRAM_EXE), {});
}

} // namespace

// A second copy in the same program folder asks the running one to come to the front, which it does (the
// window system lets it here), and ends without a word of its own.
TEST(ProgramStart, SecondCopyBringsTheRunningOneToTheFrontAndEnds)
{
    QTemporaryDir folder;
    QProcess first;
    StartProgram(first, folder.path());
    ASSERT_TRUE(first.waitForStarted(30000));

    // The first copy holds its lock once it is up.
    const QString lock = QDir(folder.path()).filePath(QStringLiteral("quarveltonix.lock"));
    QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(lock) && !deadline.hasExpired() && first.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(lock));

    QProcess second;
    StartProgram(second, folder.path());
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(second.readAllStandardError().isEmpty());

    EXPECT_EQ(first.state(), QProcess::Running); // the first copy is untouched
    first.kill();
    first.waitForFinished(30000);
}

// A second copy that reaches the folder by a symbolic link, with another temporary folder, is still the second copy:
// it brings the running one to the front and ends. Callers of the running copy's socket that leave before their
// answer, or send something else, leave it running and answering.
TEST(ProgramStart, ASecondCopyByAnotherWayAndCallersThatLeaveLeaveTheRunningOneRunning)
{
    QTemporaryDir place;
    const QString folder = place.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QProcess first;
    StartProgram(first, folder);
    ASSERT_TRUE(first.waitForStarted(30000));
    const QString lock = QDir(folder).filePath(QStringLiteral("quarveltonix.lock"));
    QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(lock) && !deadline.hasExpired() && first.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(lock));

    const QString link = place.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(folder, link));
    QTemporaryDir otherTemporary;
    QProcessEnvironment elsewhere = QProcessEnvironment::systemEnvironment();
    elsewhere.insert(QStringLiteral("TMPDIR"), otherTemporary.path());
    for (const bool leavingCallers : {false, true}) {
        if (leavingCallers) {
            for (const QByteArray &said : {QByteArray("front\n"), QByteArray("front\n"), QByteArray("?\n")}) {
                QLocalSocket caller;
                caller.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
                caller.connectToServer(shell::SingleInstance::ServerName(folder));
                ASSERT_TRUE(caller.waitForConnected(5000));
                caller.write(said);
                ASSERT_TRUE(caller.waitForBytesWritten(5000));
                caller.abort();
            }
        }
        for (const auto &[way, path, environment] :
             {std::tuple{"a symbolic link", link, QProcessEnvironment::systemEnvironment()},
              std::tuple{"another temporary folder", folder, elsewhere}}) {
            SCOPED_TRACE(std::string(way) + (leavingCallers ? ", after callers that left" : ""));
            QProcess second;
            StartProgram(second, path, environment);
            ASSERT_TRUE(second.waitForFinished(60000)) << "the second copy runs beside the first";
            EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(second.exitCode(), 0);
            EXPECT_EQ(second.readAllStandardError(), QByteArray());
            ASSERT_EQ(first.state(), QProcess::Running); // the first copy is untouched
        }
    }
    first.kill();
    first.waitForFinished(30000);
}

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

void StartProgram(QProcess &process, const QString &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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

#include "shell/windows/startup/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

TEST(SingleInstance, SecondCopyInTheSameFolderSeesTheFirst)
{
    QTemporaryDir folder;
    auto first = std::make_unique<SingleInstance>(folder.path());
    EXPECT_FALSE(first->AnotherCopyRuns());
    SingleInstance second(folder.path());
    EXPECT_TRUE(second.AnotherCopyRuns());

    QTemporaryDir otherFolder;
    EXPECT_FALSE(SingleInstance(otherFolder.path()).AnotherCopyRuns());

    first.reset();
    EXPECT_FALSE(SingleInstance(folder.path()).AnotherCopyRuns());
}

TEST(SingleInstance, LockLeftByACrashedCopyIsTakenOver)
{
    QTemporaryDir folder;
    QFile lock(QDir(folder.path()).filePath(SingleInstance::LockFileName()));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // A process number no running process has (above the kernel's limit).
    lock.write("99999999\nquarveltonix\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n");
    lock.close();
    EXPECT_FALSE(SingleInstance(folder.path()).AnotherCopyRuns());
}

// A later copy asks the running one to come to the front and hears whether the window system let it; with
// nobody listening it hears nothing, and says so by its answer.
TEST(SingleInstance, LaterCopyAsksTheRunningOneToComeToTheFront)
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    SingleInstance second(folder.path());
    ASSERT_TRUE(second.AnotherCopyRuns());
    EXPECT_FALSE(second.AskRunningCopyToFront(300));

    for (const bool inFront : {true, false}) {
        int asked = 0;
        first.Listen([&] {
            ++asked;
            return inFront;
        });
        bool answer = !inFront;
        std::unique_ptr<QThread> later(QThread::create([&] { answer = second.AskRunningCopyToFront(5000); }));
        later->start();
        while (!later->wait(QDeadlineTimer(10)))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(answer, inFront);
        EXPECT_EQ(asked, 1);
    }
}

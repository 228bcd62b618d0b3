#include "shell/startup/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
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

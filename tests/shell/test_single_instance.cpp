#include "platform/windows/ui/TestDialogs.h"
#include "shell/windows/startup/SingleInstance.h"
#include "fixtures/ReadOnlyFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <memory>

TEST(SingleInstance, SecondCopyInTheSameFolderSeesTheFirst)
{
    QTemporaryDir folder;
    auto first = std::make_unique<shell::SingleInstance>(folder.path());
    EXPECT_FALSE(first->AnotherCopyRuns());
    EXPECT_FALSE(first->LockWasLeftBehind());
    shell::SingleInstance second(folder.path());
    EXPECT_TRUE(second.AnotherCopyRuns());

    QTemporaryDir otherFolder;
    EXPECT_FALSE(shell::SingleInstance(otherFolder.path()).AnotherCopyRuns());

    first.reset();
    EXPECT_FALSE(shell::SingleInstance(folder.path()).AnotherCopyRuns());
}

TEST(SingleInstance, LockLeftByACrashedCopyIsTakenOver)
{
    QTemporaryDir folder;
    QFile lock(QDir(folder.path()).filePath(shell::SingleInstance::LockFileName()));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // A process number no running process has (above the kernel's limit).
    lock.write("99999999\nquarveltonix\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n");
    lock.close();
    const shell::SingleInstance instance(folder.path());
    EXPECT_FALSE(instance.AnotherCopyRuns());
    EXPECT_TRUE(instance.LockWasLeftBehind()) << "the databases are then checked through";
}

// The same in a program folder where nothing can be written (a read-only share): the lock cannot be taken over
// there, and no copy holds it. The copy starts (the start tells the folder read-only), asking nothing and never
// taking the lock for another computer's.
TEST(SingleInstance, ALockACrashedCopyLeftInAFolderThatTakesNoFileLetsTheCopyStart)
{
    QTemporaryDir folder;
    QFile lock(QDir(folder.path()).filePath(shell::SingleInstance::LockFileName()));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("99999999\nquarveltonix\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n" +
               QSysInfo::machineUniqueId() + "\n");
    lock.close();
    const auto outcome = fixtures::OnReadOnlyFolder(folder.path(), [&] {
        std::string wrong;
        ui::ScriptedDialogs boxes; // a question would be a box nobody answers
        shell::SingleInstance instance(folder.path());
        if (instance.AnotherCopyRuns())
            wrong += "taken for a running copy; ";
        if (instance.TakeOverAfterQuestion() || !boxes.Shown().empty())
            wrong += "asked to take it over; ";
        if (!instance.LockWasLeftBehind())
            wrong += "not known as left behind; ";
        return wrong;
    });
    if (!outcome)
        GTEST_SKIP() << "no read-only folder can be made here";
    EXPECT_EQ(*outcome, "");
}

// A later copy asks the running one to come to the front and hears whether the window system let it; with
// nobody listening it hears nothing, and says so by its answer.
TEST(SingleInstance, LaterCopyAsksTheRunningOneToComeToTheFront)
{
    QTemporaryDir folder;
    shell::SingleInstance first(folder.path());
    shell::SingleInstance second(folder.path());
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

namespace {

// A lock file as a copy on `machine` writes it, `ageSeconds` old.
void WriteLock(const QString &folder, const QByteArray &machine, qint64 ageSeconds)
{
    QFile lock(QDir(folder).filePath(shell::SingleInstance::LockFileName()));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("4242\nquarveltonix\n" + machine + "\n");
    ASSERT_TRUE(lock.flush());
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

} // namespace

// A lock written on another computer cannot be checked from here: the question names the lock file, the
// computer and the lock's age; Yes takes the lock over, No leaves it.
TEST(SingleInstance, ALockFromAnotherComputerIsTakenOverWhenTheUserAgrees)
{
    const struct {
        qint64 age;
        ui::Answer answer;
        const char *ageText;
        bool oldNoted;
    } cases[] = {
        {2 * 24 * 3600, ui::Answer::Yes, "2 days", true},
        {5 * 60, ui::Answer::No, "5 minutes", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ageText);
        QTemporaryDir folder;
        WriteLock(folder.path(), "drafting-pc-7", c.age);
        shell::SingleInstance instance(folder.path());
        ASSERT_TRUE(instance.AnotherCopyRuns());
        EXPECT_EQ(instance.Holder().machine, QStringLiteral("drafting-pc-7"));

        ui::TestDialogs dialogs;
        dialogs.QueueAnswer(c.answer);
        EXPECT_EQ(instance.TakeOverAfterQuestion(), c.answer == ui::Answer::Yes);
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        const QString question = dialogs.Shown()[0].text;
        for (const QString &named :
             {QDir::toNativeSeparators(QDir(folder.path()).filePath(shell::SingleInstance::LockFileName())),
              QStringLiteral("'drafting-pc-7'"), QString::fromLatin1(c.ageText)})
            EXPECT_TRUE(question.contains(named)) << question.toStdString();
        EXPECT_EQ(question.contains(QStringLiteral("more than a day old")), c.oldNoted) << question.toStdString();

        EXPECT_EQ(instance.AnotherCopyRuns(), c.answer != ui::Answer::Yes);
        QFile lock(QDir(folder.path()).filePath(shell::SingleInstance::LockFileName()));
        ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
        const QByteArray content = lock.readAll();
        EXPECT_EQ(content.contains("drafting-pc-7"), c.answer != ui::Answer::Yes) << content.toStdString();
    }
}

// A copy of this machine that still runs is not offered for take-over; the message for the later copy
// names the lock file.
TEST(SingleInstance, ARunningCopyOfThisMachineIsNeverTakenOver)
{
    QTemporaryDir folder;
    shell::SingleInstance first(folder.path());
    shell::SingleInstance second(folder.path());
    ASSERT_TRUE(second.AnotherCopyRuns());
    ui::TestDialogs dialogs; // no answer queued: no question may come
    EXPECT_FALSE(second.TakeOverAfterQuestion());
    EXPECT_TRUE(second.AnotherCopyRuns());
    EXPECT_TRUE(second.AlreadyRunningText().contains(
        QDir::toNativeSeparators(QDir(folder.path()).filePath(shell::SingleInstance::LockFileName()))))
        << second.AlreadyRunningText().toStdString();
}

// A lock of a machine with this machine's name but another identity (a cloned virtual machine) whose
// process does not run here: QLockFile does not take it over, so the user is asked.
TEST(SingleInstance, ALockOfACloneOfThisMachineIsOfferedForTakeOver)
{
    QTemporaryDir folder;
    QFile lock(QDir(folder.path()).filePath(shell::SingleInstance::LockFileName()));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("99999999\nquarveltonix\n" + QSysInfo::machineHostName().toLocal8Bit() +
               "\n0123456789abcdef0123456789abcdef\n00000000-0000-0000-0000-000000000000\n");
    lock.close();
    shell::SingleInstance instance(folder.path());
    ASSERT_TRUE(instance.AnotherCopyRuns());
    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(instance.TakeOverAfterQuestion());
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_FALSE(instance.AnotherCopyRuns());
}

// A lock of this machine whose process number runs here, but in a process that started after the lock was
// written: the copy that made it stopped, and the system gave its number to another process. QLockFile takes
// it for a live copy; the user is offered the take-over, in words that say so.
TEST(SingleInstance, ALockWhoseProcessNumberWasGivenAgainIsOfferedForTakeOver)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(shell::SingleInstance::LockFileName());
    {
        // This test's own process, named as QLockFile names a process, an hour younger than the lock.
        QFile lock(path);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                   QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n' +
                   QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                   QSysInfo::bootUniqueId() + '\n');
        ASSERT_TRUE(lock.flush());
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    shell::SingleInstance instance(folder.path());
    ASSERT_TRUE(instance.AnotherCopyRuns());
    EXPECT_FALSE(instance.Holder().onThisMachine);
    EXPECT_TRUE(instance.Holder().processNumberReused);

    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(instance.TakeOverAfterQuestion());
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const QString question = dialogs.Shown()[0].text;
    for (const QString &named :
         {QStringLiteral("stopped on this computer without removing its lock"), QDir::toNativeSeparators(path),
          QStringLiteral("belongs to another process now"), QStringLiteral("60 minutes ago")})
        EXPECT_TRUE(question.contains(named)) << question.toStdString();
    EXPECT_FALSE(instance.AnotherCopyRuns());
    EXPECT_TRUE(instance.LockWasLeftBehind());
}

// A copy started while its program folder took no file could not make the folder's lock; one started after the
// folder was made writable must still find it, and so must every copy after that.
TEST(SingleInstance, ACopyStartedInAReadOnlyFolderIsFoundAfterTheFolderWasMadeWritable)
{
    QTemporaryDir folder;
    const QByteArray where = QFile::encodeName(folder.path());
    const auto outcome = fixtures::OnReadOnlyFolder(folder.path(), [&] {
        std::string wrong;
        shell::SingleInstance first(folder.path());
        if (first.AnotherCopyRuns())
            wrong += "the first copy found another; ";
        if (::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_BIND, nullptr) != 0)
            return std::string("the folder could not be made writable again");
        shell::SingleInstance second(folder.path());
        if (!second.AnotherCopyRuns())
            wrong += "the second copy started beside the first; ";
        if (!second.Holder().onThisMachine)
            wrong += "the first copy was not named as running here; ";
        shell::SingleInstance third(folder.path());
        if (!third.AnotherCopyRuns())
            wrong += "the third copy started beside the first; ";
        return wrong;
    });
    if (!outcome)
        GTEST_SKIP() << "no read-only folder can be made here";
    EXPECT_EQ(*outcome, "");
    // Once the first copy has ended, the next one starts.
    EXPECT_FALSE(shell::SingleInstance(folder.path()).AnotherCopyRuns());
}

// A lock of this machine a copy that stopped left beside the local socket does not keep the next copy out.
TEST(SingleInstance, AMachineLockACrashedCopyLeftIsTakenOver)
{
    QTemporaryDir folder;
    QFile lock(shell::SingleInstance::MachineLockPath(folder.path()));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("99999999\nquarveltonix\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n");
    lock.close();
    const shell::SingleInstance instance(folder.path());
    EXPECT_FALSE(instance.AnotherCopyRuns());
    EXPECT_TRUE(shell::SingleInstance(folder.path()).AnotherCopyRuns());
}

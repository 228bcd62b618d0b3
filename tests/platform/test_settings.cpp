#include "foundation/errors/AppError.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/ReadOnlyFolder.h"
#include "fixtures/SmallDisk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace settings;

class SettingsStore : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ScopedSettingsFolder scoped{folder.path()};
};

TEST_F(SettingsStore, LivesUnderTheApplicationTitleInTheChosenFolder)
{
    SaveSetting(QStringLiteral("Settings"), QStringLiteral("Tooltips"), QStringLiteral("On"));
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("QUARVELTONIX"));
    EXPECT_TRUE(StoreFile().startsWith(folder.path()));
    EXPECT_TRUE(StoreFile().contains(QStringLiteral("QUARVELTONIX")));
    EXPECT_TRUE(QFileInfo::exists(StoreFile()));
}

TEST_F(SettingsStore, SavedTextsComeBackExactly)
{
    const struct {
        const char *section;
        const char *key;
        QString value;
    } cases[] = {
        {"Default Units 440", "Torque", QStringLiteral("N-m       ")},       // blanks kept
        {"File Names", "Export", QStringLiteral("/home/u/a b/axis.txt")},    // a path
        {"User Info", "Company", QStringLiteral("Müller & Söhne, \"Ost\"")}, // quotes, commas, accents
        {"Config", "Key/With\\Slashes", QStringLiteral("1")},                // not taken for sub-groups
        {"Defaults", "Empty", QString()},
    };
    for (const auto &c : cases)
        SaveSetting(QString::fromUtf8(c.section), QString::fromUtf8(c.key), c.value);
    for (const auto &c : cases)
        EXPECT_EQ(GetSetting(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("unset")), c.value)
            << c.section << "/" << c.key;
}

TEST_F(SettingsStore, MissingKeyGivesTheDefault)
{
    EXPECT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("Nothing"), QStringLiteral("dflt")),
              QStringLiteral("dflt"));
    EXPECT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("Nothing")), QString());
}

TEST_F(SettingsStore, DeleteRemovesOneKeyOrAWholeSection)
{
    SaveSetting(QStringLiteral("Search Criteria"), QStringLiteral("A"), QStringLiteral("1"));
    SaveSetting(QStringLiteral("Search Criteria"), QStringLiteral("B"), QStringLiteral("2"));
    SaveSetting(QStringLiteral("Config"), QStringLiteral("A"), QStringLiteral("3"));

    DeleteSetting(QStringLiteral("Search Criteria"), QStringLiteral("A"));
    EXPECT_EQ(GetSetting(QStringLiteral("Search Criteria"), QStringLiteral("A"), QStringLiteral("gone")),
              QStringLiteral("gone"));
    EXPECT_EQ(GetSetting(QStringLiteral("Search Criteria"), QStringLiteral("B")), QStringLiteral("2"));

    DeleteSetting(QStringLiteral("Search Criteria"));
    EXPECT_EQ(GetSetting(QStringLiteral("Search Criteria"), QStringLiteral("B"), QStringLiteral("gone")),
              QStringLiteral("gone"));
    EXPECT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("A")), QStringLiteral("3"));
}

// A settings folder that cannot be made (a plain file stands where it belongs) or that cannot be written (a
// read-only medium): the first change says once that the settings cannot be kept and why; every change of the
// run, that one too, is used until the end over the settings the file held, and the file stays as it was.
TEST(SettingsStoreFailure, AFolderThatCannotBeWrittenIsToldOnceAndTheChangesLastTheRun)
{
    const auto changesLastTheRun = [](const QByteArray &earlier) -> std::string {
        ui::ScriptedDialogs dialogs;
        dialogs.QueueAnswer(ui::Answer::OK);
        try {
            SaveSetting("Config", "Margin", "15");
            Batch batch;
            batch.Save("Config", "Setup", "2");
            batch.Delete("Settings");
            batch.Commit("Test");
        } catch (const errors::AppError &error) {
            return "raised: " + error.Description().toStdString();
        }
        if (GetSetting("Config", "Margin") != "15" || GetSetting("Config", "Setup") != "2" ||
            GetSetting("Settings", "Tooltips", "gone") != "gone")
            return "the changes are not read back";
        if (!earlier.isEmpty() && GetSetting("Default Units 440", "Torque") != "N-m")
            return "the earlier settings are not read";
        if (dialogs.Shown().size() != 1 || !dialogs.Failures().isEmpty())
            return "told " + std::to_string(dialogs.Shown().size()) + " times";
        const QString told = dialogs.Shown()[0].text;
        if (!told.contains(QDir::toNativeSeparators(StoreFile())) || !told.contains("folder cannot be written"))
            return "told: " + told.toStdString();
        QFile file(StoreFile());
        if ((file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()) != earlier)
            return "the file changed";
        return std::string();
    };

    {
        QTemporaryDir folder;
        QFile blocker(folder.filePath(QStringLiteral("blocked")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ScopedSettingsFolder scoped(blocker.fileName());
        EXPECT_EQ(changesLastTheRun(QByteArray()), "");
    }

    QTemporaryDir folder;
    ScopedSettingsFolder scoped(folder.path());
    SaveSetting("Default Units 440", "Torque", "N-m");
    SaveSetting("Settings", "Tooltips", "On");
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray earlier = file.readAll();
    const auto outcome = fixtures::OnReadOnlyFolder(QFileInfo(StoreFile()).absolutePath(),
                                                    [&] { return changesLastTheRun(earlier); });
    if (!outcome) {
        GTEST_SKIP() << "no read-only folder can be made here";
    }
    EXPECT_EQ(*outcome, "");
}

// A settings folder where nothing can be written (here the lock file cannot be made, as in a read-only
// folder): a change that changes nothing is no fault and writes nothing. It took the lock first, and every
// start reported the folder.
TEST_F(SettingsStore, AStoreThatCannotBeWrittenIsNoFaultWhileNothingChanges)
{
    SaveSetting(QStringLiteral("Config"), QStringLiteral("Setup"), QStringLiteral("1"));
    ASSERT_TRUE(QDir().mkpath(StoreFile() + QStringLiteral(".lock/held")));
    const QDateTime written = QFileInfo(StoreFile()).lastModified();

    const struct {
        const char *what;
        std::function<void()> change;
    } cases[] = {
        {"the same value again", [] { SaveSetting("Config", "Setup", "1"); }},
        {"a key that is not there removed", [] { DeleteSetting("Config", "Margin"); }},
        {"a batch of values as they are",
         [] {
             Batch batch;
             batch.Save("Config", "Setup", "1");
             batch.Delete("Nothing", "Here");
             batch.Commit("Test");
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.change();
        } catch (const errors::AppError &error) {
            ADD_FAILURE() << error.Description().toStdString();
        }
        EXPECT_EQ(QFileInfo(StoreFile()).lastModified(), written);
        EXPECT_EQ(GetSetting("Config", "Setup"), "1");
    }
}

// A folder under the settings file's name: nothing can be kept until it is moved. The first change says so
// once, naming the file and what is in its place (there is no earlier file); every change of the run, that
// one too, is used until the end, and none is told again. Another store starts afresh.
TEST_F(SettingsStore, AFolderInPlaceOfTheFileIsToldOnceAndTheChangesLastTheRun)
{
    ASSERT_TRUE(QDir().mkpath(StoreFile()));
    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::OK);
    const struct {
        const char *what;
        std::function<void()> change;
        QString setup; // "Config/Setup" afterwards
    } cases[] = {
        {"a value saved", [] { SaveSetting("Config", "Setup", "1"); }, "1"},
        {"a batch of values",
         [] {
             Batch batch;
             batch.Save("Config", "Setup", "2");
             batch.Save("Config", "Margin", "15");
             batch.Commit("Test");
         },
         "2"},
        {"a value removed", [] { DeleteSetting("Config", "Setup"); }, "unset"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.change();
        } catch (const errors::AppError &error) {
            ADD_FAILURE() << error.Description().toStdString();
        }
        EXPECT_EQ(GetSetting("Config", "Setup", "unset"), c.setup);
    }
    EXPECT_EQ(GetSetting("Config", "Margin"), "15");
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const QString told = dialogs.Shown()[0].text;
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(StoreFile()))) << told.toStdString();
    EXPECT_TRUE(told.contains("folder")) << told.toStdString();
    EXPECT_FALSE(told.contains("earlier")) << told.toStdString();
    EXPECT_TRUE(QFileInfo(StoreFile()).isDir());

    QTemporaryDir other;
    ScopedSettingsFolder elsewhere(other.path());
    EXPECT_EQ(GetSetting("Config", "Margin", "unset"), "unset");
}

// A disk that fills up while the settings are written: the earlier file stays byte for byte (units,
// margins and the set-up marker with it), no scratch copy is left, and the change is read as the store's
// for the run. The user is told once, naming the file and the full disk; with room again, the next change
// writes every change of the run.
TEST_F(SettingsStore, AFullDiskKeepsTheEarlierFileAndTheChangeForTheRun)
{
    for (const char *unit : {"Torque", "Inertia", "Length", "Speed", "Force", "Mass"})
        SaveSetting(QStringLiteral("Default Units 440"), QString::fromLatin1(unit), QStringLiteral("lb-in"));
    SaveSetting(QStringLiteral("Config"), QStringLiteral("SetupDone"), QStringLiteral("True"));
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    const QByteArray earlier = bytes(StoreFile());
    const QStringList files = QDir(QFileInfo(StoreFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::OK);

    const struct {
        const char *what;
        rlim_t room;
        std::function<void()> change;
        const char *section; // what the change is read back as
        const char *key;
        QString expected; // "gone" where it removed the key
    } cases[] = {
        {"a new key, room for the earlier file only", rlim_t(earlier.size()),
         [] { SaveSetting(QStringLiteral("Config"), QStringLiteral("Margin"), QString(200, QLatin1Char('9'))); },
         "Config", "Margin", QString(200, QLatin1Char('9'))},
        {"a longer value, room for the earlier file only", rlim_t(earlier.size()),
         [] {
             SaveSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque"), QString(200, QLatin1Char('x')));
         },
         "Default Units 440", "Torque", QString(200, QLatin1Char('x'))},
        {"a new key, one small block free", 64,
         [] { SaveSetting(QStringLiteral("Config"), QStringLiteral("Margin"), QStringLiteral("20")); }, "Config",
         "Margin", QStringLiteral("20")},
        {"a removed key, one small block free", 64,
         [] { DeleteSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque")); }, "Default Units 440",
         "Torque", QStringLiteral("gone")},
        {"a removed section, one small block free", 64, [] { DeleteSetting(QStringLiteral("Default Units 440")); },
         "Default Units 440", "Mass", QStringLiteral("gone")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            fixtures::DiskLimit full(c.room);
            c.change();
        } catch (const errors::AppError &error) {
            ADD_FAILURE() << error.Description().toStdString();
        }
        EXPECT_EQ(bytes(StoreFile()), earlier);
        EXPECT_EQ(GetSetting(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QStringLiteral("gone")),
                  c.expected);
        EXPECT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("SetupDone")), QStringLiteral("True"));
        EXPECT_EQ(QDir(QFileInfo(StoreFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden), files);
    }
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const QString told = dialogs.Shown()[0].text;
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(StoreFile()))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("the disk is full"))) << told.toStdString();

    // With room again, the next change is saved, and every change of the run with it.
    SaveSetting(QStringLiteral("Config"), QStringLiteral("Setup"), QStringLiteral("1"));
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    QSettings file(StoreFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("Config/Setup")).toString(), QStringLiteral("1"));
    EXPECT_EQ(file.value(QStringLiteral("Config/Margin")).toString(), QStringLiteral("20"));
    EXPECT_EQ(file.value(QStringLiteral("Config/SetupDone")).toString(), QStringLiteral("True"));
    EXPECT_TRUE(file.childGroups().contains(QStringLiteral("Config")));
    EXPECT_FALSE(file.childGroups().contains(QStringLiteral("Default Units 440")));
}

// Each cause that keeps the file from a change (a full disk, another program's lock) is told once, however
// many changes meet it; the changes are read back meanwhile, and the first change that can be written
// writes them all.
TEST_F(SettingsStore, EachCauseIsToldOnceAndTheChangesReachTheFileLater)
{
    SaveSetting(QStringLiteral("Config"), QStringLiteral("Setup"), QStringLiteral("1"));
    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::OK);
    dialogs.QueueAnswer(ui::Answer::OK);
    const auto full = [](const char *key, const char *value) {
        fixtures::DiskLimit limit(16);
        SaveSetting(QStringLiteral("Search Criteria"), QString::fromLatin1(key), QString::fromLatin1(value));
    };
    const auto locked = [](const char *key, const char *value) {
        QLockFile other(StoreFile() + QStringLiteral(".lock"));
        ASSERT_TRUE(other.tryLock(0));
        settings::ScopedLockWait noWait(0); // the lock stays held: waiting for it only costs time
        SaveSetting(QStringLiteral("Search Criteria"), QString::fromLatin1(key), QString::fromLatin1(value));
    };
    const struct {
        const char *what;
        std::function<void()> change;
        size_t told; // messages so far
    } steps[] = {
        {"the disk is full", [&] { full("A", "1"); }, 1},
        {"the disk is still full", [&] { full("B", "2"); }, 1},
        {"another program holds the lock", [&] { locked("C", "3"); }, 2},
        {"the disk is full again", [&] { full("A", "4"); }, 2},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_NO_THROW(step.change());
        EXPECT_EQ(dialogs.Shown().size(), step.told);
        EXPECT_EQ(QSettings(StoreFile(), QSettings::IniFormat).childGroups(), QStringList{QStringLiteral("Config")});
    }
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    EXPECT_TRUE(dialogs.Shown()[0].text.contains(QStringLiteral("the disk is full")));
    EXPECT_TRUE(dialogs.Shown()[1].text.contains(QStringLiteral("another program is writing it")));
    for (const ui::ShownBox &box : dialogs.Shown())
        EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(StoreFile()))) << box.text.toStdString();
    EXPECT_EQ(GetSetting(QStringLiteral("Search Criteria"), QStringLiteral("A")), QStringLiteral("4"));

    DeleteSetting(QStringLiteral("Search Criteria"), QStringLiteral("B"));
    QSettings file(StoreFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("Search Criteria/A")).toString(), QStringLiteral("4"));
    EXPECT_FALSE(file.contains(QStringLiteral("Search Criteria/B")));
    EXPECT_EQ(file.value(QStringLiteral("Search Criteria/C")).toString(), QStringLiteral("3"));
    EXPECT_EQ(file.value(QStringLiteral("Config/Setup")).toString(), QStringLiteral("1"));
}

// A value changed twice in quick succession to one of the same length reads back as the last one, also when
// a file of another length stood between the two and was never read (a key deleted and saved again).
TEST_F(SettingsStore, ARapidChangeOfTheSameLengthIsReadBack)
{
    for (int i = 0; i < 50; ++i) {
        const QString value = QString::number(i % 10);
        SaveSetting(QStringLiteral("Config"), QStringLiteral("Digit"), value);
        ASSERT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("Digit")), value) << i;
    }
    for (int i = 0; i < 50; ++i) {
        const QString value = QString::number(i % 10);
        DeleteSetting(QStringLiteral("Config"), QStringLiteral("Digit"));
        SaveSetting(QStringLiteral("Config"), QStringLiteral("Digit"), value);
        ASSERT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("Digit")), value) << i;
    }
}

// The same on a small file system of its own that is full but for one block, where writes fail as on a
// real full disk: told once, the changes read back, the earlier file kept; once there is room, the next
// change writes them all.
TEST(SettingsOnAFullDisk, TheEarlierFileStaysAndTheChangesAreWrittenOnceThereIsRoom)
{
    QTemporaryDir folder;
    const auto outcome = fixtures::OnSmallDisk(folder.path(), 256 * 1024, [&]() -> std::string {
        ScopedSettingsFolder scoped(folder.path());
        for (const char *unit : {"Torque", "Inertia", "Length", "Speed", "Force", "Mass"})
            SaveSetting(QStringLiteral("Default Units 440"), QString::fromLatin1(unit), QStringLiteral("lb-in"));
        const auto bytes = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
        };
        const QByteArray earlier = bytes(StoreFile());
        if (!fixtures::FillSmallDisk(folder.path(), 4096))
            return "the disk could not be filled";
        ui::ScriptedDialogs dialogs;
        dialogs.QueueAnswer(ui::Answer::OK);
        const QString margin(6000, QLatin1Char('9'));
        try {
            SaveSetting(QStringLiteral("Config"), QStringLiteral("Margin"), margin);
            SaveSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque"), QString(6000, QLatin1Char('N')));
        } catch (const errors::AppError &error) {
            return "raised: " + error.Description().toStdString();
        }
        if (dialogs.Shown().size() != 1 || !dialogs.Failures().isEmpty())
            return "told " + std::to_string(dialogs.Shown().size()) + " times";
        const QString told = dialogs.Shown()[0].text;
        if (!told.contains(QDir::toNativeSeparators(StoreFile())) || !told.contains("the disk is full"))
            return "told: " + told.toStdString();
        if (bytes(StoreFile()) != earlier)
            return "the earlier file changed: " + bytes(StoreFile()).left(80).toStdString();
        if (GetSetting("Config", "Margin") != margin || GetSetting("Default Units 440", "Inertia") != "lb-in")
            return "the changes are not read back";
        if (!QFile::remove(folder.path() + QStringLiteral("/filler")))
            return "no room could be made";
        SaveSetting(QStringLiteral("Config"), QStringLiteral("Setup"), QStringLiteral("1"));
        QSettings file(StoreFile(), QSettings::IniFormat);
        if (file.value("Config/Margin").toString() != margin ||
            file.value("Default Units 440/Torque").toString() != QString(6000, QLatin1Char('N')) ||
            file.value("Config/Setup").toString() != "1")
            return "the changes of the run are not in the file";
        return dialogs.Shown().size() == 1 ? std::string() : "told again";
    });
    if (!outcome) {
        GTEST_SKIP() << "no small file system can be made here";
    }
    EXPECT_EQ(*outcome, "");
}

// A settings file that cannot be read whole: the first change says that it is damaged, names it and where
// it was set aside (byte for byte), and goes on with a fresh file of what could be read; the change is
// stored, and the next change (the next start) meets a sound file and says nothing.
TEST(DamagedSettingsFile, IsSetAsideAndToldOnceAndTheChangeIsStored)
{
    QByteArray garbage;
    for (int i = 0; i < 3000; ++i)
        garbage += char((i * 37 + 11) % 251 + 1);
    const QByteArray sound = "[Config]\nSetup=1\n\n[Default%20Units%20440]\nTorque=\"N-m       \"\n";
    const struct {
        const char *what;
        QByteArray content;
        bool setupReadable; // the marker of the first-time set-up is still read from it
    } cases[] = {
        {"a line without '='", sound + "this line has no equals sign\n", true},
        {"an unterminated section header", "[Config]\nSetup=1\n[Default Units 440\nTorque=N-m\n", true},
        {"3 KB of garbage after the entries", sound + garbage, true},
        {"5,000 zero bytes", QByteArray(5000, '\0'), false},
        // A file that parses, but whose entries do not read back as they were read.
        {"a value with a comma and a zero byte", sound + QByteArray("x=a,\0\n", sizeof("x=a,\0\n") - 1), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        ScopedSettingsFolder scoped(folder.path());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(StoreFile()).absolutePath()));
        {
            QFile file(StoreFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }

        ui::TestDialogs dialogs;
        dialogs.QueueAnswer(ui::Answer::OK);
        EXPECT_NO_THROW(SaveSetting(QStringLiteral("Settings"), QStringLiteral("Tooltips"), QStringLiteral("On")));
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        const QString text = dialogs.Shown()[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("is damaged"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(StoreFile()))) << text.toStdString();
        const QStringList aside =
            QFileInfo(StoreFile()).dir().entryList({QStringLiteral("QUARVELTONIX.damaged-*.ini")});
        ASSERT_EQ(aside.size(), 1) << text.toStdString();
        const QString asidePath = QFileInfo(StoreFile()).dir().filePath(aside[0]);
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(asidePath))) << text.toStdString();
        QFile kept(asidePath);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.content);

        EXPECT_EQ(QSettings(StoreFile(), QSettings::IniFormat).status(), QSettings::NoError);
        EXPECT_EQ(GetSetting(QStringLiteral("Settings"), QStringLiteral("Tooltips")), QStringLiteral("On"));
        if (c.setupReadable) {
            EXPECT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("Setup")), QStringLiteral("1"));
        }

        // The next start: a sound file, no message, nothing more set aside.
        SaveSetting(QStringLiteral("Config"), QStringLiteral("Setup"), QStringLiteral("1"));
        EXPECT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("Setup")), QStringLiteral("1"));
        EXPECT_EQ(QFileInfo(StoreFile()).dir().entryList({QStringLiteral("QUARVELTONIX.damaged-*.ini")}).size(), 1);
    }
}

// Random bytes appended to a sound file: whatever they make of it, every change is stored, a file that does
// not read back as written is set aside once, and the next change is a plain one.
TEST(DamagedSettingsFile, RandomBytesAfterTheEntriesNeverBlockAChange)
{
    const QByteArray sound = "[Config]\nSetup=1\n\n[Default%20Units%20440]\nTorque=\"N-m       \"\n";
    // The first seeds and those whose bytes parse but do not read back as they were read (96 ...).
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 96u, 122u, 165u, 218u, 258u, 280u, 316u, 341u, 363u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        QByteArray content = sound;
        const int length = 16 + int(random() % 400);
        for (int i = 0; i < length; ++i)
            content += char(random() & 0xff);
        QTemporaryDir folder;
        ScopedSettingsFolder scoped(folder.path());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(StoreFile()).absolutePath()));
        {
            QFile file(StoreFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        ui::ScriptedDialogs dialogs; // a damaged file's message, when there is one, is closed with OK
        EXPECT_NO_THROW(SaveSetting(QStringLiteral("Settings"), QStringLiteral("Tooltips"), QStringLiteral("On")));
        EXPECT_EQ(GetSetting(QStringLiteral("Settings"), QStringLiteral("Tooltips")), QStringLiteral("On"));
        EXPECT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("Setup")), QStringLiteral("1"));
        const QStringList aside =
            QFileInfo(StoreFile()).dir().entryList({QStringLiteral("QUARVELTONIX.damaged-*.ini")});
        EXPECT_EQ(aside.size(), dialogs.Shown().size());
        if (!dialogs.Shown().empty()) {
            EXPECT_EQ(dialogs.Shown()[0].title, QStringLiteral("Settings file damaged"));
        }

        const size_t told = dialogs.Shown().size();
        EXPECT_NO_THROW(SaveSetting(QStringLiteral("Settings"), QStringLiteral("Tooltips"), QStringLiteral("Off")));
        EXPECT_EQ(GetSetting(QStringLiteral("Settings"), QStringLiteral("Tooltips")), QStringLiteral("Off"));
        EXPECT_EQ(dialogs.Shown().size(), told);
    }
}

// A damaged file on a disk that cannot take a copy of it is never overwritten: the damaged file stays, the
// full disk is told (not the damage: nothing was set aside), and the change lasts the run.
TEST(DamagedSettingsFile, IsNeverReplacedWhenItCannotBeSetAside)
{
    QTemporaryDir folder;
    ScopedSettingsFolder scoped(folder.path());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(StoreFile()).absolutePath()));
    const QByteArray damaged = "[Config]\nSetup=1\n[Default Units 440\nTorque=N-m\n" + QByteArray(2000, 'x');
    {
        QFile file(StoreFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::OK);
    try {
        fixtures::DiskLimit full(200); // room for a fresh file, not for a copy of the damaged one
        SaveSetting(QStringLiteral("Settings"), QStringLiteral("Tooltips"), QStringLiteral("On"));
    } catch (const errors::AppError &error) {
        ADD_FAILURE() << error.Description().toStdString();
    }
    QFile file(StoreFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.contains(QStringLiteral("the disk is full")))
        << dialogs.Shown()[0].text.toStdString();
    EXPECT_EQ(GetSetting(QStringLiteral("Settings"), QStringLiteral("Tooltips")), QStringLiteral("On"));
}

// The changes of a batch reach the file together: a disk that cannot take them leaves every earlier value
// in the file (the batch is read back whole meanwhile), and a batch that changes nothing does not write the
// file.
TEST_F(SettingsStore, ABatchIsStoredWholeOrNotAtAll)
{
    const QStringList types = {"Torque", "Inertia", "Length", "Speed", "Force", "Mass", "Power", "Voltage"};
    Batch metric;
    for (const QString &type : types)
        metric.Save(QStringLiteral("Default Units 440"), type, QStringLiteral("metric"));
    metric.Commit();
    const QByteArray earlier = [] {
        QFile file(StoreFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    Batch english;
    for (const QString &type : types)
        english.Save(QStringLiteral("Default Units 440"), type, QStringLiteral("english-units"));
    english.Delete(QStringLiteral("Default Units 440"), QStringLiteral("Mass"));
    const Batch again = english;
    {
        ui::TestDialogs dialogs;
        dialogs.QueueAnswer(ui::Answer::OK);
        fixtures::DiskLimit full(rlim_t(earlier.size()));
        EXPECT_NO_THROW(english.Commit());
    }
    QSettings file(StoreFile(), QSettings::IniFormat);
    for (const QString &type : types) {
        EXPECT_EQ(file.value(QStringLiteral("Default Units 440/") + type).toString(), QStringLiteral("metric"))
            << type.toStdString();
        EXPECT_EQ(GetSetting(QStringLiteral("Default Units 440"), type, QStringLiteral("gone")),
                  type == QLatin1String("Mass") ? QStringLiteral("gone") : QStringLiteral("english-units"));
    }

    english = again;
    english.Commit();
    for (const QString &type : types)
        EXPECT_EQ(GetSetting(QStringLiteral("Default Units 440"), type, QStringLiteral("gone")),
                  type == QLatin1String("Mass") ? QStringLiteral("gone") : QStringLiteral("english-units"));

    const QDateTime written = QFileInfo(StoreFile()).lastModified();
    {
        QFile file(StoreFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written.addSecs(-60), QFileDevice::FileModificationTime));
    }
    SaveSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque"), QStringLiteral("english-units"));
    EXPECT_EQ(QFileInfo(StoreFile()).lastModified(), written.addSecs(-60)) << "an unchanged value was written";
}

// Scratch copies a stopped change left beside the file are removed at start; other files stay.
TEST_F(SettingsStore, StaleScratchCopiesAreRemovedAndNothingElse)
{
    SaveSetting(QStringLiteral("Config"), QStringLiteral("Setup"), QStringLiteral("1"));
    const QDir dir = QFileInfo(StoreFile()).dir();
    const QStringList stale = {"QUARVELTONIX.ini.aB3xY9", "QUARVELTONIX.ini.000000", "QUARVELTONIX.ini.Qz81kL.lock"};
    const QStringList kept = {"QUARVELTONIX.ini.bak",          "QUARVELTONIX.damaged-20261214-101010.ini",
                              "QUARVELTONIX.ini.aB3xY9x",      "OTHER.ini.aB3xY9",
                              "QUARVELTONIX.ini.aB3xY9.locks", "OTHER.ini.aB3xY9.lock"};
    for (const QString &name : stale + kept) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Config]\nSetup=1\n");
    }
    StaleScratchCopiesRemove();
    for (const QString &name : stale)
        EXPECT_FALSE(dir.exists(name)) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(dir.exists(name)) << name.toStdString();
    EXPECT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("Setup")), QStringLiteral("1"));
}

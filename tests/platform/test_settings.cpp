#include "foundation/errors/AppError.h"
#include "fixtures/DiskLimit.h"
#include "fixtures/SmallDisk.h"
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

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
        {"Default Units 440", "Torque", QStringLiteral("N-m       ")},     // blanks kept
        {"File Names", "Export", QStringLiteral("/home/u/a b/axis.txt")},  // a path
        {"User Info", "Company", QStringLiteral("Müller & Söhne, \"Ost\"")}, // quotes, commas, accents
        {"Config", "Key/With\\Slashes", QStringLiteral("1")},              // not taken for sub-groups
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

TEST(SettingsStoreFailure, UnwritableStoreRaisesAnErrorInsteadOfLosingTheValue)
{
    QTemporaryDir folder;
    // A plain file where the store's folder should be: nothing can be written below it.
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedSettingsFolder scoped(blocker.fileName());
    try {
        SaveSetting(QStringLiteral("Config"), QStringLiteral("A"), QStringLiteral("1"));
        FAIL() << "no error raised";
    } catch (const AppError &error) {
        EXPECT_EQ(error.Number(), ErrorNumbers::PathFileAccess);
    }
}

// A disk that fills up while the settings are written: the change is refused with an error that names
// the file, and the earlier file stays byte for byte (units, margins and the set-up marker with it).
TEST_F(SettingsStore, AFailedWriteKeepsTheEarlierFileAndIsReported)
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

    const struct {
        const char *what;
        rlim_t room;
        std::function<void()> change;
    } cases[] = {
        {"a new key, room for the earlier file only", rlim_t(earlier.size()),
         [] { SaveSetting(QStringLiteral("Config"), QStringLiteral("Margin"), QString(200, QLatin1Char('9'))); }},
        {"a longer value, room for the earlier file only", rlim_t(earlier.size()),
         [] { SaveSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque"), QString(200, QLatin1Char('x'))); }},
        {"a new key, one small block free", 64,
         [] { SaveSetting(QStringLiteral("Config"), QStringLiteral("Margin"), QStringLiteral("20")); }},
        {"a removed key, one small block free", 64,
         [] { DeleteSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque")); }},
        {"a removed section, one small block free", 64, [] { DeleteSetting(QStringLiteral("Default Units 440")); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            fixtures::DiskLimit full(c.room);
            c.change();
            ADD_FAILURE() << "no error raised";
        } catch (const AppError &error) {
            EXPECT_EQ(error.Number(), ErrorNumbers::PathFileAccess);
            EXPECT_TRUE(error.Description().contains(QDir::toNativeSeparators(StoreFile()))) << error.Description().toStdString();
        }
        EXPECT_EQ(bytes(StoreFile()), earlier);
        EXPECT_EQ(GetSetting(QStringLiteral("Default Units 440"), QStringLiteral("Torque")), QStringLiteral("lb-in"));
        EXPECT_EQ(QDir(QFileInfo(StoreFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden), files);
    }
    // With room again, the next change is saved.
    SaveSetting(QStringLiteral("Config"), QStringLiteral("Margin"), QStringLiteral("20"));
    EXPECT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("Margin")), QStringLiteral("20"));
    EXPECT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("SetupDone")), QStringLiteral("True"));
}

// A value changed twice in quick succession to one of the same length reads back as the last one.
TEST_F(SettingsStore, ARapidChangeOfTheSameLengthIsReadBack)
{
    for (int i = 0; i < 50; ++i) {
        const QString value = QString::number(i % 10);
        SaveSetting(QStringLiteral("Config"), QStringLiteral("Digit"), value);
        ASSERT_EQ(GetSetting(QStringLiteral("Config"), QStringLiteral("Digit")), value) << i;
    }
}

// The same on a small file system of its own that is full but for one block, where writes fail as on a
// real full disk.
TEST(SettingsOnAFullDisk, TheEarlierFileStaysAndTheFailureIsReported)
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
        try {
            SaveSetting(QStringLiteral("Config"), QStringLiteral("Margin"), QString(6000, QLatin1Char('9')));
            return "no error raised";
        } catch (const AppError &error) {
            if (error.Number() != ErrorNumbers::PathFileAccess
                || !error.Description().contains(QDir::toNativeSeparators(StoreFile())))
                return "error " + std::to_string(error.Number()) + ": " + error.Description().toStdString();
        }
        if (bytes(StoreFile()) != earlier)
            return "the earlier file changed: " + bytes(StoreFile()).left(80).toStdString();
        return std::string();
    });
    if (!outcome)
        GTEST_SKIP() << "no small file system can be made here";
    EXPECT_EQ(*outcome, "");
}

#include "common/errors/AppError.h"
#include "platform/settings/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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

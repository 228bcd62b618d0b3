// A change the settings file refused (a full disk, another program's lock) is kept for the run; once the
// file takes changes again, what the user changes then is what reads back, for the rest of the run and in
// the file, never the value kept while the file refused.
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "fixtures/DiskLimit.h"

#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using settings::DeleteSetting;
using settings::GetSetting;
using settings::SaveSetting;

const QString kSection = QStringLiteral("Search Criteria");
const QString kKey = QStringLiteral("Margin");

void WhileTheDiskIsFull(const std::function<void()> &change)
{
    fixtures::DiskLimit full(16);
    change();
}

void WhileAnotherProgramWrites(const std::function<void()> &change)
{
    QLockFile other(settings::StoreFile() + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock(0));
    settings::ScopedLockWait noWait(0); // the lock stays held: waiting for it only costs time
    change();
}

} // namespace

TEST(SettingsAfterARefusal, TheChangeMadeOnceTheFileTakesChangesAgainIsTheOneReadBack)
{
    const auto setAgain = [] { SaveSetting(kSection, kKey, QStringLiteral("30")); };
    const struct {
        const char *what;
        std::function<void(const std::function<void()> &)> refused;
        std::function<void()> laterChange;
        QString readBack; // "unset" where the key is gone
    } cases[] = {
        {"a full disk, then the same key set again", WhileTheDiskIsFull, setAgain, QStringLiteral("30")},
        // The file holds this value already: the change writes nothing.
        {"a full disk, then the key set back to the value the file holds", WhileTheDiskIsFull,
         [] { SaveSetting(kSection, kKey, QStringLiteral("10")); }, QStringLiteral("10")},
        {"a full disk, then the key removed", WhileTheDiskIsFull, [] { DeleteSetting(kSection, kKey); },
         QStringLiteral("unset")},
        {"a full disk, then its section removed", WhileTheDiskIsFull, [] { DeleteSetting(kSection); },
         QStringLiteral("unset")},
        // The later change alone changes nothing in the file; the kept one still has to be written.
        {"a full disk, then a key the file does not hold removed", WhileTheDiskIsFull,
         [] { DeleteSetting(QStringLiteral("Config"), QStringLiteral("Absent")); }, QStringLiteral("20")},
        {"another program's lock, then the same key set again", WhileAnotherProgramWrites, setAgain,
         QStringLiteral("30")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        settings::ScopedSettingsFolder scoped(folder.path());
        SaveSetting(kSection, kKey, QStringLiteral("10"));
        {
            ui::TestDialogs dialogs;
            dialogs.QueueAnswer(ui::Answer::OK);
            c.refused([] { SaveSetting(kSection, kKey, QStringLiteral("20")); });
            ASSERT_EQ(dialogs.Shown().size(), 1u) << "the refusal is told";
        }
        ASSERT_EQ(GetSetting(kSection, kKey), QStringLiteral("20")) << "kept for the run";

        c.laterChange();
        EXPECT_EQ(GetSetting(kSection, kKey, QStringLiteral("unset")), c.readBack);
        // A later change of another key leaves it as it is, in the run and in the file.
        SaveSetting(QStringLiteral("Config"), QStringLiteral("Setup"), QStringLiteral("1"));
        EXPECT_EQ(GetSetting(kSection, kKey, QStringLiteral("unset")), c.readBack);
        const QSettings file(settings::StoreFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value(kSection + QLatin1Char('/') + kKey, QStringLiteral("unset")).toString(), c.readBack);
        EXPECT_EQ(file.value(QStringLiteral("Config/Setup")).toString(), QStringLiteral("1"));
    }
}

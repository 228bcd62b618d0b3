/*
 * Checks how the default friction is read from the settings store and written to it under
 * different locales. Each test works in its own temporary settings folder, and the teardown puts
 * the locale and the application state back. Before the getter runs, the state holds a known or
 * freshly reset value, so a loaded number can be told from one left alone.
 */
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/files/DefaultFriction.h"
#include "common/windows/errors/ErrorReportCapture.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DefaultFriction : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The default locale belongs to the whole process: left German, it would change how later
        // tests read numbers.
        QLocale::setDefault(previousLocale);
        ResetAppState();
    }

    // Must stand before scoped, which is built from its path.
    QTemporaryDir store;
    settings::ScopedSettingsFolder scoped{store.path()};
    // Copies the default locale in force when the fixture is built, before a test body changes it.
    QLocale previousLocale;
    ui::TestDialogs dialogs;
};

TEST_F(DefaultFriction, StoredTextThatIsNoNumberGivesTheDefault)
{
    struct Case {
        const char *name;
        QLocale::Language language;
        const char *stored; // nullptr: nothing stored
        float expected;
    };
    const Case cases[] = {
        {"absent", QLocale::English, nullptr, 0.005f},
        {"not a number", QLocale::English, "abc", 0.005f},
        {"blanks", QLocale::English, "   ", 0.005f},
        {"a number with blanks around it", QLocale::English, " 0.3 ", 0.3f},
        {"thousands separator is no decimal point", QLocale::English, "1,5", 0.005f},
        {"comma locale", QLocale::German, "0,25", 0.25f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(QLocale(c.language));
        // Clears the text of the case before, which the absent case would otherwise read.
        settings::DeleteSetting("Defaults");
        if (c.stored)
            settings::SaveSetting("Defaults", "DefaultMu", c.stored);
        // No case expects 0.9, so a getter that assigns nothing fails here.
        Program().DefaultFriction = 0.9;

        EXPECT_TRUE(common_files::DefaultFrictionGet());

        // The number passes through single precision: 0.3f widened to double is about 0.300000012,
        // not 0.3.
        EXPECT_EQ(Program().DefaultFriction, double(c.expected));
    }
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(DefaultFriction, ValueSetSurvivesARestartAsWritten)
{
    for (QLocale::Language language : {QLocale::English, QLocale::German}) {
        QLocale::setDefault(QLocale(language));
        Program().DefaultFriction = 0.12;
        ASSERT_TRUE(common_files::DefaultFrictionSet());
        EXPECT_EQ(settings::GetSetting("Defaults", "DefaultMu"), language == QLocale::English ? "0.12" : "0,12");

        // Stands in for the restart: the value now has to come from the stored text.
        ResetAppState();
        ASSERT_TRUE(common_files::DefaultFrictionGet());
        EXPECT_EQ(Program().DefaultFriction, double(0.12f));
    }
}

// A number no single-precision value holds is an error: reported, and the value in use stays.
TEST_F(DefaultFriction, NumberTooLargeIsReportedAndTheValueKept)
{
    QLocale::setDefault(QLocale(QLocale::English));
    // 1e50 fits a double but lies beyond the largest float, about 3.4e38.
    settings::SaveSetting("Defaults", "DefaultMu", "1e50");
    Program().DefaultFriction = 0.2;
    std::vector<error_dialog::ReportedError> reports;
    error_dialog::ExpectErrorReport(dialogs, reports);

    EXPECT_FALSE(common_files::DefaultFrictionGet());

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].proc, "DefaultFrictionGet");
    EXPECT_EQ(reports[0].number, 6);
    EXPECT_EQ(Program().DefaultFriction, 0.2);
}

} // namespace

// The settings steps of the start-up on a catalog with the real unit seed: the first-time set-up, the
// later starts that keep the user's choices, and the default-units window.
#include "platform/dao/Recordset.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/QStringPrint.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/ShowNotice.h"
#include "common/windows/units/DefaultUnits.h"
#include "database/Databases.h"
#include "shell/units/UnitsPad.h"
#include "shell/windows/startup/SettingsSetup.h"
#include "shell/windows/units/frmSetDefaultUnits.h"
#include "fixtures/ProgramFolder.h"
#include "fixtures/Rows.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

const QString Units440 = QStringLiteral("Default Units 440");

class StartupSettings : public ::testing::Test {
protected:
    QTemporaryDir store;
    settings::ScopedSettingsFolder scoped{store.path()};
    fixtures::ProgramFolder folder{{.units = true}};

    static QString Saved(const QString &section, const QString &key) { return settings::GetSetting(section, key); }
};

TEST_F(StartupSettings, FirstStartSavesMetricUnitsMarginsAndTheMarker)
{
    StartupSettingsApply();

    for (const QString &type : shell::frmSetDefaultUnits::UnitTypes()) {
        const QString code = Saved(Units440, type);
        EXPECT_EQ(code.size(), 10) << type.toStdString();
        EXPECT_FALSE(code.trimmed().isEmpty()) << type.toStdString();
    }
    EXPECT_EQ(Saved(Units440, "Torque"), "N-m       ");
    EXPECT_EQ(Saved(Units440, "Mass"), "kg(m)     ");
    EXPECT_EQ(Saved(Units440, "Linear Speed").trimmed(), "mm/s");

    const QStringList margins = {"Servo Cont. Torque Margin", "Servo Peak Torque Margin",
                                 "Servo Speed Margin",        "Servo Inertia Margin",
                                 "Stepper Peak Torque",       "Stepper Speed",
                                 "Stepper Inertia",           "Actuator Continuous Thrust",
                                 "Actuator Peak Thrust",      "Actuator Speed"};
    const QStringList values = {"1", "1", "1", "5", "2", "1.2", "5", "1.2", "1.2", "1.2"};
    for (int i = 0; i < margins.size(); ++i)
        EXPECT_EQ(Saved("Search Criteria", margins[i]), values[i]) << margins[i].toStdString();
    EXPECT_EQ(Saved("Settings", "Tooltips"), "On");
    EXPECT_EQ(Saved("Settings", "FlipAxes"), "False");
    EXPECT_FALSE(Saved("Config", "Setup").isEmpty());
}

TEST_F(StartupSettings, LaterStartsKeepTheUsersChoicesAndMendOldMassUnit)
{
    StartupSettingsApply();
    settings::SaveSetting(Units440, "Torque", "lb-in     ");
    settings::SaveSetting(Units440, "Mass", "lb(m)     ");
    settings::SaveSetting("Search Criteria", "Servo Speed Margin", "1.5");
    settings::DeleteSetting(Units440, "Inductance");

    StartupSettingsApply();
    EXPECT_EQ(Saved(Units440, "Torque"), "lb-in     ");
    EXPECT_EQ(Saved(Units440, "Mass"), "lb        ");
    EXPECT_EQ(Saved("Search Criteria", "Servo Speed Margin"), "1.5");
    // A type without a saved default gets the first unit of its list.
    EXPECT_FALSE(Saved(Units440, "Inductance").trimmed().isEmpty());
}

TEST_F(StartupSettings, WindowButtonsSelectSetsAndCancelWritesNothing)
{
    StartupSettingsApply();
    shell::frmSetDefaultUnits window;
    window.Load();
    auto *torque = window.findChild<QComboBox *>("cmbUnits0");
    ASSERT_NE(torque, nullptr);
    EXPECT_EQ(torque->currentText(), "N-m       ");

    window.findChild<QPushButton *>("cmdEnglish")->click();
    EXPECT_EQ(torque->currentText(), "lb-in     ");
    window.findChild<QPushButton *>("cmdCancel")->click();
    EXPECT_EQ(Saved(Units440, "Torque"), "N-m       ");

    window.Load();
    window.findChild<QPushButton *>("cmdEnglish")->click();
    window.findChild<QPushButton *>("cmdSave")->click();
    EXPECT_EQ(Saved(Units440, "Torque"), "lb-in     ");
    EXPECT_EQ(Saved(Units440, "Mass"), "lb        ");
}

// A folder where the settings file belongs: the start says so in one plain message (no error report) and
// goes on; nothing is made in the folder's place. A later save in a window says nothing more, and what the
// user chose there is used until the program ends.
TEST_F(StartupSettings, AFolderInPlaceOfTheSettingsFileIsOnePlainMessage)
{
    ASSERT_TRUE(QDir().mkpath(settings::StoreFile() + "/inside"));
    ui::TestDialogs dialogs; // an error report would be a box nobody answers
    dialogs.QueueAnswer(ui::Answer::OK);
    StartupSettingsRun(texts::ShowNotice);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const QString told = dialogs.Shown()[0].text;
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(settings::StoreFile()))) << told.toStdString();
    EXPECT_TRUE(told.contains("folder")) << told.toStdString();
    EXPECT_TRUE(QFileInfo(settings::StoreFile()).isDir());

    shell::frmSetDefaultUnits window;
    window.Load();
    window.findChild<QPushButton *>("cmdEnglish")->click();
    window.findChild<QPushButton *>("cmdSave")->click();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(Saved(Units440, "Torque"), "lb-in     ");
    EXPECT_TRUE(QFileInfo(settings::StoreFile()).isDir());
}

// A settings file of zero bytes only: the start says once that it is damaged and where it was set aside,
// and the next start finds the set-up done and keeps the user's choices.
TEST_F(StartupSettings, ADamagedFileIsToldOnceAndTheNextStartIsNormal)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings::StoreFile()).absolutePath()));
    {
        QFile file(settings::StoreFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, '\0'));
    }
    ui::TestDialogs dialogs;
    dialogs.QueueAnswer(ui::Answer::OK);
    StartupSettingsApply();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].text.contains("is damaged")) << dialogs.Shown()[0].text.toStdString();
    EXPECT_EQ(Saved("Config", "Setup"), "1");
    settings::SaveSetting(Units440, "Torque", "lb-in     ");

    StartupSettingsApply();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(Saved(Units440, "Torque"), "lb-in     ");
}

// The Default units Save is one change of the settings file: a process killed at any moment of its Saves
// leaves the file with all units of one system or all of the other, never a mix.
TEST_F(StartupSettings, AKillDuringTheDefaultUnitsSaveLeavesOneUnitSystem)
{
    StartupSettingsApply();
    shell::frmSetDefaultUnits metric;
    metric.Load();
    metric.cmdMetric_Click();
    shell::frmSetDefaultUnits english;
    english.Load();
    english.cmdEnglish_Click();
    const auto savedUnits = [] {
        QStringList all;
        for (const QString &type : shell::frmSetDefaultUnits::UnitTypes())
            all << Saved(Units440, type);
        return all;
    };
    english.cmdSave_Click();
    const QStringList englishUnits = savedUnits();
    metric.cmdSave_Click();
    const QStringList metricUnits = savedUnits();
    ASSERT_NE(englishUnits, metricUnits);

    QRandomGenerator random(59);
    bool sawEnglish = false;
    for (int round = 0; round < 15; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                english.cmdSave_Click();
                metric.cmdSave_Click();
            }
        }
        QThread::msleep(50 + random.bounded(600));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A kill between the lock file's creation and its content leaves an empty lock, which is taken for
        // stale only after 30 s: every save of the rounds after it would wait and fail, and none could show
        // what a kill during a save leaves. The killed process held any lock there is.
        QFile::remove(settings::StoreFile() + QStringLiteral(".lock"));
        const QStringList now = savedUnits();
        EXPECT_TRUE(now == englishUnits || now == metricUnits)
            << "round " << round << ": " << now.join(u'|').toStdString();
        sawEnglish = sawEnglish || now == englishUnits;
    }
    EXPECT_TRUE(sawEnglish) << "the killed process never got a Save done: the test proved nothing";
}

TEST_F(StartupSettings, ApplyShowsTheDefaultInEveryKindOfControl)
{
    settings::SaveSetting(Units440, "Torque", "N-m");
    QWidget window;
    auto *label = new QLabel(&window);
    auto *box = new QLineEdit(&window);
    auto *list = new QComboBox(&window);
    auto *noDefault = new QComboBox(&window);
    auto *untagged = new QLabel(QStringLiteral("keep"), &window);
    for (QObject *o : std::initializer_list<QObject *>{label, box, list})
        SetTag(o, "UnitType=Torque;");
    SetTag(noDefault, "UnitType=Power;");
    list->addItems({"oz-in     ", "N-m       "});
    noDefault->addItems({"W         ", "kW        "});
    noDefault->setCurrentIndex(1);

    units::DefaultUnitsApply(&window);
    EXPECT_EQ(label->text(), "N-m");
    EXPECT_EQ(box->text(), "N-m       ");
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(noDefault->currentIndex(), 0);
    EXPECT_EQ(untagged->text(), "keep");
}

} // namespace

namespace {

TEST(UnitsPadCommand, RewritesEveryUnitCodeInItsStandardFormOnly)
{
    fixtures::ProgramFolder folder;
    fixtures::AddUnit("Inertia", "kg-m2");
    fixtures::AddUnit("Lead", "mm/rev");
    fixtures::AddConversion("kg-m\u00B2", "oz-in-s2", 2.0);
    auto &catalog = *Databases().dbSystems;
    catalog.Execute("UPDATE UnitTypes SET Unit = 'kg-m2' WHERE UnitType = 'Inertia'");

    EXPECT_EQ(UnitsPad(), 3);
    auto units = catalog.OpenRecordset("SELECT Unit FROM UnitTypes ORDER BY UnitType", dao::RecordsetType::Snapshot);
    EXPECT_EQ(units->Get(0).toString(), "kg-m^2    ");
    units->MoveNext();
    EXPECT_EQ(units->Get(0).toString(), "mm/rev    ");
    auto conversion = catalog.OpenRecordset("SELECT UnitsFrom, UnitsTo FROM Conversions", dao::RecordsetType::Snapshot);
    EXPECT_EQ(conversion->Get(0).toString(), "kg-m^2    ");
    EXPECT_EQ(conversion->Get(1).toString(), "oz-in-s^2 ");
    EXPECT_EQ(UnitsPad(), 0); // nothing left to change
}

} // namespace

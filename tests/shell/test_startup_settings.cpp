// The settings steps of the start-up on a catalog with the real unit seed: the first-time set-up, the
// later starts that keep the user's choices, and the default-units window.
#include "common/QStringPrint.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/units/DefaultUnits.h"
#include "fixtures/ProgramFolder.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/TestDialogs.h"
#include "shell/windows/startup/SettingsSetup.h"
#include "shell/units/UnitsPad.h"
#include "shell/windows/units/frmSetDefaultUnits.h"
#include "database/Databases.h"
#include "fixtures/Rows.h"
#include "platform/dao/Recordset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

    for (const QString &type : frmSetDefaultUnits::UnitTypes()) {
        const QString code = Saved(Units440, type);
        EXPECT_EQ(code.size(), 10) << type.toStdString();
        EXPECT_FALSE(code.trimmed().isEmpty()) << type.toStdString();
    }
    EXPECT_EQ(Saved(Units440, "Torque"), "N-m       ");
    EXPECT_EQ(Saved(Units440, "Mass"), "kg(m)     ");
    EXPECT_EQ(Saved(Units440, "Linear Speed").trimmed(), "mm/s");

    const QStringList margins = {"Servo Cont. Torque Margin", "Servo Peak Torque Margin", "Servo Speed Margin",
                                 "Servo Inertia Margin", "Stepper Peak Torque", "Stepper Speed", "Stepper Inertia",
                                 "Actuator Continuous Thrust", "Actuator Peak Thrust", "Actuator Speed"};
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
    frmSetDefaultUnits window;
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

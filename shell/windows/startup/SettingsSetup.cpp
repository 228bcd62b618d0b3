#include "shell/windows/startup/SettingsSetup.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/errors/ToldError.h"
#include "platform/settings/Settings.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/units/DefaultUnits.h"
#include "shell/windows/units/frmSetDefaultUnits.h"

#include <QPushButton>

#include <memory>

namespace {

const QString ConfigSection = QStringLiteral("Config");
const QString SetupKey = QStringLiteral("Setup");

// The selection margins with the values the margins dialog shows when none is stored; written this
// way only while that dialog is not part of the program.
struct Margin {
    const char *key;
    const char *value;
};
constexpr Margin MarginDefaults[] = {
    {"Servo Cont. Torque Margin", "1"}, {"Servo Peak Torque Margin", "1"},     {"Servo Speed Margin", "1"},
    {"Servo Inertia Margin", "5"},      {"Stepper Peak Torque", "2"},          {"Stepper Speed", "1.2"},
    {"Stepper Inertia", "5"},           {"Actuator Continuous Thrust", "1.2"}, {"Actuator Peak Thrust", "1.2"},
    {"Actuator Speed", "1.2"},
};

void SelectionMarginsSave()
{
    std::unique_ptr<QWidget> dialog(ui::Windows().Create(QStringLiteral("frmSelectionCriteria")));
    if (dialog) {
        if (auto *save = dialog->findChild<QPushButton *>(QStringLiteral("cmdSave"))) {
            save->click();
            return;
        }
    }
    const QString section = QStringLiteral("Search Criteria");
    settings::Batch margins;
    for (const Margin &m : MarginDefaults) {
        const QString key = QString::fromLatin1(m.key);
        if (settings::GetSetting(section, key).isEmpty())
            margins.Save(section, key, QString::fromLatin1(m.value));
    }
    margins.Commit(QStringLiteral("FirstTimeSetup"));
}

} // namespace

namespace shell {

void DefaultUnitsStore()
{
    frmSetDefaultUnits window;
    window.Load();
    window.cmdSave_Click();
}


void FirstTimeSetup()
{
    {
        frmSetDefaultUnits window;
        window.Load();
        window.cmdMetric_Click();
        window.cmdSave_Click();
    }
    SelectionMarginsSave();
    // The marker goes with the last settings: a stop before it runs the set-up again at the next start.
    settings::Batch rest;
    rest.Save(QStringLiteral("Settings"), QStringLiteral("Tooltips"), QStringLiteral("On"));
    rest.Save(QStringLiteral("Settings"), QStringLiteral("FlipAxes"), QStringLiteral("False"));
    rest.Save(ConfigSection, SetupKey, QStringLiteral("1"));
    rest.Commit(QStringLiteral("FirstTimeSetup"));
}

} // namespace shell

void StartupSettingsApply()
{
    if (settings::GetSetting(ConfigSection, SetupKey).isEmpty()) {
        shell::FirstTimeSetup();
        return;
    }
    const QString mass = QStringLiteral("Mass");
    if (settings::GetSetting(units::DefaultUnitsSection(), mass).trimmed() == QLatin1String("lb(m)"))
        settings::SaveSetting(units::DefaultUnitsSection(), mass, QStringLiteral("lb"));
    shell::DefaultUnitsStore();
}

void StartupSettingsRun(const texts::Tell &tell)
{
    errors::Guard(QStringLiteral("Main"), [&] {
        try {
            StartupSettingsApply();
        } catch (const errors::ToldError &) {
            throw;
        } catch (const errors::AppError &e) {
            // The store's own message names the file and what is in the way; no fault of the program.
            if (e.Number() != ErrorNumbers::PathFileAccess)
                throw;
            tell({0, e.Description(), QStringLiteral("Quarveltonix"), ui::Icon::Exclamation});
        }
    });
}

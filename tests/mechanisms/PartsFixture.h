#pragma once
// A program folder with the shipped unit table and an empty projects database, a settings store of its
// own with metric default units, the shared flags put back after each test, and probes of the windows.
#include "platform/settings/Settings.h"
#include "mechanisms/windows/parts/MechanismEdits.h"
#include "fixtures/ProgramFolder.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

class QComboBox;
class QLineEdit;
namespace dao {
class Recordset;
}

// What a mechanism window is to the part windows it owns, for part windows opened on their own: the mechanism they
// belong to (a stored one unless a test makes it new, 0).
class PartOwner : public QWidget, public mechanisms::MechanismEdits {
public:
    std::int32_t mechId = 1;
    std::int32_t MechanismId() const override { return mechId; }
};

class PartsFixture : public ::testing::Test {
protected:
    PartsFixture();
    ~PartsFixture() override;

    static void SetDefaultUnit(const QString &unitType, const QString &unit);

    // Controls of a window under test, by name.
    static QLineEdit *Box(QWidget *window, const char *name);
    static QComboBox *List(QWidget *window, const char *name);
    // Not hidden by the window's own layout (the window itself need not be shown).
    static bool Shown(QWidget *window, const char *name);
    // Selects the entry of a unit list that begins with `unit`.
    static void SelectUnit(QComboBox *list, const char *unit);
    // The shared recordset sought to the row of that key (a test failure when there is none).
    static dao::Recordset &SeekRow(std::unique_ptr<dao::Recordset> &table, std::int32_t key);

private:
    QTemporaryDir settingsDir_;
    settings::ScopedSettingsFolder settings_{settingsDir_.path()};
    fixtures::ProgramFolder folder_{fixtures::FolderOptions{.units = true}};
};

#pragma once
// A program folder with the shipped unit table and a settings store whose default units are the working
// units of the profile formulas, for the tests of the profile editor.
#include "platform/settings/Settings.h"
#include "common/units/UnitCodes.h"
#include "profile/ProfileUnits.h"
#include "fixtures/ProgramFolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A value box of the profile windows: its text, its display units and whether it is marked.
inline profile::ValueBox Box(const char *text, const char *units, bool marked = false)
{
    return {QString::fromLatin1(text), units::DisplayUnits(QString::fromLatin1(units)), marked};
}

class ProfileUnitsFixture : public ::testing::Test {
protected:
    ProfileUnitsFixture();

    // Sets one default unit ("Default Units 440").
    static void SetDefaultUnit(const QString &unitType, const QString &unit);
    // The fixture's program folder, ending in '/'.
    QString ProgramFolderPath() const { return folder_.Path(); }

private:
    QTemporaryDir settingsDir_;
    settings::ScopedSettingsFolder settings_{settingsDir_.path()};
    fixtures::ProgramFolder folder_{fixtures::FolderOptions{.units = true}};
};

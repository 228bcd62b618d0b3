#pragma once
// A program folder with the shipped unit table and a settings store whose default units are the working
// units of the profile formulas, for the tests of the profile editor.
#include "fixtures/ProgramFolder.h"
#include "platform/settings/Settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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

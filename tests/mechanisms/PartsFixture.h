#pragma once
// A program folder with the shipped unit table and an empty projects database, a settings store of its
// own with metric default units, and the shared flags put back after each test.
#include "fixtures/ProgramFolder.h"
#include "platform/settings/Settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class PartsFixture : public ::testing::Test {
protected:
    PartsFixture();
    ~PartsFixture() override;

    static void SetDefaultUnit(const QString &unitType, const QString &unit);

private:
    QTemporaryDir settingsDir_;
    settings::ScopedSettingsFolder settings_{settingsDir_.path()};
    fixtures::ProgramFolder folder_{fixtures::FolderOptions{.units = true}};
};

#pragma once
// A program folder with the shipped unit table, a settings store of its own whose default units are
// the working units of the profile formulas, and the inputs of a block in those units.
#include "platform/settings/Settings.h"
#include "profile/BlockSolving.h"
#include "fixtures/ProgramFolder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class SegmentFixture : public ::testing::Test {
protected:
    SegmentFixture();
    ~SegmentFixture() override;

    static void SetDefaultUnit(const QString &unitType, const QString &unit);
    // Every box "0.0" in the working units of the kind, nothing marked.
    static profile::Block EmptyInputs(bool rotary);
    // A stored key of a block section ("" when absent).
    static QString Stored(const char *section, const char *key);

private:
    QTemporaryDir settingsDir_;
    settings::ScopedSettingsFolder settings_{settingsDir_.path()};
    fixtures::ProgramFolder folder_{fixtures::FolderOptions{.units = true}};
};

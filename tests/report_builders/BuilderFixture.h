#pragma once
// A program folder with the demo catalog, the report templates and a demo project: a lead screw driven
// by a servo system selected against its triangle profile. Tests change the mechanism row to make the
// other kinds and cases.
#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "platform/windows/ui/TestDialogs.h"
#include "common/windows/errors/ErrorReportCapture.h"
#include "fixtures/ProgramFolder.h"

#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace reportbuilderstest {

// The demo catalog's servo system the lead screw is sized with.
inline constexpr std::int32_t kServoSystem = 106;
// Another system (a linear motor's), left as the program-wide current system before each case: a builder
// that read it in place of the system it is given would print this one.
inline constexpr std::int32_t kDecoySystem = 906;

class BuilderFixture : public ::testing::Test {
protected:
    BuilderFixture();
    ~BuilderFixture() override;

    // Sets columns of the mechanism row; tblLeadScrews stays on it.
    void MechanismSet(const QVariantMap &columns);
    // Sets columns of a catalog row (table Systems, StepSystems, Motors ...) found by its key.
    void CatalogSet(const QString &table, const QString &keyField, std::int32_t key, const QVariantMap &columns);
    // Makes the mechanism one of a force kind ("Linear", "ACTUATOR"): its profile points then hold forces.
    void ForceMechanism(const QString &mechType, const QVariantMap &columns = {});
    // Puts the mechanism's Profiles row and points away.
    void ProfileDelete();
    // The fixture's valid triangle profile stored again (after ProfileDelete).
    void TriangleProfileStore();
    // Another lead screw of the project like the fixture's, with its triangle profile: its id.
    std::int32_t LeadScrewAdd(const QString &name);
    // A Profiles row defined by a percent duty cycle in place of the triangle.
    void DutyCycleProfile(float percent);
    // The mechanism and project rows current again, as a window would leave them.
    void MechanismCurrent();
    // The picture was written to the program folder or is held for the PDF engine.
    bool PictureExists(const QString &name) const;

    QTemporaryDir settingsFolder;
    settings::ScopedSettingsFolder scopedSettings{settingsFolder.path()};
    fixtures::ProgramFolder folder{{.demoCatalog = true}};
    ui::TestDialogs dialogs;
    desktop::ScopedOpenRecorder opened;
    std::vector<error_dialog::ReportedError> errors;
    std::int32_t projectId = 0;
    std::int32_t mechId = 0;
};

} // namespace reportbuilderstest

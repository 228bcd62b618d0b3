#pragma once
// The profile editor's logic on a real profile chart in a window that is never shown, with its block
// dialog, over the engine fixture's mechanism.
#include "platform/windows/ui/TestDialogs.h"
#include "charts/windows/ChartObject.h"
#include "profile/windows/ProfileChart.h"
#include "ProfileEngineFixture.h"

#include <QWidget>

#include <memory>

class ProfileEditorFixture : public ProfileEngineFixture {
protected:
    ProfileEditorFixture();
    ~ProfileEditorFixture() override;

    ui::TestDialogs unexpectedDialogs; // a box no test asked for fails the test instead of waiting
    std::unique_ptr<QWidget> window;
    charts::ChartObject chart;
    profile::ProfileChartControl chartView{chart};
};

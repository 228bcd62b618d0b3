#pragma once
// "frmStepSpeedTorqueEntry": the speed-torque curve of one step system (StepCurves), point by point,
// drawn in the small chart, solved at a test speed; a double-click on the chart opens the large step
// curve window. Modal.
#include "catalog_admin/windows/curves/CurveEntryWindow.h"

namespace curve_windows {
class PointList;
}

namespace catalog_admin {

class frmStepSpeedTorqueEntry : public curve_windows::CurveEntryWindow {
    Q_OBJECT
public:
    explicit frmStepSpeedTorqueEntry(QWidget *parent = nullptr);

    Q_INVOKABLE void Load();

    curve_windows::PointList *List() const { return list_; }

protected:
    void Graph() override;

private:
    curve_windows::PointList *list_ = nullptr;
};

} // namespace catalog_admin

#pragma once
// "frmSpeedForceEntry": the peak and continuous speed-force curves of one linear system (linear motor,
// electric cylinder, rodless positioner or slide), point by point, drawn in the small chart (continuous
// blue, peak red; speed always upright), solved at a test speed; a double-click on the chart opens the
// large speed-force window. The catalog browser shows it beside itself; the definition windows modal.
#include "catalog_admin/windows/curves/CurveEntryWindow.h"

namespace curve_windows {
class PointList;
}

namespace catalog_admin {

class frmSpeedForceEntry : public curve_windows::CurveEntryWindow {
    Q_OBJECT
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)
public:
    explicit frmSpeedForceEntry(QWidget *parent = nullptr);

    bool CustomMode() const { return customMode_; }
    void setCustomMode(bool customMode) { customMode_ = customMode; }

    Q_INVOKABLE void Load();

    curve_windows::PointList *PeakList() const { return peak_; }
    curve_windows::PointList *ContinuousList() const { return continuous_; }

protected:
    void Graph() override;

private:
    bool customMode_ = false;
    curve_windows::PointList *peak_ = nullptr;
    curve_windows::PointList *continuous_ = nullptr;
};

} // namespace catalog_admin

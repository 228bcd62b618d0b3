#pragma once
// "Speed force curve": the continuous and peak force curves of one linear-motor system, large, with the
// continuous and peak points a mechanism requires and the force required at its maximum speed when the
// opener asks for them; with the test-speed solve.
//
// The system is the one the opener gives (SystemID), made the current row of tblSystems at Load. The
// opener sets the properties, calls Load() (which draws) and shows the window modal.
#include "curves/windows/LargeCurveWindow.h"

namespace curves {

class frmLargeNFCurve : public curves::LargeCurveWindow {
    Q_OBJECT
    Q_PROPERTY(bool MaxSpeedPointShow READ MaxSpeedPointShow WRITE setMaxSpeedPointShow)

public:
    explicit frmLargeNFCurve(QWidget *parent = nullptr);

    bool MaxSpeedPointShow() const { return object().MaxSpeedPointShow; }
    void setMaxSpeedPointShow(bool value) { object().MaxSpeedPointShow = value; }

    Q_INVOKABLE void Load();

    // The drawing (mdlCode.CGLargeNFCurveShow). The required points are drawn only with showPeakPoints,
    // the force at the maximum speed only with maxSpeedPointShow as well.
    void CGLargeNFCurveShow(const QString &speedUnits, const QString &forceUnits, bool showPeakPoints,
                            bool showPeaksFromMech, bool customMode, bool reportMode, bool maxSpeedPointShow);

private:
};

} // namespace curves

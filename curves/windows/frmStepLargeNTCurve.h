#pragma once
// "Speed torque curve" of one step-motor system: its curve of available torque, large, with the peak point
// a mechanism requires and the torque at the system's maximum speed when the opener asks for them; with
// the test-speed solve.
//
// The system is the one the opener gives (SystemID), made the current row of tblStepSystems at Load.
// The opener sets the properties, calls Load() (which draws) and shows the window modal.
#include "curves/windows/LargeCurveWindow.h"

namespace curves {

class frmStepLargeNTCurve : public curves::LargeCurveWindow {
    Q_OBJECT

public:
    explicit frmStepLargeNTCurve(QWidget *parent = nullptr);


    Q_INVOKABLE void Load();

    // The drawing (mdlCode.CGStepLargeNTCurveShow): the step curve, and with showPeakPoints the peak point
    // (from the mechanism with showPeaksFromMech) and, from the system only, the maximum-speed point.
    void CGStepLargeNTCurveShow(const QString &speedUnits, const QString &torqueUnits, bool showPeakPoints,
                                bool showPeaksFromMech, bool customMode, bool reportMode);

private:
    void Solve();
};

} // namespace curves

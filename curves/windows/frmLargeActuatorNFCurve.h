#pragma once
// "Speed force curve" of an electric-cylinder, rodless-actuator or slide system: its stored continuous and
// peak force curves, the 25 km load line of its screw and, opened from a search result, the critical-speed
// and column-load lines and the continuous and peak points the mechanism requires; with the test-speed
// solve.
//
// The system is the one the opener gives (SystemID), made the current row of tblSystems at Load; its
// actuator the current row of tblActuators, the mechanism the current row of tblLeadScrews. The opener sets
// the properties, calls Load() (which builds and draws) and shows the window modal.
#include "curves/logic/ActuatorCurves.h"
#include "curves/windows/LargeCurveWindow.h"

namespace curves {

class frmLargeActuatorNFCurve : public curves::LargeCurveWindow {
    Q_OBJECT
    Q_PROPERTY(bool ShowingSearchResult READ ShowingSearchResult WRITE setShowingSearchResult)
    Q_PROPERTY(bool MaxSpeedPointShow READ MaxSpeedPointShow WRITE setMaxSpeedPointShow)

public:
    explicit frmLargeActuatorNFCurve(QWidget *parent = nullptr);

    bool ShowingSearchResult() const { return object().ShowingSearchResult; }
    void setShowingSearchResult(bool value) { object().ShowingSearchResult = value; }
    bool MaxSpeedPointShow() const { return object().MaxSpeedPointShow; }
    void setMaxSpeedPointShow(bool value) { object().MaxSpeedPointShow = value; }

    Q_INVOKABLE void Load();

    // Builds the seven curves from the current rows; false after an error reported under "CurvesGenerate"
    // (a Null required value among them), the curves of the last build staying.
    Q_INVOKABLE bool CurvesGenerate();
    // Writes the built curves into the chart and draws it; false after an error reported under
    // "PlotCurves", or when nothing was built yet.
    Q_INVOKABLE bool PlotCurves();

    const curves::ActuatorCurves &Curves() const { return curves_; }

private:
    void BuildForWalk();

    curves::ActuatorCurves curves_;
    bool built_ = false;
};

} // namespace curves

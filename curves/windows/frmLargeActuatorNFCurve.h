#pragma once
// "Speed force curve" of an electric-cylinder, rodless-actuator or slide system: its stored continuous and
// peak force curves, the 25 km load line of its screw and, opened from a search result, the critical-speed
// and column-load lines and the continuous and peak points the mechanism requires; with the test-speed
// solve.
//
// The system is the current row of tblSystems, its actuator the current row of tblActuators, the mechanism
// the current row of tblLeadScrews; Current().CurrentSystemID names the system. The opener sets the
// properties, calls Load() (which builds and draws) and shows the window modal.
#include "curves/logic/ActuatorCurves.h"
#include "curves/windows/CurveFrame.h"

#include <QWidget>

class frmLargeActuatorNFCurve : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ReportMode READ ReportMode WRITE setReportMode)
    Q_PROPERTY(bool ShowingSearchResult READ ShowingSearchResult WRITE setShowingSearchResult)
    Q_PROPERTY(bool MaxSpeedPointShow READ MaxSpeedPointShow WRITE setMaxSpeedPointShow)
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)
    Q_PROPERTY(bool logShowPeakPoints READ logShowPeakPoints WRITE setLogShowPeakPoints)
    Q_PROPERTY(bool logShowPeaksFromMech READ logShowPeaksFromMech WRITE setLogShowPeaksFromMech)
    Q_PROPERTY(bool SpeedX READ SpeedX WRITE setSpeedX)

public:
    explicit frmLargeActuatorNFCurve(QWidget *parent = nullptr);
    ~frmLargeActuatorNFCurve() override;

    bool ReportMode() const { return object().ReportMode; }
    void setReportMode(bool value) { object().ReportMode = value; }
    bool ShowingSearchResult() const { return object().ShowingSearchResult; }
    void setShowingSearchResult(bool value) { object().ShowingSearchResult = value; }
    bool MaxSpeedPointShow() const { return object().MaxSpeedPointShow; }
    void setMaxSpeedPointShow(bool value) { object().MaxSpeedPointShow = value; }
    bool CustomMode() const { return object().CustomMode; }
    void setCustomMode(bool value) { object().CustomMode = value; }
    bool logShowPeakPoints() const { return object().logShowPeakPoints; }
    void setLogShowPeakPoints(bool value) { object().logShowPeakPoints = value; }
    bool logShowPeaksFromMech() const { return object().logShowPeaksFromMech; }
    void setLogShowPeaksFromMech(bool value) { object().logShowPeaksFromMech = value; }
    bool SpeedX() const { return frame_->SpeedX(); }
    void setSpeedX(bool value) { frame_->SetSpeedX(value); }

    Q_INVOKABLE void Load();
    Q_INVOKABLE void Redraw();
    Q_INVOKABLE bool ChartPictureSave(const QString &path);

    // Builds the seven curves from the current rows; false after an error reported under "CurvesGenerate"
    // (a Null required value among them), the curves of the last build staying.
    Q_INVOKABLE bool CurvesGenerate();
    // Writes the built curves into the chart and draws it; false after an error reported under
    // "PlotCurves", or when nothing was built yet.
    Q_INVOKABLE bool PlotCurves();

    curves::CurveFrame &Frame() { return *frame_; }
    const curves::ActuatorCurves &Curves() const { return curves_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    curves::CurveWindowObject &object() const;
    void Solve();
    void BuildForWalk();

    curves::CurveFrame *frame_ = nullptr;
    curves::ActuatorCurves curves_;
    bool built_ = false;
};

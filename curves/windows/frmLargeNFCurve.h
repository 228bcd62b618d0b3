#pragma once
// "Speed force curve": the continuous and peak force curves of one linear-motor system, large, with the
// continuous and peak points a mechanism requires and the force required at its maximum speed when the
// opener asks for them; with the test-speed solve.
//
// The system is the current row of tblSystems, and Current().CurrentSystemID names the same system. The
// opener sets the properties, calls Load() (which draws) and shows the window modal.
#include "curves/windows/CurveFrame.h"

#include <QWidget>

class frmLargeNFCurve : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ReportMode READ ReportMode WRITE setReportMode)
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)
    Q_PROPERTY(bool MaxSpeedPointShow READ MaxSpeedPointShow WRITE setMaxSpeedPointShow)
    Q_PROPERTY(bool logShowPeakPoints READ logShowPeakPoints WRITE setLogShowPeakPoints)
    Q_PROPERTY(bool logShowPeaksFromMech READ logShowPeaksFromMech WRITE setLogShowPeaksFromMech)
    Q_PROPERTY(bool SpeedX READ SpeedX WRITE setSpeedX)

public:
    explicit frmLargeNFCurve(QWidget *parent = nullptr);
    ~frmLargeNFCurve() override;

    bool ReportMode() const { return object().ReportMode; }
    void setReportMode(bool value) { object().ReportMode = value; }
    bool CustomMode() const { return object().CustomMode; }
    void setCustomMode(bool value) { object().CustomMode = value; }
    bool MaxSpeedPointShow() const { return object().MaxSpeedPointShow; }
    void setMaxSpeedPointShow(bool value) { object().MaxSpeedPointShow = value; }
    bool logShowPeakPoints() const { return object().logShowPeakPoints; }
    void setLogShowPeakPoints(bool value) { object().logShowPeakPoints = value; }
    bool logShowPeaksFromMech() const { return object().logShowPeaksFromMech; }
    void setLogShowPeaksFromMech(bool value) { object().logShowPeaksFromMech = value; }
    bool SpeedX() const { return frame_->SpeedX(); }
    void setSpeedX(bool value) { frame_->SetSpeedX(value); }

    Q_INVOKABLE void Load();
    Q_INVOKABLE void Redraw();
    Q_INVOKABLE bool ChartPictureSave(const QString &path);

    // The drawing (mdlCode.CGLargeNFCurveShow). The required points are drawn only with showPeakPoints,
    // the force at the maximum speed only with maxSpeedPointShow as well.
    void CGLargeNFCurveShow(const QString &speedUnits, const QString &forceUnits, bool showPeakPoints,
                            bool showPeaksFromMech, bool customMode, bool reportMode, bool maxSpeedPointShow);

    curves::CurveFrame &Frame() { return *frame_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    curves::CurveWindowObject &object() const;
    void Solve();

    curves::CurveFrame *frame_ = nullptr;
};

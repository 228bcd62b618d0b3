#pragma once
// "Speed torque curve" of one step-motor system: its curve of available torque, large, with the peak point
// a mechanism requires and the torque at the system's maximum speed when the opener asks for them; with
// the test-speed solve.
//
// The system is the current row of tblStepSystems, and Current().CurrentSystemID names the same system.
// The opener sets the properties, calls Load() (which draws) and shows the window modal.
#include "curves/windows/CurveFrame.h"

#include <QWidget>

class frmStepLargeNTCurve : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ReportMode READ ReportMode WRITE setReportMode)
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)
    Q_PROPERTY(bool logShowPeakPoints READ logShowPeakPoints WRITE setLogShowPeakPoints)
    Q_PROPERTY(bool logShowPeaksFromMech READ logShowPeaksFromMech WRITE setLogShowPeaksFromMech)
    Q_PROPERTY(bool SpeedX READ SpeedX WRITE setSpeedX)

public:
    explicit frmStepLargeNTCurve(QWidget *parent = nullptr);
    ~frmStepLargeNTCurve() override;

    bool ReportMode() const { return object().ReportMode; }
    void setReportMode(bool value) { object().ReportMode = value; }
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

    // The drawing (mdlCode.CGStepLargeNTCurveShow): the step curve, and with showPeakPoints the peak point
    // (from the mechanism with showPeaksFromMech) and, from the system only, the maximum-speed point.
    void CGStepLargeNTCurveShow(const QString &speedUnits, const QString &torqueUnits, bool showPeakPoints,
                                bool showPeaksFromMech, bool customMode, bool reportMode);

    curves::CurveFrame &Frame() { return *frame_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    curves::CurveWindowObject &object() const;
    void Solve();

    curves::CurveFrame *frame_ = nullptr;
};

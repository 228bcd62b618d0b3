#pragma once
// What the large curve windows have in common: their frame, the flags every one of them takes from its
// opener, the re-plot, the chart picture for reports, and the unloading that saves the axis choice.
// A window gives its name (which names its window object, CurveWindowObject.h) and its frame's spec, and
// adds its own Load() and drawing.
#include "curves/windows/CurveFrame.h"

#include <QWidget>

namespace curves {

class LargeCurveWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ReportMode READ ReportMode WRITE setReportMode)
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)
    Q_PROPERTY(bool logShowPeakPoints READ logShowPeakPoints WRITE setLogShowPeakPoints)
    Q_PROPERTY(bool logShowPeaksFromMech READ logShowPeaksFromMech WRITE setLogShowPeaksFromMech)
    Q_PROPERTY(bool SpeedX READ SpeedX WRITE setSpeedX)

public:
    ~LargeCurveWindow() override;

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

    // The re-plot (cmdGraph_Click) with the window's flags.
    Q_INVOKABLE void Redraw();
    // Writes the chart as it stands as a bitmap (report pictures); errors are reported.
    Q_INVOKABLE bool ChartPictureSave(const QString &path);

    CurveFrame &Frame() { return *frame_; }

protected:
    LargeCurveWindow(const QString &windowName, const FrameSpec &spec, QWidget *parent);

    void closeEvent(QCloseEvent *event) override;
    CurveWindowObject &object() const;
    // The test-speed solve of the speed-force windows: the continuous and the peak curve of the system at
    // the test speed, in the units shown.
    void ContinuousAndPeakSolve();

    CurveFrame *frame_ = nullptr;
};

} // namespace curves

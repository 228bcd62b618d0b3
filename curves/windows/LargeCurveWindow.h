#pragma once
// What the large curve windows have in common: their frame, the flags every one of them takes from its
// opener, the re-plot, the chart picture for reports, and the unloading that saves the axis choice.
// A window gives its name and its frame's spec, and adds its own Load() and drawing. What the opener gives
// (the properties below, curves::CurveWindowOpen) is the window's own, held by its frame.
#include "curves/windows/CurveFrame.h"

#include <QWidget>

namespace dao {
class Recordset;
}

namespace curves {

class LargeCurveWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ReportMode READ ReportMode WRITE setReportMode)
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)
    Q_PROPERTY(bool logShowPeakPoints READ logShowPeakPoints WRITE setLogShowPeakPoints)
    Q_PROPERTY(bool logShowPeaksFromMech READ logShowPeaksFromMech WRITE setLogShowPeaksFromMech)
    Q_PROPERTY(bool SpeedX READ SpeedX WRITE setSpeedX)
    Q_PROPERTY(bool MaxSpeedPointShow READ MaxSpeedPointShow WRITE setMaxSpeedPointShow)
    Q_PROPERTY(bool ShowingSearchResult READ ShowingSearchResult WRITE setShowingSearchResult)
    Q_PROPERTY(qint32 SystemID READ SystemId WRITE setSystemId)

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
    bool MaxSpeedPointShow() const { return object().MaxSpeedPointShow; }
    void setMaxSpeedPointShow(bool value) { object().MaxSpeedPointShow = value; }
    bool ShowingSearchResult() const { return object().ShowingSearchResult; }
    void setShowingSearchResult(bool value) { object().ShowingSearchResult = value; }
    // The system drawn, as the opener gives it; 0: none named.
    qint32 SystemId() const { return object().SystemID; }
    void setSystemId(qint32 id) { object().SystemID = id; }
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
    CurveWindowObject &object() { return frame_->Object(); }
    const CurveWindowObject &object() const { return frame_->Object(); }
    // At Load: the system given is put as the current row of `systems`, which the drawing reads; a window
    // given none draws the row its opener left `systems` on (every opener of the program names one).
    void SystemTake(dao::Recordset &systems);
    // The test-speed solve of the speed-force windows: the continuous and the peak curve of the system at
    // the test speed, in the units shown.
    void ContinuousAndPeakSolve();

    CurveFrame *frame_ = nullptr;
};

} // namespace curves

#pragma once
// The frame the large curve windows share: the chart, the axis choice (two picture buttons and the
// hidden check box that holds it, saved as "Settings"/"FlipAxes"), the two display-unit lists, the
// test-speed box with its results, the re-plot, the graph menu with "Save as bitmap", the hidden
// "Graph All Curves" walk and Print button, and the exit button.
//
// A window owns one frame and gives it what is its own: the title settings and the drawing of the
// re-plot, the test-speed solve, print, the walk's rule of which systems it draws. The frame holds the
// window's own flags and state (CurveWindowObject.h).
#include "charts/windows/ChartObject.h"
#include "curves/state/CurveWindowObject.h"

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace curves {

struct FrameSpec {
    bool linear = false; // unit types "Linear Speed"/"Force", else "Rotary Speed"/"Torque"
    // String-table numbers of the captions.
    int testSpeedText = 2288, continuousText = 2289, peakText = 2290;
    int speedUnitsText = 2291, torqueUnitsText = 2292;
    int solveText = 2286, graphText = 2287, menuText = 2293, saveBitmapText = 2294;
    int metafileText = 0;                // a hidden "Save as metafile" item when not 0
    bool peakResult = true;              // the step window shows the continuous result only
    bool graphAllCurves = true;          // the step window has no walk
    bool exitFocusAndEnter = true;       // exit button with focus picture and Enter key
    bool redrawAfterSave = false;        // "Save as bitmap" draws the chart again afterwards
    bool testSpeed = true;               // the test-speed box, its results and Solve
    bool resetBeforeDraw = true;         // the re-plot resets and clears the chart before the drawing
    bool axisClickAlwaysRedraws = false; // a click on the picture of the axis choice in force redraws too
    QString forceListName;               // the force/torque unit list's name when not the usual one
    int printText = 0;                   // the hidden Print button's caption number, else "Print Performance Curve"
};

// The frame of the speed-force windows: linear units, their own captions, an exit button without focus
// picture.
FrameSpec SpeedForceFrameSpec();

class CurveFrame : public QObject {
    Q_OBJECT

public:
    CurveFrame(QWidget *window, const FrameSpec &spec);
    ~CurveFrame() override;

    // What the window gives.
    std::function<void()> titleSettings;                          // re-plot step 2
    std::function<void()> draw;                                   // re-plot step 4, only once loaded
    std::function<void()> solve;                                  // Solve
    std::function<void()> print;                                  // the hidden Print button
    std::function<bool(const QString &motorType)> drawsMotorType; // the walk's rule
    std::function<void()> beforeWalkDraw;                         // the walk, before each system's re-plot

    CurveWindowObject &Object() { return settings_; }
    const CurveWindowObject &Object() const { return settings_; }
    charts::ChartObject &Chart() { return chart_; }
    QWidget *Window() const { return window_; }

    QComboBox *SpeedUnits() const { return cmbSpeedDisplayUnits_; }
    QComboBox *ForceUnits() const { return cmbForceDisplayUnits_; }
    QString SpeedUnitText() const;
    QString ForceUnitText() const;
    // Rows of the window's own below the frame's: the unit lists' grid and the results' grid.
    QGridLayout *UnitsGrid() const { return unitsGrid_; }
    QGridLayout *ResultsGrid() const { return resultsGrid_; }
    QLabel *ContinuousResult() const { return continuousResult_; }
    QLabel *ContinuousResultUnits() const { return continuousResultUnits_; }
    QLabel *PeakResult() const { return peakResult_; }
    QLabel *PeakResultUnits() const { return peakResultUnits_; }
    // The window's main column (the chart row first, the frame's controls below) and the chart's row, for
    // the window's own controls.
    QVBoxLayout *MainLayout() const { return mainLayout_; }
    QHBoxLayout *ChartRow() const { return chartRow_; }
    QHBoxLayout *BottomRow() const { return bottomRow_; }
    QVBoxLayout *ButtonColumn() const { return buttonColumn_; }

    // Speed on the horizontal axis: the hidden check box. Setting it shows the pictures of the state,
    // sets the check box (whose change re-plots) and lets pending events run.
    bool SpeedX() const;
    void SetSpeedX(bool speedOnX);

    // Loading: fills the unit lists and selects the user's defaults (nothing draws meanwhile), then takes
    // the axis choice from the settings.
    void UnitListsLoad();
    void SpeedXFromSetting();
    // Both, after which the window counts as loaded (its re-plots draw).
    void UnitsAndAxisLoad();
    // The test-speed unit label follows the speed list.
    void TestSpeedUnitsShow();

    // The test speed as a number in the speed unit shown; an empty box takes its default first.
    float TestSpeed();
    // "value" to the significant digits of the label's tag.
    static void ShowResult(QLabel *label, float value);

    // Re-plot (cmdGraph_Click): reset, clear and grid, the window's title settings, then its drawing
    // once loaded.
    void Replot();
    void GraphMenu();
    void SaveAsBitmap();
    void GraphAllCurves();
    void Exit();
    // Form_Unload: the axis choice is saved (once per widget).
    void Unload();

private:
    void Build(const FrameSpec &spec);
    void Connect();
    void TestSpeedLeft();
    // On a screen narrower or lower than the window's design: the button column moves beside the chart where the
    // row below is too wide, and the chart gives up the room the screen lacks.
    void ScreenRoomFit();
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString Proc(const char *handler) const;

    QWidget *window_;
    FrameSpec spec_;
    charts::ChartObject chart_;
    bool unloaded_ = false;
    bool roomFitted_ = false;
    CurveWindowObject settings_;

    QPushButton *picSpeedX_ = nullptr;
    QPushButton *picSpeedY_ = nullptr;
    QPushButton *picSaveGraph_ = nullptr;
    QCheckBox *chkFlipAxes_ = nullptr;
    QComboBox *cmbSpeedDisplayUnits_ = nullptr;
    QComboBox *cmbForceDisplayUnits_ = nullptr;
    QLineEdit *txtTestSpeed_ = nullptr;
    QLabel *lblTestSpeedUnits_ = nullptr;
    QLabel *continuousResult_ = nullptr;
    QLabel *continuousResultUnits_ = nullptr;
    QLabel *peakResult_ = nullptr;
    QLabel *peakResultUnits_ = nullptr;
    QPushButton *cmdSolve_ = nullptr;
    QPushButton *cmdGraph_ = nullptr;
    QPushButton *cmdGraphAllCurves_ = nullptr;
    QPushButton *cmdPrint_ = nullptr;
    QPushButton *cmdExit_ = nullptr;
    QGridLayout *unitsGrid_ = nullptr;
    QGridLayout *resultsGrid_ = nullptr;
    QVBoxLayout *mainLayout_ = nullptr;
    QHBoxLayout *chartRow_ = nullptr;
    QHBoxLayout *bottomRow_ = nullptr;
    QVBoxLayout *buttonColumn_ = nullptr;
    QMenu *mnuGraph_ = nullptr;
};

} // namespace curves

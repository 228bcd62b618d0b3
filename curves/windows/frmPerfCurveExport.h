#pragma once
// "Performance Curve Export": the developer's window that draws the catalog curves of one system (and of up
// to four others as data sets 3 to 6) with publication fonts, thick lines, legends and second axes, and
// writes the chart as a bitmap file.
//
// Its lasting state is the export window object (ExportObjects.h): closing resets it to its start.
#include "catalog/PerfCurve.h"
#include "curves/state/ExportObjects.h"
#include "curves/windows/CurveFrame.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace curves {

class frmPerfCurveExport : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int TypeToDisplay READ TypeToDisplay WRITE setTypeToDisplay)
    Q_PROPERTY(int SystemID READ SystemID WRITE setSystemID)
    Q_PROPERTY(int SystemTypeID READ SystemTypeID WRITE setSystemTypeID)
    Q_PROPERTY(bool ShowingSteppers READ ShowingSteppers WRITE setShowingSteppers)
    Q_PROPERTY(int ExportWidth READ ExportWidth WRITE setExportWidth)
    Q_PROPERTY(int ExportHeight READ ExportHeight WRITE setExportHeight)
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)

public:
    explicit frmPerfCurveExport(QWidget *parent = nullptr);
    ~frmPerfCurveExport() override;

    int TypeToDisplay() const { return object().TypeToDisplay; }
    // The product kind: its option, the step tables or not, the unit types, the curve-type options, the
    // type list; no system is chosen afterwards.
    void setTypeToDisplay(int kind);
    int SystemID() const { return object().SystemID; }
    // Chooses a system: the unit types of its motor (servo kind), then the curves are built and drawn. An
    // identifier without a systems row changes nothing else.
    void setSystemID(int id);
    int SystemTypeID() const { return systemTypeId_; }
    void setSystemTypeID(int id);
    bool ShowingSteppers() const { return showingSteppers_; }
    void setShowingSteppers(bool value) { showingSteppers_ = value; }
    int ExportWidth() const { return exportWidth_; }
    void setExportWidth(int pixels);
    int ExportHeight() const { return exportHeight_; }
    void setExportHeight(int pixels);
    bool CustomMode() const { return object().CustomMode; }
    void setCustomMode(bool value) { object().CustomMode = value; }
    int DatasetSystemID(int set) const { return object().DatasetSystemIDs[set - 3]; }
    void setDatasetSystemID(int set, int id) { object().DatasetSystemIDs[set - 3] = id; }

    // The opening sequence (also run when the window is first shown).
    Q_INVOKABLE void Load();
    bool SystemTypesFill();
    bool SystemsList();
    bool CurvesGenerate();
    bool PlotCurve();
    // Reads the size boxes: an empty box takes the chart's size on the screen; letters or a side beyond
    // 10,000 pixels are refused with a message (false then, the sizes unchanged).
    bool ExportSizeCollect();
    // "Export Now": the chart drawn at the export size into the export file, then back to its size. The
    // program's "Curves" folder is made when the file goes there; the file name's suffix gives the
    // picture format (see curves::ChartPictureSave).
    bool CurveExport();

    curves::CurveFrame &Frame() { return *frame_; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static curves::ExportObject &object() { return curves::ExportWindowObject(); }
    void Build();
    void Connect();
    void KindChosen(int option);
    void SystemChosen(int index);
    void UnitTypesSet(bool linear);
    void UnitListsRefill();
    bool PeakMode() const;
    catalog::PerfCurve &OtherCurve(int set);
    void LineWidthCommit(QLineEdit *box, bool grid, bool leaving);
    void Redraw();
    void DrawAtWindowScale();
    void Unload();

    curves::CurveFrame *frame_ = nullptr;
    std::array<QRadioButton *, 4> optSystemType_{};
    std::array<QRadioButton *, 2> optCurveType_{};
    QComboBox *cmbSystemType_ = nullptr;
    QComboBox *cmbSystem_ = nullptr;
    QComboBox *cmbAltSpeedUnits_ = nullptr;
    QComboBox *cmbAltForceUnits_ = nullptr;
    QCheckBox *chkAltSpeedUnitsVisible_ = nullptr;
    QCheckBox *chkAltTqUnitsVisible_ = nullptr;
    QCheckBox *chkShowGrid_ = nullptr;
    QCheckBox *chkShowTitle_ = nullptr;
    QLineEdit *txtGridLineWidth_ = nullptr;
    QComboBox *cmbGridColor_ = nullptr;
    QLineEdit *txtGraphLineWidth_ = nullptr;
    QLineEdit *txtGraphTitle_ = nullptr;
    QCheckBox *chkSystemNameForTitle_ = nullptr;
    QLineEdit *txtExportFilename_ = nullptr;
    QCheckBox *chkUseSystemName_ = nullptr;
    QLineEdit *txtExportWidth_ = nullptr;
    QLineEdit *txtExportHeight_ = nullptr;
    QComboBox *cmbResolution_ = nullptr;

    bool showingSteppers_ = false;
    int systemTypeId_ = -1;
    int exportWidth_ = 0;
    int exportHeight_ = 0;
    bool typeBusy_ = false;
    bool systemTypeBusy_ = false;
    bool systemBusy_ = false;
    bool widthBusy_ = false;
    bool heightBusy_ = false;
    bool loaded_ = false;
    bool unloaded_ = false;

    catalog::PerfCurve baseCurve_;
    catalog::PerfCurve peakCurve_;
    std::array<catalog::PerfCurve, 4> otherPeak_;
    std::array<catalog::PerfCurve, 4> otherContinuous_;
};

} // namespace curves

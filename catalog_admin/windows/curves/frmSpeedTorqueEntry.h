#pragma once
// "frmSpeedTorqueEntry": the peak, continuous and alternate-temperature speed-torque curves of one servo
// system, point by point, drawn in the small chart (continuous blue, peak red, the chosen alternate
// temperature green), solved at a test speed; the peak curve computed from the motor and drive; the
// curves of another system of the type copied in; a double-click on the chart opens the large window.
//
// The opener sets CustomMode (a user-defined system: no alternate temperatures and no computation, the
// instructions instead), then calls Load() and shows the window modal.
#include "catalog_admin/windows/curves/CurveEntryWindow.h"

class QGroupBox;
class QLineEdit;
class QListWidget;
namespace curve_windows {
class PointList;
}

namespace catalog_admin {

class frmSpeedTorqueEntry : public curve_windows::CurveEntryWindow {
    Q_OBJECT
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE setCustomMode)
    Q_PROPERTY(QString AltTemp READ AltTemp WRITE setAltTemp)
public:
    explicit frmSpeedTorqueEntry(QWidget *parent = nullptr);

    bool CustomMode() const { return customMode_; }
    void setCustomMode(bool customMode);
    QString AltTemp() const { return altTemp_; }
    // Chooses a temperature and lists its points.
    void setAltTemp(const QString &temperature);

    Q_INVOKABLE void Load();
    // Opens the large curve window; false while it is already open from here (or when it failed).
    Q_INVOKABLE bool LargeCurveShow();
    // Fills the temperature chooser and chooses "<NONE>"; false after a reported failure.
    Q_INVOKABLE bool AltTempsFill();
    // Asks, checks the inputs and replaces the peak curve by a computed one; true when it did.
    Q_INVOKABLE bool CurveCompute();

    curve_windows::PointList *PeakList() const { return peak_; }
    curve_windows::PointList *ContinuousList() const { return continuous_; }
    curve_windows::PointList *AltTempList() const { return altList_; }

protected:
    void Graph() override;

private:
    QLayout *MakeComputeBlock();
    QLayout *MakeAltTempColumn();
    void ComputeClick();
    void CopyClick();
    void ChooserLeft();

    bool customMode_ = false;
    QString altTemp_ = QStringLiteral("NONE");
    bool settingAltTemp_ = false;
    bool largeShowing_ = false;
    curve_windows::PointList *peak_ = nullptr;
    curve_windows::PointList *continuous_ = nullptr;
    curve_windows::PointList *altList_ = nullptr;
    QComboBox *cmbAltTemp_ = nullptr;
    QLineEdit *txtBusVoltage_ = nullptr;
    QLineEdit *txtSpeedSteps_ = nullptr;
    QPushButton *cmdCopy_ = nullptr;
    QGroupBox *fraInstructions_ = nullptr;
    std::vector<QWidget *> altTempControls_;
    std::vector<QWidget *> computeControls_;
};

} // namespace catalog_admin

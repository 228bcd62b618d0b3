#pragma once
// The window "Duviri profile definition": how the current mechanism must move. The user picks a profile
// type, marks the given inputs, types them with units and presses Plot; the profile is solved, stored
// with the mechanism and drawn, and the selected system is evaluated again.
//
// The window edits the profile of the mechanism it is made for, and is told whether that mechanism has a profile
// yet; its opener (ProfileEditorOpen.h) reads both from the stored rows. Creating the window loads it: the
// mechanism's row (tblLeadScrews is positioned on it), and a stored profile read, solved and stored again. A road
// that shows it opens it in place of the window it came from, which shows again when it goes.
#include "common/windows/binding/ShownState.h"
#include "charts/windows/ChartObject.h"
#include "profile/ProfileEditor.h"
#include "profile/windows/ProfileChart.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace profile {

class frmTriangleProfile : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool logHideSegment READ logHideSegment WRITE setLogHideSegment)
    Q_PROPERTY(int MechId READ MechId CONSTANT)

public:
    frmTriangleProfile(std::int32_t mechId, bool newProfile, QWidget *parent = nullptr);
    ~frmTriangleProfile() override;

    // The mechanism whose profile the window edits.
    std::int32_t MechId() const { return editor_->MechId(); }

    // Set by the report builder around the plot whose picture it saves.
    bool logHideSegment() const { return editor_->hideSegment; }
    void setLogHideSegment(bool value) { editor_->hideSegment = value; }

    bool ProfileSave();
    Q_INVOKABLE bool ProfilePlot(bool suppressGraph = false);
    // Writes the chart as it stands as a bitmap (the report's profile picture); errors are reported.
    Q_INVOKABLE bool ChartPictureSave(const QString &path);
    void cmdSave_Click();

    bool CancelFlagCurve() const { return editor_->CancelFlagCurve(); }
    void setCancelFlagCurve(bool value);
    bool CancelFlagPoint() const { return editor_->CancelFlagPoint(); }
    void setCancelFlagPoint(bool value);
    QString CurveWarning() const { return editor_->curveWarning; }
    void setCurveWarning(const QString &text) { editor_->curveWarning = text; }
    QString PointWarning() const { return editor_->pointWarning; }
    void setPointWarning(const QString &text) { editor_->pointWarning = text; }
    QString TorqueLegend() const { return editor_->torqueLegend; }
    void setTorqueLegend(const QString &text) { editor_->torqueLegend = text; }

    // The window shows something other than the profile it loaded or last stored.
    bool ProfileChanged() const { return shown_.Changed(); }

    // The custom segment list.
    float CurrentSegmentEndSpeed() { return editor_->CurrentSegmentEndSpeed(); }
    float CurrentSegmentEndTime() { return editor_->CurrentSegmentEndTime(); }
    bool MiniProfileAdd(int blockType);

    // Which page shows: the duty-cycle definition (true) or the duviri profile.
    bool DefineByDutyCycle() const { return editor_->form.definedByDutyCycle; }
    void setDefineByDutyCycle(bool value);
    charts::ChartObject &Chart() { return mgProfile_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void BuildInputGrid(QWidget *page, QVBoxLayout *column);
    void BuildResultsAndSegment(QWidget *page, QVBoxLayout *left, QVBoxLayout *right);
    // The direction labels are as high as the longest of the four texts needs at their width.
    void DirectionsFit();
    void BuildDutyCyclePage();
    void ConnectEvents();
    void Load();
    // The stored figures whose unit is missing or none their list holds (the profile's inputs; an actuator's speed
    // at the applied force): their lists show no unit, and they are told in one box. True when there was any.
    bool StoredUnitFaultsShow(bool actuator);

    // Between the controls and the editor's form.
    void FormFromControls();
    void ControlsFromForm();
    void SegmentControlsFromForm();
    // Whether every figure typed into the shown window's number boxes is one its rule takes; false after the
    // message about the first one refused (the window stays on its box). Every road that stores a typed figure
    // asks it first.
    bool TypedFiguresGood();
    // After an editor operation: what the window shows is stored when the editor holds no edit.
    void StoredShown();
    // Runs an editor operation of a segment button between the controls and the form.
    void SegmentAction(const char *handler, const std::function<void()> &action);
    void ShowCaution();

    // Type layout and marks.
    void ProfileTypeChosen(int index);
    void TypeLayout(int index);
    void CustomTypeStart();
    void ChartCaptionOnly();
    int ChosenType() const;
    bool MarkCountValid() const;
    void MarksRecheck();
    void MarkClicked(QCheckBox *box, bool checked);
    void SegmentLoadRow(bool marked);
    void NewProfileLayout();
    void SetNewSegment(bool value);
    void ShowRow(std::initializer_list<QWidget *> controls, bool visible);

    void ExitClicked();
    // Yes to the question before leaving: stores the edits; true when the window may go (stored, or refused and
    // the user discards them).
    bool SavedToLeave();
    // The header's project, mechanism and saved system, each time the window is shown or activated.
    void HeaderFill();
    void DeleteClicked();
    void GraphMenu();

    // The kind of the mechanism, as its row holds it ("" when the mechanism is gone).
    QString MechType() const;

    charts::ChartObject mgProfile_;
    std::unique_ptr<profile::ProfileChartControl> chartView_;
    std::unique_ptr<profile::ProfileEditor> editor_;
    binding::LoadedState shown_{this};
    QString mechType_;
    bool exiting_ = false;
    bool definingByDutyCycle_ = false; // re-entry guard of setDefineByDutyCycle

    // Controls (their objectNames are the design's names).
    QLabel *lblProjectName_ = nullptr, *lblMechName_ = nullptr, *lblSelectedSystem_ = nullptr;
    QGroupBox *fraDefineBy_ = nullptr;
    std::array<QRadioButton *, 2> optProfileDefineBy_{};
    QWidget *fraDefineByProfile_ = nullptr;
    QWidget *fraDefineByDutyCycle_ = nullptr;
    QLineEdit *txtPercentDuty_ = nullptr, *txtNft_ = nullptr;
    QComboBox *cmbMaxSpeedAtAppliedForce_ = nullptr;
    QPushButton *cmdDutyCycleSave_ = nullptr;
    QCheckBox *chkDefinedByDutyCycle_ = nullptr;
    std::array<QGroupBox *, 4> directionFrames_{};
    std::array<QLabel *, 4> directionLabels_{};
    QGridLayout *inputGrid_ = nullptr;
    std::array<QPushButton *, 4> picProfileType_{};
    std::array<QRadioButton *, 4> optProfileType_{};
    QCheckBox *chkMaximumSpeed_ = nullptr, *chkDisplacement_ = nullptr, *chkMoveTime_ = nullptr,
              *chkAccelerationRate_ = nullptr, *chkAccelTime_ = nullptr;
    QLineEdit *txtNmLTri_ = nullptr, *txtDispLTri_ = nullptr, *txtTmTri_ = nullptr, *txtAlTri_ = nullptr,
              *txtAccelTime_ = nullptr, *txtTDwell_ = nullptr, *txtThrustLoad_ = nullptr;
    QComboBox *cmbNmLTriUnits_ = nullptr, *cmbDispLTriUnits_ = nullptr, *cmbTmTriUnits_ = nullptr,
              *cmbAlTriUnits_ = nullptr, *cmbAccelTimeUnits_ = nullptr, *cmbTDwellUnits_ = nullptr,
              *cmbThrustLoadUnits_ = nullptr;
    QLabel *lblDwellTime_ = nullptr, *lblThrustLoad_ = nullptr;
    QCheckBox *chkDwellTorqueRequired_ = nullptr, *chkSegmentTorqueRequired_ = nullptr;
    QLabel *lblMaxMotorSpeed_ = nullptr, *lblNmmTri1_ = nullptr, *lblMaxMotorSpeedUnits_ = nullptr;
    QLabel *lblAccDispLCaption_ = nullptr, *lblAccDispL_ = nullptr, *lblAccDispLUnits_ = nullptr;
    QLabel *lblTravDispLCaption_ = nullptr, *lblTravDispL_ = nullptr, *lblTravDispLUnits_ = nullptr;
    QLabel *lblSegmentCaption_ = nullptr, *lblSegmentNumber_ = nullptr, *lblNewSegment_ = nullptr;
    QLabel *lblStartSpeedCaption_ = nullptr, *lblStartSpeed_ = nullptr, *lblStartSpeedUnits_ = nullptr;
    QPushButton *cmdPrevSegment_ = nullptr, *cmdNextSegment_ = nullptr, *cmdMiniTriangle_ = nullptr,
                *cmdMiniTrapezoid_ = nullptr, *cmdMiniVariable_ = nullptr, *cmdSaveSegment_ = nullptr,
                *cmdDeleteSegment_ = nullptr;
    QLabel *lblCaution_ = nullptr;
    QPushButton *cmdSave_ = nullptr, *cmdPrint_ = nullptr, *cmdDeleteProfile_ = nullptr, *cmdExit_ = nullptr,
                *picSaveGraph_ = nullptr;
};

} // namespace profile

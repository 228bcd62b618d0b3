#pragma once
// The modal dialog with which the profile editor inserts a block of segments (a triangle, a 1/3-1/3-1/3
// trapezoid or a variable trapezoid move, with an optional dwell) into a custom profile. The user marks
// the given quantities, types them with units and presses Plot: the block is solved, its inputs kept
// for the next use, its points' times made absolute, and the dialog closes. Cancel, Esc and the close
// box leave CancelFlag as the caller set it (True) and write nothing.
#include "engineering/ProfilePoints.h"
#include "profile/BlockSolving.h"
#include "profile/segments/SegmentBlock.h"
#include "profile/windows/segments/SegmentDialog.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace profile {

class frmTriangleSegments : public QDialog, public profile::SegmentDialog {
    Q_OBJECT

public:
    // Loads the dialog: unit lists of the current mechanism's kind, the user's default units, every
    // box "0.0", then the inputs kept for the current block type. Errors reach the caller.
    explicit frmTriangleSegments(QWidget *parent = nullptr);
    ~frmTriangleSegments() override;

    bool CancelFlag() const override { return cancelFlag_; }
    void setCancelFlag(bool value) override { cancelFlag_ = value; }
    void setProfileStored(bool stored) override { profileStored_ = stored; }
    int ProfileType() const override { return profileType_; }
    void setProfileType(int type) override;
    float StartingTime() const override { return startingTime_; }
    void setStartingTime(float seconds) override { startingTime_ = seconds; }
    QString StartingSpeedUnits() const override;
    void setStartingSpeedUnits(const QString &units) override;
    float StartingSpeed() const override { return startingSpeed_; }
    void setStartingSpeed(float value) override;
    bool SettingsLoad() override;
    const engineering::ProfilePoints &SegmentPoints() const override { return segmentPoints_; }

    bool SettingsSave();
    bool ProfileSetup();
    bool SegmentsPlot();
    bool TimeShift();

    bool CancelFlagCurve() const { return cancelFlagCurve_; }
    QString CurveWarning() const { return curveWarning_; }
    // The ramp and traverse of the last solved variable trapezoid, in the display unit of displacement.
    const profile::RampFigures &Ramps() const { return ramps_; }

public slots:
    void reject() override; // Cancel, Esc and the close box

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void ConnectEvents();
    void Load();
    void cmdPlot_Click();
    void MaximumSpeedClicked(bool checked);
    void MarkBoxesRefresh();
    void ShowRow(profile::BlockRow row, bool visible);

    // Between the controls and the block logic.
    profile::Block InputsFromControls() const;
    void ControlsFromInputs(const profile::Block &inputs);
    void SelectUnit(QComboBox *list, const QString &units);

    bool rotaryMode_ = false;
    bool cancelFlag_ = true;
    bool cancelFlagCurve_ = false;
    int profileType_ = 0;
    bool profileStored_ = false;
    float startingTime_ = 0.0f;
    float startingSpeed_ = 0.0f;
    QString curveWarning_;
    profile::RampFigures ramps_;
    engineering::ProfilePoints segmentPoints_;

    // Controls; their objectNames are the names the rest of the program and the tests use.
    std::array<QGroupBox *, 3> directionFrames_{};
    QLabel *lblStartSpeedCaption_ = nullptr, *lblStartSpeed_ = nullptr, *lblStartSpeedUnits_ = nullptr;
    std::array<QCheckBox *, profile::BlockRow::RowCount> marks_{}; // none for the dwell
    std::array<QLineEdit *, profile::BlockRow::RowCount> values_{};
    std::array<QComboBox *, profile::BlockRow::RowCount> units_{};
    std::array<QCheckBox *, 5> markBoxes_{}; // MarkBoxes: the order in which a refresh re-marks them
    QPushButton *cmdPlot_ = nullptr, *cmdCancel_ = nullptr;
};

} // namespace profile

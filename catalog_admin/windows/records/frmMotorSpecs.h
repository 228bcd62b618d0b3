#pragma once
// "frmMotorSpecs": one row of Motors (a servo, DC, gearmotor or other motor) through tblMotors, laid out
// by its kind, with the option sheet of the motor (brake, shaft seal, feedback device), the totals the
// choice gives, the derating block, the alternate-temperature row and the six-step column. The option
// logic is catalog_admin::MotorOptions; this window shows it and hands the user's clicks to it.
#include "catalog_admin/records/MotorOptions.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace record_controls {
struct CommandRow;
}

namespace catalog_admin {

class SpecProtocol;

class frmMotorSpecs : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool AddFlag READ AddFlag WRITE SetAddFlag)
    Q_PROPERTY(qint32 RecordID READ RecordID WRITE SetRecordID)
    Q_PROPERTY(bool BrakeSelected READ BrakeSelected WRITE SetBrakeSelected)
    Q_PROPERTY(bool ShaftSealSelected READ ShaftSealSelected WRITE SetShaftSealSelected)
    Q_PROPERTY(bool ResolverSelected READ ResolverSelected)
    Q_PROPERTY(bool SinEncSelected READ SinEncSelected)
    Q_PROPERTY(bool IncEncSelected READ IncEncSelected)
    Q_PROPERTY(bool TFXSelected READ TFXSelected)
    Q_PROPERTY(bool BissSinEncSelected READ BissSinEncSelected)
    Q_PROPERTY(bool FeedbackSelected READ FeedbackSelected WRITE SetFeedbackSelected)
    Q_PROPERTY(bool DeratingsActive READ DeratingsActive WRITE SetDeratingsActive)
    Q_PROPERTY(bool AltTempPresent READ AltTempPresent WRITE SetAltTempPresent)
    Q_PROPERTY(qint32 AltTemp READ AltTemp WRITE SetAltTemp)
    Q_PROPERTY(bool SuppressFilterOptions READ SuppressFilterOptions WRITE SetSuppressFilterOptions)
    Q_PROPERTY(float TotalMotorJ READ TotalMotorJ)
    Q_PROPERTY(float TotalMotorWeight READ TotalMotorWeight)
public:
    explicit frmMotorSpecs(QWidget *parent = nullptr);
    ~frmMotorSpecs() override;

    Q_INVOKABLE void Load();
    // What the opener gives before Load(): a new record, or the record of that identifier; the window keeps
    // them as its own (Save and Add change them).
    bool AddFlag() const;
    void SetAddFlag(bool adding);
    qint32 RecordID() const;
    void SetRecordID(qint32 id);

    bool BrakeSelected() const { return options_.BrakeSelected(); }
    void SetBrakeSelected(bool selected);
    bool ShaftSealSelected() const { return options_.ShaftSealSelected(); }
    void SetShaftSealSelected(bool selected);
    bool FeedbackSelected() const { return options_.FeedbackSelected(); }
    void SetFeedbackSelected(bool selected);
    bool ResolverSelected() const { return options_.ResolverSelected(); }
    bool SinEncSelected() const { return options_.SinEncSelected(); }
    bool IncEncSelected() const { return options_.IncEncSelected(); }
    bool TFXSelected() const { return options_.TFXSelected(); }
    bool BissSinEncSelected() const { return options_.BissSinEncSelected(); }
    bool DeratingsActive() const { return deratingsActive_; }
    void SetDeratingsActive(bool active);
    bool AltTempPresent() const { return altTempPresent_; }
    void SetAltTempPresent(bool present);
    std::int32_t AltTemp() const { return altTemp_; }
    void SetAltTemp(std::int32_t rise);
    bool SuppressFilterOptions() const { return suppressFilterOptions_; }
    void SetSuppressFilterOptions(bool suppress);
    float TotalMotorJ() const { return totalJ_; }
    float TotalMotorWeight() const { return totalWeight_; }

private:
    void BuildControls();
    void Wire();
    // The kind's layout, then the name rule; run for every row shown.
    void KindLayout();
    void NameRule();
    void SixStepFieldsHide(bool hide);
    // The model's state into the option controls, the rows they show and the totals.
    void ShowOptions();
    void ShowTotals();
    catalog_admin::MotorComponents Components() const;
    void AvailabilityClicked();
    void DeviceClicked(int index, bool checked);
    void TotalBoxLeft(int index);
    void DimensionsClick();

    catalog_admin::MotorOptions options_;
    SpecProtocol *protocol_ = nullptr;
    record_controls::CommandRow *commands_ = nullptr;
    bool deratingsActive_ = false;
    bool altTempPresent_ = false;
    std::int32_t altTemp_ = 0;
    bool suppressFilterOptions_ = false;
    float totalJ_ = 0.0f;
    float totalWeight_ = 0.0f;
    bool showing_ = false;

    QLineEdit *txtMName_ = nullptr;
    QComboBox *cmbMType_ = nullptr;
    QLabel *kindLabel_ = nullptr; // Label1(0)
    QLabel *frmSinusoidal_ = nullptr;
    QLabel *frm6Step_ = nullptr;
    QList<QWidget *> sixStep_; // the column's boxes and labels
    QList<QWidget *> gearhead_;
    QList<QWidget *> brakeRow_;
    QList<QWidget *> shaftSealRow_;
    QList<QWidget *> optionBlock_;
    QList<QWidget *> deratingBlock_;
    QList<QWidget *> encoderDeratingRows_;
    QList<QWidget *> altTempRow_;
    QList<QFrame *> rowLines_;
    QGridLayout *valuesGrid_ = nullptr;
    QLabel *deratingCaptions_[3] = {}; // brake, encoder, brake with encoder
    QLabel *lblAltTemp_ = nullptr;
    QCheckBox *chkBrake_ = nullptr;
    QCheckBox *chkShaftSeal_ = nullptr;
    QCheckBox *chkFeedback_ = nullptr;
    QRadioButton *optFeedback_[catalog_admin::FeedbackDeviceCount] = {};
    QCheckBox *chkBrakeAvailable_ = nullptr;
    QCheckBox *chkShaftSealAvailable_ = nullptr;
    QCheckBox *chkIncEncAvailable_ = nullptr;
    QCheckBox *chkSinEncAvailable_ = nullptr;
    QCheckBox *chkResolverAvailable_ = nullptr;
    QLabel *lblFBRank_ = nullptr;
    QLabel *lblMotorJ_ = nullptr;
    QLabel *lblBrakeJ_ = nullptr;
    QLabel *lblResJ_ = nullptr;
    QLabel *lblMotorWeight_ = nullptr;
    QLabel *lblBrakeWtAdd_ = nullptr;
    QLineEdit *totalJBox_ = nullptr; // txtValue(1)
    QLineEdit *totalWeightBox_ = nullptr;
    QLabel *inertiaCaption_ = nullptr; // Label1(18)
    QLabel *weightCaption_ = nullptr;  // Label1(34)
};

} // namespace catalog_admin

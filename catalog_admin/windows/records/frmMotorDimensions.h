#pragma once
// The outline dimension windows: a drawing chosen by the row's frame code and five dimensions with their
// units, read-only for users and edited and saved (in stored units) in developer mode. One design serves
// five windows, each under its own name:
//   frmMotorDimensions            a motor of tblMotors: three of the rows are totals of a base and the
//                                 adders of the options the motor window reports as chosen
//   frmStepMotorDimensions        a step motor of tblStepMotors
//   frmSlideDimensions            a precision table of tblSlides
//   frmActuatorDimensions         an electric cylinder of tblActuators
//   frmRodlessActuatorDimensions  a rodless positioner of tblSlides
// The motor and step motor ones store a new record when opened with AddFlag (DimensionsShow).
// The motor window's choices are kept for the whole run (an opener that sets none leaves the last ones).
#include "catalog_admin/records/FrameOutlines.h"

#include <QDialog>
#include <QString>
#include <QVariantMap>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace catalog_admin {

class SpecProtocol;

class frmMotorDimensions : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool AddFlag READ AddFlag WRITE SetAddFlag)
    Q_PROPERTY(qint32 RecordID READ RecordID WRITE SetRecordID)
    Q_PROPERTY(bool BrakeSelected READ BrakeSelected WRITE SetBrakeSelected)
    Q_PROPERTY(bool SinEncSelected READ SinEncSelected WRITE SetSinEncSelected)
    Q_PROPERTY(bool ShaftSealSelected READ ShaftSealSelected WRITE SetShaftSealSelected)
    Q_PROPERTY(float TotalMotorLength READ TotalMotorLength)
    Q_PROPERTY(float TotalShaftDia READ TotalShaftDia)
    Q_PROPERTY(float TotalMotorWeight READ TotalMotorWeight)
public:
    using Variant = catalog_admin::FrameFamily;
    explicit frmMotorDimensions(Variant variant, QWidget *parent = nullptr);

    static QString WindowName(Variant variant);

    Q_INVOKABLE void Load();
    // What the opener gives before Load(): a new record, or the record of that identifier; the window keeps
    // them as its own (Save and Add change them).
    bool AddFlag() const;
    void SetAddFlag(bool adding);
    qint32 RecordID() const;
    void SetRecordID(qint32 id);

    // Appends the family's frame codes to the list; false after a reported failure.
    bool FramesList();

    bool BrakeSelected() const;
    void SetBrakeSelected(bool selected);
    bool SinEncSelected() const;
    void SetSinEncSelected(bool selected);
    bool ShaftSealSelected() const;
    void SetShaftSealSelected(bool selected);
    float TotalMotorLength() const { return totalLength_; }
    float TotalShaftDia() const { return totalShaftDia_; }
    float TotalMotorWeight() const { return totalWeight_; }
    // Recompute and show the three totals of the motor window.
    bool MotorLengthCalc();
    bool MotorShaftDiaCalc();
    bool MotorWeightCalc();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildControls();
    void Wire();
    void FrameChosen();
    void ShowFrameList();
    void ShowTotal(int row, float total);
    void BaseBoxLeft(int row);

    Variant variant_;
    SpecProtocol *protocol_ = nullptr;
    float totalLength_ = 0.0f;
    float totalShaftDia_ = 0.0f;
    float totalWeight_ = 0.0f;
    QLabel *captions_[catalog_admin::DimensionRows] = {};
    QLineEdit *boxes_[catalog_admin::DimensionRows] = {};
    QLabel *units_[catalog_admin::DimensionRows] = {};
    QLabel *heading_ = nullptr;
    QLabel *frameCaption_ = nullptr;
    QComboBox *cmbMFrameType_ = nullptr;
    QLabel *imgMotorType_ = nullptr;
    QPushButton *cmdSave_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
    // The motor window's hidden parts of the totals.
    QLabel *lblLem_ = nullptr, *lblBrakeLenAdd_ = nullptr, *lblSinEncLenAdd_ = nullptr;
    QLabel *lblBaseShaftDia_ = nullptr, *lblSinEncBoreAdder_ = nullptr;
    QLabel *lblMWeight_ = nullptr, *lblBrakeWtAdd_ = nullptr;
};

// Opens the dimension window `name` modal, given `properties` and the record `record` shows: while that
// record is new, a motor dimension window adds it, and the record it stored is the one `record` edits from
// then on.
void DimensionsShow(const QString &name, SpecProtocol &record, QVariantMap properties = {});

} // namespace catalog_admin

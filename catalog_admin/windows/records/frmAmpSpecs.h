#pragma once
// The drive record windows: "frmAmpSpecs" shows a servo drive (a row of Amps through tblAmps) and
// "frmStepAmpSpecs" a step drive (StepAmps through tblStepAmps), each on the record its opener names,
// with its frame letter's outline picture and description. One design serves both names; the step
// drive has no drive type, phases, currents or regeneration values.
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
namespace record_controls {
struct CommandRow;
}

namespace catalog_admin {

class SpecProtocol;

class frmAmpSpecs : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool AddFlag READ AddFlag WRITE SetAddFlag)
    Q_PROPERTY(qint32 RecordID READ RecordID WRITE SetRecordID)
    Q_PROPERTY(QString AmpType READ AmpType WRITE SetAmpType)
public:
    enum class Variant { Servo, Step };
    explicit frmAmpSpecs(Variant variant, QWidget *parent = nullptr);
    ~frmAmpSpecs() override;

    static QString WindowName(Variant variant);

    Q_INVOKABLE void Load();
    // What the opener gives before Load(): a new record, or the record of that identifier; the window keeps
    // them as its own (Save and Add change them).
    bool AddFlag() const;
    void SetAddFlag(bool adding);
    qint32 RecordID() const;
    void SetRecordID(qint32 id);

    // Fills the frame letter list; false after a reported failure.
    bool AmpFrameTypesFill();
    QString AmpType() const { return ampType_; }
    // Applies a frame letter: its outline picture and the description of its drive family.
    void SetAmpType(const QString &letter);

private:
    void BuildServo();
    void BuildStep();
    void BuildCommon(QGridLayout *values, QGridLayout *sizes);
    void Wire();
    void DriveTypeRule();
    void ShowLists(bool converted);

    Variant variant_;
    SpecProtocol *protocol_ = nullptr;
    QString ampType_;
    QLineEdit *txtAmpName_ = nullptr;
    QComboBox *cmbAmpType_ = nullptr;
    QComboBox *cmbAmpFrameType_ = nullptr;
    QLabel *lblAmpFrameType_ = nullptr;
    QLabel *imgAmpSize_ = nullptr;
    QLabel *lblI30Min_ = nullptr;
    QLabel *lblDC_ = nullptr;
    QLineEdit *txtI30Min_ = nullptr;
    QLineEdit *txtDc_ = nullptr;
    QCheckBox *chkPI_ = nullptr;
    QCheckBox *chkSinglePhase_ = nullptr;
    QCheckBox *chkThreePhase_ = nullptr;
    QLabel *lblInstructions_ = nullptr;
    record_controls::CommandRow *commands_ = nullptr;
};

} // namespace catalog_admin

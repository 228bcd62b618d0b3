#pragma once
// "frmLinearMotorSpecs": one linear motor (a row of Motors whose strMType is "Linear"), read through a
// recordset of its own so that the shared tblMotors keeps its row. It opens on the motor its opener names
// (RecordID, with the SystemName of the system it was opened on), or for a new motor (none named). Opened beside the browser, it keeps its own adding and changed flags, so other
// record windows never see them; it works on the motor it loaded whatever the browser selects meanwhile.
#include <QDialog>
#include <QString>
#include <QVariant>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
namespace dao {
class Recordset;
}
namespace record_controls {
struct CommandRow;
}

namespace catalog_admin {

class SpecProtocol;

class frmLinearMotorSpecs : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool AddFlag READ AddFlag WRITE SetAddFlag)
    Q_PROPERTY(qint32 RecordID READ RecordID WRITE SetRecordID)
    Q_PROPERTY(QString SystemName MEMBER openedSystemName_)
    // The system whose name heads the performance block of the motor sheet: the one the window was opened
    // on while it shows that system's motor, else none (empty).
    Q_PROPERTY(QString PerformanceSystemName READ PerformanceSystemName)
public:
    explicit frmLinearMotorSpecs(QWidget *parent = nullptr);
    ~frmLinearMotorSpecs() override;

    Q_INVOKABLE void Load();
    // What the opener gives before Load(): a new record, or the record of that identifier; the window keeps
    // them as its own (Save and Add change them).
    bool AddFlag() const;
    void SetAddFlag(bool adding);
    qint32 RecordID() const;
    void SetRecordID(qint32 id);

    // The magnet-way lengths ticked, as users see them; false after a reported failure.
    bool MagnetWayLengthsBuild();

    bool MotorAdding() const;
    bool DataChanged() const;
    // Before the open window is loaded again for another motor: true when it holds no unsaved edit, or the
    // user saved or dropped it (developer mode asks).
    Q_INVOKABLE bool MayLoadAgain();
    QString PerformanceSystemName() const;

private:
    void BuildControls();
    void Wire();
    bool MoveRow(int move);
    void PrintClick();
    void DimensionsClick();

    std::unique_ptr<dao::Recordset> motors_;
    SpecProtocol *protocol_ = nullptr;
    record_controls::CommandRow *commands_ = nullptr;
    QString openedSystemName_; // the system the window was opened on, and its motor
    QVariant openedMotorId_;
    QLineEdit *txtMName_ = nullptr;
    QCheckBox *chkMagnetWayLength_[5] = {};
    QLabel *lblMagnetWayLengths_ = nullptr;
    QLabel *lblRatedAmbientTempUnits_ = nullptr;
    QLabel *lblTempRiseUnits_ = nullptr;
};

} // namespace catalog_admin

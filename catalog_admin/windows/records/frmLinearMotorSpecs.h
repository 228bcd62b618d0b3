#pragma once
// "frmLinearMotorSpecs": one linear motor (a row of Motors whose strMType is "Linear"), read through a
// recordset of its own so that the shared tblMotors keeps its row. It opens on the motor of the current
// system (tblSystems' current row), or for a new motor. Opened beside the browser, it keeps its own
// adding and changed flags, so other record windows never see them; it works on the motor it loaded
// whatever the browser selects meanwhile.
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
    // The system whose name heads the performance block of the motor sheet: the one the window was opened
    // on while it shows that system's motor, else none (empty).
    Q_PROPERTY(QString PerformanceSystemName READ PerformanceSystemName)
public:
    explicit frmLinearMotorSpecs(QWidget *parent = nullptr);
    ~frmLinearMotorSpecs() override;

    Q_INVOKABLE void Load();

    // The magnet-way lengths ticked, as users see them; false after a reported failure.
    bool MagnetWayLengthsBuild();

    bool MotorAdding() const { return adding_; }
    bool DataChanged() const { return dataChanged_; }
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
    bool adding_ = false;
    bool dataChanged_ = false;
    QString openedSystemName_; // the system the window was opened on, and its motor
    QVariant openedMotorId_;
    QLineEdit *txtMName_ = nullptr;
    QCheckBox *chkMagnetWayLength_[5] = {};
    QLabel *lblMagnetWayLengths_ = nullptr;
    QLabel *lblRatedAmbientTempUnits_ = nullptr;
    QLabel *lblTempRiseUnits_ = nullptr;
};

} // namespace catalog_admin

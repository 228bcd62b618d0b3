#pragma once
// The system definition windows: a catalog system made of a motor, a drive and, for electric
// cylinders, rodless positioners and precision tables, a mechanical product. One design serves five
// windows, each under its own name:
//   frmDefineSystem                 servo and direct-drive systems, with the custom mode of custom
//                                   system types (placeholder motor and drive from three figures)
//   frmStepDefineSystem             step systems
//   frmDefineActuatorSystem         electric-cylinder systems (an Actuators row)
//   frmDefineRodlessActuatorSystem  rodless-positioner systems (a Slides row)
//   frmDefineSlideSystem            precision-table systems (a Slides row)
// The opener sets the properties SystemTypeID with SystemTypeName (the English piece of the type's name) and
// SystemTypeStored (the name as stored), CustomMode, AddFlag (a new system) and SystemID (the system edited; 0:
// the row the systems recordset stands on), then calls Load(), then shows the window modal. The window keeps
// them as its own; after the first save it edits the row it wrote.
#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace catalog_admin {

struct DefinitionEntry;

class frmDefineSystem : public QDialog {
    Q_OBJECT
    Q_PROPERTY(qint32 SystemTypeID READ SystemTypeID WRITE SetSystemTypeID)
    Q_PROPERTY(bool CustomMode READ CustomMode WRITE SetCustomMode)
    Q_PROPERTY(QString SystemTypeName MEMBER systemTypeName_)
    Q_PROPERTY(QString SystemTypeStored MEMBER systemTypeStored_)
    Q_PROPERTY(bool AddFlag MEMBER adding_)
    Q_PROPERTY(qint32 SystemID MEMBER editedSystemId_)
public:
    enum class Variant { Servo, Step, Actuator, Rodless, Slide };

    explicit frmDefineSystem(Variant variant, QWidget *parent = nullptr);

    static QString WindowName(Variant variant);

    std::int32_t SystemTypeID() const { return systemTypeId_; }
    void SetSystemTypeID(std::int32_t id) { systemTypeId_ = id; }
    bool CustomMode() const { return customMode_; }
    void SetCustomMode(bool custom) { customMode_ = custom; }

    Q_INVOKABLE void Load();

    // True when the rows were written; false after a refused entry (OperationCancelled set) or a
    // failed save (reported).
    bool SystemSave();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void BuildLayout();
    QLabel *Caption(const char *name, std::int32_t text, const QString &fixed = QString(), int index = -1);
    void ShowModeControls();
    // Shows a type name as stored (one piece per language) in the user's language.
    void SystemTypeShow(const QString &stored);
    void MakeReadOnly();
    void FillLists();
    void SelectStoredChoices();
    void SpindleLinearClicked(QCheckBox *clicked, QCheckBox *other);
    void CurveCaption();
    catalog_admin::DefinitionEntry Entry() const;

    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdNTCurve_Click();
    void Handle(const char *name, const std::function<void()> &body);

    bool HasCustomMode() const { return variant_ == Variant::Servo; }
    bool HasProduct() const { return variant_ != Variant::Servo && variant_ != Variant::Step; }
    bool HasStatusBoxes() const { return variant_ == Variant::Servo || variant_ == Variant::Actuator; }
    bool MotorAndDriveRequired() const { return !(customMode_ && variant_ != Variant::Step); }

    Variant variant_;
    std::int32_t systemTypeId_ = 0;
    QString systemTypeName_;
    QString systemTypeStored_;
    bool customMode_ = false;
    bool adding_ = false;
    std::int32_t editedSystemId_ = 0; // the system shown, once it exists
    bool loadStopped_ = false;

    QLabel *typeCaption_ = nullptr;
    QLabel *nameCaption_ = nullptr;
    QLabel *lblSystemType_ = nullptr;
    QString storedSystemType_; // what a save writes into SystemType: the name as the row or the browser gave it
    QLabel *lblSystemTypeID_ = nullptr;
    QLineEdit *txtSystemName_ = nullptr;
    QLabel *lblMotorType_ = nullptr;
    QComboBox *lstMotorType_ = nullptr;
    QLabel *lblAmpType_ = nullptr;
    QComboBox *lstAmpType_ = nullptr;
    QLabel *lblProductType_ = nullptr;
    QComboBox *lstProductType_ = nullptr;
    QLabel *lblJm_ = nullptr, *lblJmUnits_ = nullptr;
    QLabel *lblRatedPower_ = nullptr, *lblRatedPowerUnits_ = nullptr;
    QLabel *lblMaxSpeed_ = nullptr, *lblMaxSpeedUnits_ = nullptr;
    QLineEdit *txtJm_ = nullptr;
    QLineEdit *txtRatedPower_ = nullptr;
    QLineEdit *txtMaxSpeed_ = nullptr;
    QCheckBox *chkSpindle_ = nullptr;
    QCheckBox *chkLinear_ = nullptr;
    QCheckBox *chkLegacy_ = nullptr;
    QCheckBox *chkObsolete_ = nullptr;
    QPushButton *cmdNTCurve_ = nullptr;
    QPushButton *cmdSave_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
};

} // namespace catalog_admin

#pragma once
// The specification windows of linear positioning products. One design serves three windows:
//   frmActuatorSpecs         an electric cylinder (a row of Actuators through tblActuators)
//   frmRodlessActuatorSpecs  a rodless positioner (a row of Slides through tblSlides)
//   frmSlideSpecs            a precision table (a row of Slides through tblSlides)
// Users read the product in their units and print its sheet; in developer mode the maintenance-only
// values show, and the table can be walked, added to and saved in stored units.
//
// The opener gives, before Load(), AddFlag (the window makes a new record; yes unless the opener says no) or
// the RecordID of the record shown; the window keeps both as its own.
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
namespace record_controls {
struct CommandRow;
}

namespace catalog_admin {

class SpecProtocol;

class frmActuatorSpecs : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool AddFlag READ AddFlag WRITE SetAddFlag)
    Q_PROPERTY(qint32 RecordID READ RecordID WRITE SetRecordID)
public:
    enum class Variant { ElectricCylinder, RodlessPositioner, PrecisionTable };
    explicit frmActuatorSpecs(Variant variant, QWidget *parent = nullptr);
    ~frmActuatorSpecs() override;

    static QString WindowName(Variant variant);

    Q_INVOKABLE void Load();

    bool AddFlag() const;
    // Stores the flag and, on a loaded window, marks the mode: "Adding a record.", light yellow bound
    // boxes, no Dimensions button while adding.
    void SetAddFlag(bool adding);
    qint32 RecordID() const;
    void SetRecordID(qint32 id);

private:
    void BuildControls();
    void Wire();
    void MarkMode();
    void ShowLists();
    void DimensionsClick();

    Variant variant_;
    SpecProtocol *protocol_ = nullptr;
    record_controls::CommandRow *commands_ = nullptr;
    bool loaded_ = false;
    QLineEdit *txtModelNumber_ = nullptr;
    QComboBox *cmbScrewType_ = nullptr;
    QComboBox *cmbMotorMount_ = nullptr;
    QLabel *lblScrewType_ = nullptr;
    QLabel *lblMotorMount_ = nullptr;
    QLabel *lblAddFlag_ = nullptr;
};

} // namespace catalog_admin

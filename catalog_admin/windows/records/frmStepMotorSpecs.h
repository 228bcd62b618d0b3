#pragma once
// "frmStepMotorSpecs": one step motor (a row of StepMotors through tblStepMotors) as a data sheet, with
// its dimension window and printed sheet; in developer mode it steps through the table, adds and saves.
#include <QDialog>

class QPlainTextEdit;
namespace record_controls {
struct CommandRow;
}

namespace catalog_admin {

class SpecProtocol;

class frmStepMotorSpecs : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool AddFlag READ AddFlag WRITE SetAddFlag)
    Q_PROPERTY(qint32 RecordID READ RecordID WRITE SetRecordID)
public:
    explicit frmStepMotorSpecs(QWidget *parent = nullptr);
    ~frmStepMotorSpecs() override;

    Q_INVOKABLE void Load();
    // What the opener gives before Load(): a new record, or the record of that identifier; the window keeps
    // them as its own (Save and Add change them).
    bool AddFlag() const;
    void SetAddFlag(bool adding);
    qint32 RecordID() const;
    void SetRecordID(qint32 id);

private:
    void DimensionsClick();

    SpecProtocol *protocol_ = nullptr;
    record_controls::CommandRow *commands_ = nullptr;
};

} // namespace catalog_admin

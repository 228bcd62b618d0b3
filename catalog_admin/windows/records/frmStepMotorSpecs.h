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
public:
    explicit frmStepMotorSpecs(QWidget *parent = nullptr);
    ~frmStepMotorSpecs() override;

    Q_INVOKABLE void Load();

private:
    void DimensionsClick();

    SpecProtocol *protocol_ = nullptr;
    record_controls::CommandRow *commands_ = nullptr;
};

} // namespace catalog_admin

#pragma once
// "frmEditSpeedTorquePoint": one stored curve point's torque (or force) and speed, changed in the row's
// own units. The opener positions the shared curve recordset that `strCurve` names ("Continuous",
// "Step", "AltTemp", anything else the peak curve) on the row, fills the dialog from it
// (binding::RecordToForm) and shows it modal. Save writes the row; Cancel, Escape or closing the dialog
// sets OperationCancelled and writes nothing. An empty box, or one holding no number, keeps the stored
// value.
#include <QDialog>

class QSpacerItem;
class QLineEdit;
class QPushButton;

namespace catalog_admin {

class frmEditSpeedTorquePoint : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString strCurve READ strCurve WRITE setStrCurve)
public:
    explicit frmEditSpeedTorquePoint(QWidget *parent = nullptr);

    QString strCurve() const { return strCurve_; }
    void setStrCurve(const QString &curve) { strCurve_ = curve; }

    Q_INVOKABLE void Load();

    void reject() override; // Escape and the window's close: Cancel

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Save();

    QString strCurve_;
    QLineEdit *txtTorque_ = nullptr;
    QLineEdit *txtSpeed_ = nullptr;
    QPushButton *cmdSave_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
    QSpacerItem *titleRoom_ = nullptr; // the window's fixed width holds its title whole
    bool closing_ = false;
};

} // namespace catalog_admin

#pragma once
// "frmCopyCurve": the catalog systems of one system type; Copy appends the chosen system's continuous and
// peak points to the curves of the system CurrentDrive, then closes. Cancel, Escape or closing copies
// nothing. The opener sets CurrentDrive and SourceSystemType, calls Load() and shows it modal.
#include <QDialog>

#include <cstdint>

class QListWidget;
class QPushButton;

namespace catalog_admin {

class frmCopyCurve : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int CurrentDrive READ CurrentDrive WRITE setCurrentDrive)
    Q_PROPERTY(QString SourceSystemType READ SourceSystemType WRITE setSourceSystemType)
public:
    explicit frmCopyCurve(QWidget *parent = nullptr);

    int CurrentDrive() const { return currentDrive_; }
    void setCurrentDrive(int systemId) { currentDrive_ = systemId; }
    QString SourceSystemType() const { return sourceSystemType_; }
    void setSourceSystemType(const QString &type) { sourceSystemType_ = type; }

    Q_INVOKABLE void Load();
    // Lists the systems of the type.
    Q_INVOKABLE void SystemsShow();

private:
    void CopyClick();

    int currentDrive_ = 0;
    QString sourceSystemType_;
    QListWidget *lstSystems_ = nullptr;
    QPushButton *cmdCopy_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
};

} // namespace catalog_admin

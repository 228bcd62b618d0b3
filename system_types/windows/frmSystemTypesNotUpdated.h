#pragma once
// "System Types Not Updated": the system type names a conversion run matched to no system, with Print
// and Exit.
#include <QDialog>

class QListWidget;
class QPushButton;

namespace system_types {

class frmSystemTypesNotUpdated : public QDialog {
    Q_OBJECT
public:
    explicit frmSystemTypesNotUpdated(QWidget *parent = nullptr);

    void AddName(const QString &name);
    QStringList Names() const;
    // "System Types not Updated: " and CR LF, then every name followed by CR LF.
    QString PrintText() const;

private:
    void cmdPrint_Click();

    QListWidget *lstSystemTypes_;
    QPushButton *cmdPrint_;
    QPushButton *cmdSystemTypeNotUpdated_;
};

} // namespace system_types

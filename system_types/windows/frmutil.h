#pragma once
// "System Types Maintenance": browses the catalog's SystemTypes on the shared recordset tblSystemTypes
// (identifier order), edits the shown row, adds a row at the end, inserts a row before the shown one by
// moving the texts of the following rows down, and deletes the shown row. Modeless.
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace dao {
class Recordset;
}

namespace system_types {

class frmutil : public QWidget {
    Q_OBJECT
public:
    explicit frmutil(QWidget *parent = nullptr);

    bool SystemTypeAdding() const { return systemTypeAdding_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct BoundFlag {
        const char *field;
        QCheckBox *box;
    };

    QLineEdit *AddText(const char *name);
    QCheckBox *AddCheck(const char *name, const QString &caption);
    QPushButton *AddButton(const char *name, const QString &caption, const QString &tooltip);
    void BuildMenu();
    void Layout();

    // Runs a handler body; errors go to the error report under "<name> in frmutil".
    void Handle(const char *name, const std::function<void()> &body);

    void SystemTypeShow();
    bool SystemTypeSave();
    bool InsertSystem();
    // A browsing move, then showing the row. `step` moves once; false ends a ten-row move early.
    void Browse(const char *handler, const std::function<void(dao::Recordset &)> &move);
    void DisplayOrderLeft();

    void cmdAdd_Click();
    void cmdDelete_Click();
    void EditCut();
    void EditCopy();
    void EditPaste();

    QLineEdit *txtSystemName_;
    QLineEdit *txtMotorType_;
    QLineEdit *txtPicture_;
    QLineEdit *txtProduct_;
    QLineEdit *txtDisplayOrder_;
    QCheckBox *chkActuatorSystem_;
    QCheckBox *chkSlideSystem_;
    std::vector<BoundFlag> flags_;
    std::vector<QCheckBox *> brandBoxes_;
    std::vector<QPushButton *> buttons_;
    bool systemTypeAdding_ = false;
};

// Registers "frmutil" (this window) with the window registry.
void RegisterSystemTypeWindows();

} // namespace system_types

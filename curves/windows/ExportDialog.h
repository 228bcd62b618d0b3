#pragma once
// The small dialogs of the performance-curve export end alike: a confirm button and Cancel, right-aligned
// under their content. Confirm, when the dialog agrees, ends it with its cancel flag off; Cancel and the
// close box end it with the flag on. The flag lives in the dialog's lasting object (ExportObjects.h), so
// the opener reads it after the dialog is gone.
#include <QDialog>

#include <functional>

class QVBoxLayout;

namespace curves {

class ExportDialog : public QDialog {
    Q_OBJECT

public:
    virtual void setCancelFlag(bool value) = 0;

protected:
    ExportDialog(const QString &windowName, const QString &title, QWidget *parent);

    // Adds the two buttons as the last row of main and fixes the dialog's size to its content. Confirm
    // ends the dialog only when mayConfirm (if given) returns true.
    void AddEndButtons(QVBoxLayout *main, const QString &confirmText, const QString &confirmName,
                       const std::function<bool()> &mayConfirm = {});
    void closeEvent(QCloseEvent *event) override;

private:
    bool chosen_ = false;
};

} // namespace curves

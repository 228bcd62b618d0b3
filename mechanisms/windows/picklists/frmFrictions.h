#pragma once
// "Coefficients of friction": the catalog's friction coefficients; Select writes the chosen one into
// the caller's value box. The caller sets ctlInput, then shows the window modal; it fills itself when
// first shown, and closes without a choice as soon as another window holds the activation.
#include "mechanisms/windows/picklists/PickListForms.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

#include <memory>

class QListWidget;

namespace dao {
class Recordset;
}

namespace mechanisms {

class frmFrictions : public QDialog, public FrictionPickList {
    Q_OBJECT

public:
    explicit frmFrictions(QWidget *parent = nullptr);
    ~frmFrictions() override;

    void setCtlInput(QLineEdit *box) override { ctlInput_ = box; }

    // Captions, the table opened and the list filled. Showing the window runs it once; errors are
    // reported and leave the list empty.
    void Load();
    void FrictionsListFill();

    float Friction() const { return friction_; }
    void setFriction(float value);

    void cmdSelect_Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void CloseUnlessActive();

    QPointer<QLineEdit> ctlInput_;
    float friction_ = 0.0f;
    bool loaded_ = false;
    std::unique_ptr<dao::Recordset> frictions_;
    QListWidget *lstFrictions_ = nullptr;
};

} // namespace mechanisms

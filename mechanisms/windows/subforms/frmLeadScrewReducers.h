#pragma once
// The reducers chooser "Reducers": a picture of the drive train with a button on each of coupling 1,
// reducer 1, coupling 2 and reducer 2, each showing that part's editor of the owning mechanism window
// (its members frmCoupling1, frmReducer1, frmCoupling2, frmReducer2) modal. It binds no field; Exit
// reports ReducersState "Valid", or "Invalid" while one of the four editors holds a figure its rule refuses.
#include "mechanisms/windows/parts/PartForms.h"

#include <QDialog>
#include <QPointer>

class QLabel;

namespace mechanisms {

class frmLeadScrewReducers : public QDialog, public PartForm {
    Q_OBJECT

public:
    explicit frmLeadScrewReducers(QWidget *parent = nullptr);
    ~frmLeadScrewReducers() override;

    // Nothing to show or save: the editors it opens keep their own rows.
    void FormShow() override {}
    void FormSave() override {}
    QWidget *frmMainForm() const override { return mainForm_; }
    void setFrmMainForm(QWidget *owner) override { mainForm_ = owner; }
    QWidget *frmNextForm() const override { return nextForm_; }
    void setFrmNextForm(QWidget *next) override { nextForm_ = next; }
    // The figures of the four editors it opens.
    bool HoldsRefusedValue() const override;
    QStringList FiguresWithoutUnit() const override; // its editors'

    void cmdCoupling1_Click();
    void cmdReducer1_Click();
    void cmdCoupling2_Click();
    void cmdReducer2_Click();
    void cmdExit_Click();

public slots:
    void reject() override; // Esc

private:
    void EditorShow(const QString &member);

    QPointer<QWidget> mainForm_;
    QPointer<QWidget> nextForm_;
    QLabel *image1_ = nullptr;
};

} // namespace mechanisms

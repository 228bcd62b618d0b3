#pragma once
// The margins dialog "Selection criteria ratios": the ten margins every search applies, kept in the user's
// settings. Modal; it fills itself from the settings when made, Save writes every margin and closes it
// (or, when a box holds a margin it refuses, says why and stays open); Cancel, Escape and the close box ask about
// margins that differ from those shown at first, and write nothing without a Yes.
#include "common/windows/ChangesQuestion.h"

class QLineEdit;

namespace search {

class frmSelectionCriteria : public windows::ChangeAskingDialog {
    Q_OBJECT
public:
    explicit frmSelectionCriteria(QWidget *parent = nullptr);

    void cmdSave_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    bool MarginLeft(QLineEdit *box); // false when the box's text was refused
};

} // namespace search

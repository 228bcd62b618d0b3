#pragma once
// The notes of one project: a multi-line box of at most 750 characters. OK saves; Cancel, Escape and the close box
// ask about notes that differ from the stored ones.
#include "common/windows/ChangesQuestion.h"

#include <cstdint>

class QPlainTextEdit;

namespace shell {

class frmProjectNotes : public windows::ChangeAskingDialog {
    Q_OBJECT
public:
    frmProjectNotes(std::int32_t projectId, QWidget *parent = nullptr);

    void cmdOK_Click();

private:
    std::int32_t projectId_;
    QPlainTextEdit *txtNotes_;
};

} // namespace shell

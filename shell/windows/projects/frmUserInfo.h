#pragma once
// The user's own details that reports offer as "Prepared by": settings "User Info", keys "Name",
// "Company", "Address", "City" and "Phone". OK writes all five; Cancel, Escape and the close box ask about
// details that differ from the stored ones.
#include "common/windows/ChangesQuestion.h"

namespace shell {

class frmUserInfo : public windows::ChangeAskingDialog {
    Q_OBJECT
public:
    explicit frmUserInfo(QWidget *parent = nullptr);

    static QStringList Keys(); // "Name", "Company", "Address", "City", "Phone"
    void cmdOK_Click();
};

} // namespace shell

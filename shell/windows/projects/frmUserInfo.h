#pragma once
// The user's own details that reports offer as "Prepared by": settings "User Info", keys "Name",
// "Company", "Address", "City" and "Phone". OK writes all five, Cancel nothing.
#include <QDialog>

namespace shell {

class frmUserInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmUserInfo(QWidget *parent = nullptr);

    static QStringList Keys(); // "Name", "Company", "Address", "City", "Phone"
    void cmdOK_Click();
};

} // namespace shell

#pragma once

class QComboBox;
class QLineEdit;

namespace mechanisms {

// What a caller asks of the pick lists "frmDensities" and "frmFrictions", which it creates through the
// window registry:
//
//     QWidget *list = ui::OpenWindow("frmDensities", this);
//     auto *densities = dynamic_cast<DensityPickList *>(list);
//     densities->setCtlInput(cmbP);        // the value box that receives the number
//     densities->setCtlUnits(cmbPUnits);   // the unit list: the starting unit, and the chosen one
//     ui::ShowModal(list);                 // fills itself when shown; Select writes, Cancel does not
//     delete list;

class DensityPickList {
public:
    virtual ~DensityPickList() = default;
    virtual void setCtlInput(QLineEdit *box) = 0;
    virtual void setCtlUnits(QComboBox *units) = 0;
};

class FrictionPickList {
public:
    virtual ~FrictionPickList() = default;
    virtual void setCtlInput(QLineEdit *box) = 0;
};

} // namespace mechanisms

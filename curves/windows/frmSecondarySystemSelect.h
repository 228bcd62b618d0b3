#pragma once
// "Select Secondary System": picks one catalog system by product family, system type and system. Select
// hands the chosen SystemID back (CancelFlag false); Cancel, Esc and the close box hand nothing back.
// The lists start on the type and system last picked in the export window.
#include "curves/state/ExportObjects.h"
#include "curves/windows/ExportDialog.h"

#include <array>

class QComboBox;
class QRadioButton;

namespace curves {

class frmSecondarySystemSelect : public curves::ExportDialog {
    Q_OBJECT
    Q_PROPERTY(int TypeToDisplay READ TypeToDisplay WRITE setTypeToDisplay)
    Q_PROPERTY(bool ShowingSteppers READ ShowingSteppers WRITE setShowingSteppers)
    Q_PROPERTY(int SystemTypeID READ SystemTypeID WRITE setSystemTypeID)
    Q_PROPERTY(int SystemID READ SystemID WRITE setSystemID)
    Q_PROPERTY(bool CancelFlag READ CancelFlag WRITE setCancelFlag)

public:
    explicit frmSecondarySystemSelect(QWidget *parent = nullptr);

    int TypeToDisplay() const { return object().TypeToDisplay; }
    // Chooses the family: no system chosen, the family's option on, its type list filled.
    void setTypeToDisplay(int family);
    bool ShowingSteppers() const { return object().ShowingSteppers; }
    void setShowingSteppers(bool value) { object().ShowingSteppers = value; }
    int SystemTypeID() const { return object().SystemTypeID; }
    void setSystemTypeID(int id);
    int SystemID() const { return object().SystemID; }
    void setSystemID(int id);
    bool CancelFlag() const { return object().CancelFlag; }
    void setCancelFlag(bool value) override { object().CancelFlag = value; }

    bool SystemTypesFill();
    bool SystemsList();

private:
    static curves::SecondaryPickObject &object() { return curves::SecondaryPickWindowObject(); }

    std::array<QRadioButton *, 4> optSystemType_{};
    QComboBox *cmbSystemType_ = nullptr;
    QComboBox *cmbSystem_ = nullptr;
    bool typeBusy_ = false;
    bool systemTypeBusy_ = false;
    bool systemBusy_ = false;
};

} // namespace curves

#pragma once
// "Material densities": the catalog's densities in a unit the user picks; Select writes the chosen
// density, as shown, into the caller's value box and its unit into the caller's unit list. The caller
// sets ctlInput and ctlUnits, then shows the window modal; it fills itself when first shown.
#include "mechanisms/windows/picklists/PickListForms.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

#include <memory>

class QComboBox;
class QListWidget;

namespace dao {
class Recordset;
}

namespace mechanisms {

class frmDensities : public QDialog, public DensityPickList {
    Q_OBJECT

public:
    explicit frmDensities(QWidget *parent = nullptr);
    ~frmDensities() override;

    void setCtlInput(QLineEdit *box) override { ctlInput_ = box; }
    void setCtlUnits(QComboBox *units) override { ctlUnits_ = units; }

    // Captions, the unit list in the caller's unit, the table opened and the list filled. Showing the
    // window runs it once; errors are reported and leave the list empty.
    void Load();
    void DensitiesListFill();

    // The chosen density: writes it into ctlInput and the unit shown into ctlUnits.
    float Density() const { return density_; }
    void setDensity(float value);

    void cmdSelect_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPointer<QLineEdit> ctlInput_;
    QPointer<QComboBox> ctlUnits_;
    float density_ = 0.0f;
    bool loading_ = false;
    bool loaded_ = false;
    std::unique_ptr<dao::Recordset> densities_;
    QComboBox *cmbPUnits_ = nullptr;
    QListWidget *lstDensities_ = nullptr;
};

} // namespace mechanisms

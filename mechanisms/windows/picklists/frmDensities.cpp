/*
 * Shows densities converted to a chosen unit and hands the picked one back to the caller's
 * controls. The first show runs Load, which takes over the caller's unit, opens the table and
 * fills the list; after that each change of unit fills it again from the same open recordset.
 * Select parses the highlighted text, stores and writes the number with its unit, and accepts the
 * dialog.
 */
#include "mechanisms/windows/picklists/frmDensities.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/format/NumberFormat.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/units/UnitLists.h"
#include "database/Databases.h"
#include "mechanisms/picklists/PickListEntries.h"
#include "mechanisms/windows/picklists/PickListWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace mechanisms {

frmDensities::frmDensities(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDensities"));
    SetTag(this, QStringLiteral("RC=2376;"));
    setModal(true);
    setFixedSize(360, 300);

    cmbPUnits_ = windows::NamedControl<QComboBox>(this, QStringLiteral("cmbPUnits"));
    SetTag(cmbPUnits_, QStringLiteral("UnitType=Density;"));
    cmbPUnits_->setGeometry(10, 10, 120, 24);
    lstDensities_ =
        mechanisms::Build(this, QStringLiteral("lstDensities"), QRect(10, 42, 340, 210), 2378, 2377, [this] {
            cmdSelect_Click();
        }).list;
    connect(cmbPUnits_, &QComboBox::currentIndexChanged, this, [this] {
        // Filling the unit list and choosing the caller's unit both move the index while Load
        // runs; the flag holds those signals back, so the list is filled once, after the table is
        // open.
        if (!loading_)
            DensitiesListFill();
    });
}

frmDensities::~frmDensities() = default;

void frmDensities::showEvent(QShowEvent *event)
{
    if (!loaded_)
        Load();
    QDialog::showEvent(event);
}

void frmDensities::Load()
{
    // Set before the work starts, so a load that fails is not tried again at the next show.
    loaded_ = true;
    loading_ = true;
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [&] {
        texts::FormCaptionsLoad(this);
        windows::FormCenter(this);
        units::UnitsCombosFill(this);
        if (ctlUnits_) {
            // A unit text that is not in this list gives -1; the unit already selected then stays,
            // and Select writes that one back to the caller.
            const int index = cmbPUnits_->findText(ctlUnits_->currentText());
            if (index >= 0)
                cmbPUnits_->setCurrentIndex(index);
        }
        densities_ = Databases().dbSystems->OpenRecordset(QStringLiteral("Densities"));
    });
    // Cleared outside the guarded block, so that later unit changes refill the list even when
    // loading stopped halfway.
    loading_ = false;
    DensitiesListFill();
}

void frmDensities::DensitiesListFill()
{
    errors::Guard(errors::ProcIn(QStringLiteral("DensitiesListFill"), this), [&] {
        lstDensities_->clear();
        // Still null when the table could not be opened; the list then stays empty.
        if (densities_)
            lstDensities_->addItems(
                mechanisms::DensityEntries(*densities_, cmbPUnits_->currentText(), Flags().LanguageOffset));
    });
}

void frmDensities::setDensity(float value)
{
    density_ = value;
    errors::Guard(errors::ProcIn(QStringLiteral("Density"), this), [&] {
        // The caller's controls are held by QPointer, which turns null when a control is
        // destroyed, so each one is tested before it is written.
        if (ctlInput_)
            ctlInput_->setText(format::General(value));
        if (ctlUnits_)
            binding::SetMainText(ctlUnits_, cmbPUnits_->currentText());
    });
}

void frmDensities::cmdSelect_Click()
{
    const std::optional<double> density = mechanisms::HighlightedNumber(lstDensities_);
    if (!density)
        return;
    // The number is the one read from the entry's text, so it is in the unit now shown, and
    // setDensity has to pass on both together.
    setDensity(static_cast<float>(*density));
    accept();
}

} // namespace mechanisms

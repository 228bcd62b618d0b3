/*
 * Edits the torque and speed of the row on which the opener has placed a shared curve recordset.
 * The boxes and unit labels carry tags naming their fields, and the record binding moves the
 * values between row and dialog. Load() sets the captions and fits the width before the dialog is
 * shown. Save writes through the same shared recordset, so its current row must not move while the
 * dialog is open. Leaving by any way that ends in reject() tells the opener through the
 * application-wide cancel flag.
 */
#include "catalog_admin/windows/curves/frmEditSpeedTorquePoint.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/windows/ui/TitleBar.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/TextSelect.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "catalog_admin/curves/CurvePoints.h"
#include "catalog_admin/windows/curves/CurveEntryParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace catalog_admin {

using namespace curve_windows;

frmEditSpeedTorquePoint::frmEditSpeedTorquePoint(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmEditSpeedTorquePoint"));
    SetTag(this, QStringLiteral("RC=1384;"));
    setWindowTitle(texts::LoadLanguageString(1384));

    auto *grid = new QGridLayout;
    grid->addWidget(MakeLabel(this, "Label1", 5, 1387), 0, 0);
    txtTorque_ = MakeBox(this, "txtTorque", QStringLiteral("Field=sngTorque;Format=0.0##;"));
    grid->addWidget(txtTorque_, 0, 1);
    auto *torqueUnits = MakeLabel(this, "lblTorqueUnits", -1, 0);
    SetTag(torqueUnits, QStringLiteral("Field=sngTorqueUnits;"));
    grid->addWidget(torqueUnits, 0, 2);
    grid->addWidget(MakeLabel(this, "Label1", 7, 1388), 1, 0);
    txtSpeed_ = MakeBox(this, "txtSpeed", QStringLiteral("Field=sngSpeed;Format=0.0##;"));
    grid->addWidget(txtSpeed_, 1, 1);
    auto *speedUnits = MakeLabel(this, "lblSpeedUnits", -1, 0);
    SetTag(speedUnits, QStringLiteral("Field=sngSpeedUnits;"));
    grid->addWidget(speedUnits, 1, 2);
    const QFontMetrics fm(font());
    // The unit labels have no text yet at this point; the reserved column keeps room for about
    // eleven average characters.
    grid->setColumnMinimumWidth(2, fm.averageCharWidth() * 11);

    cmdSave_ = MakeButton(this, "cmdSave", 1386);
    cmdCancel_ = MakeButton(this, "cmdCancel", 1385);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave_);
    buttons->addStretch();
    buttons->addWidget(cmdCancel_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Zero wide for now: the width depends on the caption, which Load() settles.
    titleRoom_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addSpacerItem(titleRoom_);
    // The dialog follows its layout's size and cannot be resized by the user, so the spacer above
    // can set a lower limit for the window's width.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    WatchPointBox(txtTorque_);
    WatchPointBox(txtSpeed_);
    WatchWindowKeys(this, cmdCancel_); // after the boxes' filters
    setTabOrder(txtTorque_, txtSpeed_);
    setTabOrder(txtSpeed_, cmdSave_);
    setTabOrder(cmdSave_, cmdCancel_);
    connect(cmdSave_, &QPushButton::clicked, this, [this] { Save(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

// The captions come first because the title bar is measured with its final text. The margins are
// taken off since the layout adds them again: for a title bar of 300 and margins of 11 on both
// sides the spacer becomes 278, and 278 + 22 gives 300. Centring comes last, when the width is
// known.
void frmEditSpeedTorquePoint::Load()
{
    texts::FormCaptionsLoad(this);
    const QMargins margins = layout()->contentsMargins();
    titleRoom_->changeSize(ui::TitleBarWidth(this) - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                           QSizePolicy::Fixed);
    // QSpacerItem::changeSize() does not tell the layout about the new size; without this call the
    // old width could stay in use.
    layout()->invalidate();
    windows::FormCenter(this);
}

void frmEditSpeedTorquePoint::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shown anew; a window restored from minimised is where it was, and so is a box holding a refused text.
    if (event->spontaneous() || !keyfilters::FocusBoxHoldsTakenText(this))
        return;
    txtTorque_->setFocus();
    // Selects the text after the pending show and focus events have been handled. With the box as
    // context object, the call is dropped if the box is destroyed before then.
    QTimer::singleShot(0, txtTorque_, [box = txtTorque_] { windows::TextSelectAll(box); });
}

void frmEditSpeedTorquePoint::Save()
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdSave_Click"), this), [this] {
        dao::Recordset &rs = catalog_admin::SharedTable(catalog_admin::CurveOfName(strCurve_));
        // A box left with a text that is no number shows empty, as it keeps the stored value.
        binding::ControlValueFormat(txtTorque_);
        binding::ControlValueFormat(txtSpeed_);
        // The recordset is shared, so the edit begun here must end in either Update() or
        // CancelUpdate(); otherwise a failed save would leave it in edit mode for its next user.
        // The exception is thrown on for Guard() to handle, which also skips accept().
        rs.Edit();
        try {
            binding::FormToRecord(rs, this);
            rs.Update();
        } catch (...) {
            rs.CancelUpdate();
            throw;
        }
        // Set before accept(), so that a reject() arriving while the dialog closes does not mark a
        // saved edit as cancelled.
        closing_ = true;
        accept();
    });
}

// The first reject() without a preceding save raises OperationCancelled; a repeated one finds
// closing_ set and leaves the flag alone.
void frmEditSpeedTorquePoint::reject()
{
    if (!closing_)
        Flags().OperationCancelled = true;
    closing_ = true;
    QDialog::reject();
}

} // namespace catalog_admin

#include "mechanisms/windows/picklists/frmFrictions.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "common/format/NumberFormat.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "mechanisms/picklists/PickListEntries.h"
#include "mechanisms/windows/picklists/PickListWindow.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>

namespace mechanisms {

frmFrictions::frmFrictions(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFrictions"));
    SetTag(this, QStringLiteral("RC=2379;"));
    setModal(true);
    setFixedSize(360, 270);

    lstFrictions_ =
        mechanisms::Build(this, QStringLiteral("lstFrictions"), QRect(10, 10, 340, 212), 2381, 2380, [this] {
            cmdSelect_Click();
        }).list;
}

frmFrictions::~frmFrictions() = default;

void frmFrictions::showEvent(QShowEvent *event)
{
    if (!loaded_)
        Load();
    QDialog::showEvent(event);
}

void frmFrictions::Load()
{
    loaded_ = true;
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [&] {
        texts::FormCaptionsLoad(this);
        windows::FormCenter(this);
        frictions_ = Databases().dbSystems->OpenRecordset(QStringLiteral("Frictions"));
    });
    FrictionsListFill();
}

void frmFrictions::FrictionsListFill()
{
    errors::Guard(errors::ProcIn(QStringLiteral("FrictionsListFill"), this), [&] {
        lstFrictions_->clear();
        if (frictions_)
            lstFrictions_->addItems(mechanisms::FrictionEntries(*frictions_, Flags().LanguageOffset));
    });
}

void frmFrictions::setFriction(float value)
{
    friction_ = value;
    if (ctlInput_)
        ctlInput_->setText(format::General(value));
}

void frmFrictions::cmdSelect_Click()
{
    const std::optional<double> friction = mechanisms::HighlightedNumber(lstFrictions_);
    if (!friction)
        return;
    setFriction(static_cast<float>(*friction));
    accept();
}

bool frmFrictions::event(QEvent *event)
{
    // Switching to another window or program closes the list without a choice. The window system may take
    // the activation away and hand it straight back (a window manager that answers late, on a busy machine,
    // while the list opens): the list is judged once the window system's pending answers are handled.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        QMetaObject::invokeMethod(this, &frmFrictions::CloseUnlessActive, Qt::QueuedConnection);
    return QDialog::event(event);
}

void frmFrictions::CloseUnlessActive()
{
    if (isVisible() && !isActiveWindow())
        reject();
}

} // namespace mechanisms

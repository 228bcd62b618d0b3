/*
 * Offers the systems of one type in a list and copies the chosen system's curves onto the system
 * being edited. The opener sets the target system and the type first, because Load() fills the
 * list from the type at once. Each entry carries its system identifier, which the copy step reads
 * back instead of the shown name. The dialog closes as accepted once the copy has gone through.
 */
#include "catalog_admin/windows/curves/frmCopyCurve.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "catalog_admin/curves/CurveCopy.h"
#include "catalog_admin/windows/curves/CurveEntryParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalog_admin {

using namespace curve_windows;

frmCopyCurve::frmCopyCurve(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCopyCurve"));
    setWindowTitle(QStringLiteral("Copy Form"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(this, "Label1", -1, 0, QStringLiteral("System to copy from:")));
    lstSystems_ = windows::NamedControl<QListWidget>(this, QStringLiteral("lstSystems"));
    const QFontMetrics fm(font());
    lstSystems_->setMinimumSize(fm.averageCharWidth() * 40, fm.height() * 14);
    layout->addWidget(lstSystems_, 1);
    cmdCopy_ = MakeButton(this, "cmdCopy", 0, QStringLiteral("Copy"));
    cmdCancel_ = MakeButton(this, "cmdCancel", 0, QStringLiteral("Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdCopy_);
    buttons->addStretch();
    buttons->addWidget(cmdCancel_);
    layout->addLayout(buttons);
    WatchWindowKeys(this, cmdCancel_);
    connect(cmdCopy_, &QPushButton::clicked, this, [this] { CopyClick(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void frmCopyCurve::Load()
{
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [this] {
        windows::FormCenter(this);
        SystemsShow();
    });
}

// Clears the list first, so it can be called again after the system type has changed without
// doubling the entries.
void frmCopyCurve::SystemsShow()
{
    lstSystems_->clear();
    for (const catalog_admin::Candidate &candidate : catalog_admin::Candidates(sourceSystemType_)) {
        // Giving the list as parent both appends the item and hands its ownership to the list, so
        // clear() deletes it.
        auto *item = new QListWidgetItem(texts::Isolated(candidate.name), lstSystems_);
        item->setData(Qt::UserRole, candidate.systemId);
    }
}

void frmCopyCurve::CopyClick()
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdCopy_Click"), this), [this] {
        const QList<QListWidgetItem *> selected = lstSystems_->selectedItems();
        // With nothing selected the click has no effect and the dialog stays open.
        if (selected.isEmpty())
            return;
        const std::int32_t source = selected.first()->data(Qt::UserRole).toInt();
        if (source == currentDrive_) {
            // Copied onto itself, a curve would only get each of its points twice.
            ui::MsgBox(texts::LoadLanguageString(3473), ui::Buttons::OK, texts::LoadLanguageString(2579),
                       ui::Icon::Exclamation);
            return;
        }
        // An exception from the copy skips accept(), so the dialog does not report a copy that
        // failed.
        catalog_admin::CopyCurves(source, currentDrive_);
        accept();
    });
}

} // namespace catalog_admin

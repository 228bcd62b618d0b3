/*
 * Lets the user assign a system to each of the chart data sets 3 to 6. The ids live in the shared
 * object behind object(), and the labels only show their names. The properties, Find and Clear all
 * go through setDatasetSystemID, which keeps id and label in step. The export window's
 * TypeToDisplay decides where names are looked up and is passed on to the picker.
 */
#include "curves/windows/frmGraphDatasetSystemsPick.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "database/Databases.h"
#include "catalog_lookups/CatalogLookups.h"
#include "curves/windows/frmSecondarySystemSelect.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace curves {

namespace {

const QString kWindow = QStringLiteral("frmGraphDatasetSystemsPick");
// Numbers of the row captions in row order: data set 3 is Label1(2) and data set 5 is Label1(8).
// Label1(4) is the column heading.
constexpr int kTitleLabels[4] = {2, 3, 8, 9};

// The export window's step family names its systems from StepSystems.
QString SystemName(std::int32_t systemId)
{
    // Only type 2 reads StepSystems; every other type takes its name from the catalog lookup.
    if (curves::ExportWindowObject().TypeToDisplay != 2)
        return catalog_lookups::SystemNameFromID(systemId);
    auto rows = Databases().dbSystems->OpenRecordset(
        QStringLiteral("SELECT SystemName FROM StepSystems WHERE SystemID = ?"), dao::RecordsetType::Snapshot,
        {systemId});
    // An id without a row, like a Null name, gives an empty text and not an error.
    return rows->Eof() ? QString() : dao::ValueOr(rows->Get(QStringLiteral("SystemName")), QString()).toString();
}

} // namespace

frmGraphDatasetSystemsPick::frmGraphDatasetSystemsPick(QWidget *parent)
    : ExportDialog(kWindow, QStringLiteral("Dataset Systems Select"), parent)
{

    auto *grid = new QGridLayout;
    auto *column = windows::NamedControl<QLabel>(this, QStringLiteral("Label1(4)"), {.text = QStringLiteral("System")});
    grid->addWidget(column, 0, 1);
    for (int row = 0; row < 4; ++row) {
        // Rows 0 to 3 stand for data sets 3 to 6, so set - 3 leads back to the index in names_ and
        // DatasetSystemIDs.
        const int set = row + 3;
        auto *title = windows::NamedControl<QLabel>(this, QStringLiteral("Label1(%1)").arg(kTitleLabels[row]),
                                                    {.text = QStringLiteral("Dataset %1").arg(set)});
        names_[row] = windows::NamedControl<QLabel>(this, QStringLiteral("lblDataset%1System").arg(set),
                                                    {.text = QStringLiteral("N/A")});
        names_[row]->setMinimumWidth(300);
        names_[row]->setFrameShape(QFrame::Panel);
        names_[row]->setFrameShadow(QFrame::Sunken);
        auto *find = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdDataset%1SystemFind").arg(set),
                                                        {.text = QStringLiteral("...")});
        // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter
        // could set off a Find or a Clear.
        find->setAutoDefault(false);
        auto *clear = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdDataset%1SystemClear").arg(set));
        clear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
        clear->setToolTip(QStringLiteral("Clear"));
        clear->setAutoDefault(false);
        grid->addWidget(title, row + 1, 0);
        grid->addWidget(names_[row], row + 1, 1);
        grid->addWidget(find, row + 1, 2);
        grid->addWidget(clear, row + 1, 3);
        connect(find, &QPushButton::clicked, this, [this, set] { SystemFind(set); });
        connect(clear, &QPushButton::clicked, this, [this, set] { setDatasetSystemID(set, -1); });
    }
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    // No save step is passed, because each choice is already in the shared object when it is made.
    AddEndButtons(main, QStringLiteral("Save"), QStringLiteral("cmdSave"));
    windows::FormCenter(this);
}

void frmGraphDatasetSystemsPick::setDatasetSystemID(int set, int id)
{
    // The set must be 3 to 6, as it is turned straight into an index: 5 uses entry 2. The id is
    // stored before the name is looked up, so it stays even if the lookup fails.
    errors::Guard(QStringLiteral("Dataset%1SystemID").arg(set), [&] {
        object().DatasetSystemIDs[set - 3] = id;
        names_[set - 3]->setText(SystemName(id));
    });
}

void frmGraphDatasetSystemsPick::SystemFind(int set)
{
    errors::Guard(errors::ProcIn(QStringLiteral("cmdDataset%1SystemFind_Click").arg(set), this), [&] {
        frmSecondarySystemSelect picker(this);
        picker.setTypeToDisplay(curves::ExportWindowObject().TypeToDisplay);
        picker.setSystemID(-1);
        // Starting as cancelled means a picker that closes without clearing the flag changes
        // nothing here.
        picker.setCancelFlag(true);
        ui::ShowModal(&picker);
        if (!picker.CancelFlag())
            setDatasetSystemID(set, picker.SystemID());
    });
}

} // namespace curves

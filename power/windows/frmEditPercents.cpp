/*
 * Edits the stored share of power of the axes selected in the power supply window. The list is
 * filled from that window's selected rows, with names and fractions read from the mechanism table;
 * picking an entry puts its percentage in the box, and leaving the box writes a changed value back
 * and refills the list. chosen_ ties the box to its mechanism between those steps. An edit is
 * stored as soon as the box is left, so Done only closes the dialog.
 */
#include "power/windows/frmEditPercents.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "common/format/NumberFormat.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/lists/TabStops.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "database/Databases.h"
#include "power/ProjectMechanisms.h"
#include "power/windows/frmPowerSupplySize.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace power {

namespace {

// The mechanism's row, found by identifier without moving the shared tblLeadScrews; null when it is gone.
std::unique_ptr<dao::Recordset> MechanismRow(std::int32_t mechId)
{
    // A database that is not open gives null too, so callers treat it like a mechanism that is
    // gone.
    if (!Databases().dbMech)
        return nullptr;
    auto row = Databases().dbMech->OpenRecordset(QStringLiteral("SELECT * FROM LeadScrews WHERE MechID = ?"),
                                                 dao::RecordsetType::Dynaset, {mechId});
    if (row->Bof() || row->Eof())
        return nullptr;
    return row;
}

// The stored fraction as a percentage; "not known" for an axis whose fraction could not be worked (stored
// as Null), which is not 0 %.
QString PercentText(const dao::Recordset &row)
{
    const dao::Value fraction = row.Get(QStringLiteral("sngPercentPower"));
    if (dao::IsNull(fraction))
        return texts::LoadLanguageString(3240);
    // A fraction of 0.125 shows as 12.5. txtMechPercent_LostFocus compares the box with this same
    // text to see whether anything changed.
    return format::Picture(dao::ToSingle(fraction) * 100.0f, QStringLiteral("#0.0"));
}

} // namespace

// The power supply window is held by reference and read again at each refill, so it must outlive
// the dialog.
frmEditPercents::frmEditPercents(const frmPowerSupplySize &powerSupply, QWidget *parent)
    : QDialog(parent), powerSupply_(powerSupply)
{
    setObjectName(QStringLiteral("frmEditPercents"));
    SetTag(this, QStringLiteral("RC=1970;"));

    // Headings over the list's two columns, the chosen mechanism with its percent box under them, Done below.
    auto *grid = new QGridLayout(this);
    auto *mechanismHeading = new QLabel(this);
    SetTag(mechanismHeading, QStringLiteral("RC=1973;"));
    grid->addWidget(mechanismHeading, 0, 0);
    auto *percentHeading = new QLabel(this);
    SetTag(percentHeading, QStringLiteral("RC=1972;"));
    grid->addWidget(percentHeading, 0, 1);
    lstMechanisms_ = windows::NamedControl<QListWidget>(this, QStringLiteral("lstMechanisms"));
    lstMechanisms_->setMinimumHeight(lstMechanisms_->fontMetrics().height() * 8);
    // The percentages stand in a column under their heading.
    lists::SetTabStops(lstMechanisms_, [this, percentHeading] {
        // Turns the heading's left edge from dialog coordinates into those of the list's viewport:
        // a heading at 200, a list at 10 and a viewport 1 inside it give a stop at 189.
        return QList<int>{percentHeading->x() - lstMechanisms_->x() - lstMechanisms_->viewport()->x()};
    });
    grid->addWidget(lstMechanisms_, 1, 0, 1, 2);
    lblMechanism_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblMechanism"));
    lblMechanism_->setMinimumWidth(lblMechanism_->fontMetrics().averageCharWidth() * 32);
    grid->addWidget(lblMechanism_, 2, 0);
    txtMechPercent_ = windows::NamedControl<QLineEdit>(this, QStringLiteral("txtMechPercent"));
    SetTag(txtMechPercent_, QStringLiteral("Digits=3;"));
    grid->addWidget(txtMechPercent_, 2, 1);
    // The box is the heading's column: its messages name it so, not by the mechanism beside it.
    percentHeading->setBuddy(txtMechPercent_);
    cmdDone_ = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdDone"));
    SetTag(cmdDone_, QStringLiteral("RC=1971;"));
    windows::DefaultButtonSet(cmdDone_);
    grid->addWidget(cmdDone_, 3, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    InstallKeyFilter(txtMechPercent_, keyfilters::KeyFilterKind::Number);
    txtMechPercent_->installEventFilter(this);
    setTabOrder(cmdDone_, lstMechanisms_);
    setTabOrder(lstMechanisms_, txtMechPercent_);

    connect(lstMechanisms_, &QListWidget::itemSelectionChanged, this, [this] { lstMechanisms_Click(); });
    connect(cmdDone_, &QPushButton::clicked, this, [this] {
        hide();
        accept();
    });

    // The captions decide the size and the size decides the centring, so the three calls keep this
    // order.
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [&] {
        texts::FormCaptionsLoad(this);
        adjustSize();
        windows::FormCenter(this);
        MechanismsFill();
    });
    cmdDone_->setFocus();
}

frmEditPercents::~frmEditPercents() = default;

// The signals are blocked for the refill made when the box is left: clearing the list could
// otherwise run lstMechanisms_Click with nothing picked, which empties the box and resets chosen_.
void frmEditPercents::MechanismsFill()
{
    const QSignalBlocker quiet(lstMechanisms_);
    lstMechanisms_->clear();
    if (powerSupply_.AxesText().trimmed() == QLatin1String("0"))
        return;
    for (const frmPowerSupplySize::ListRow &row : powerSupply_.ListRows()) {
        if (!row.selected)
            continue;
        auto mechanism = MechanismRow(row.mechId);
        if (!mechanism)
            continue;
        // The list given as parent takes the entry in and owns it. The tab character moves the
        // percentage to the stop set in the constructor.
        auto *entry = new QListWidgetItem(texts::Isolated(power::TextOrEmpty(*mechanism, "MechName")) +
                                              QLatin1Char('\t') + PercentText(*mechanism),
                                          lstMechanisms_);
        entry->setData(Qt::UserRole, row.mechId);
    }
}

void frmEditPercents::lstMechanisms_Click()
{
    errors::Guard(errors::ProcIn(QStringLiteral("lstMechanisms_Click"), this), [&] {
        const QList<QListWidgetItem *> picked = lstMechanisms_->selectedItems();
        // With nothing picked chosen_ is reset, so leaving the box later stores nothing.
        if (picked.isEmpty()) {
            lblMechanism_->clear();
            txtMechPercent_->clear();
            chosen_.reset();
            return;
        }
        const std::int32_t mechId = picked.first()->data(Qt::UserRole).toInt();
        auto mechanism = MechanismRow(mechId);
        // Returning before chosen_ is set keeps the label, the box and chosen_ together on the
        // mechanism picked before.
        if (!mechanism) {
            ui::MsgBox(texts::LoadLanguageString(2622), ui::Buttons::OK, texts::LoadLanguageString(2566));
            return;
        }
        chosen_ = mechId;
        lblMechanism_->setText(power::TextOrEmpty(*mechanism, "MechName"));
        txtMechPercent_->setText(PercentText(*mechanism));
    });
}

void frmEditPercents::txtMechPercent_LostFocus()
{
    // A percentage the disk refuses to store (full) is told plainly: no fault of the program.
    const errors::OneMessageScope oneMessage{errors::OneMessageScope::RefusalMessage(SettingsNotSavedTell)};
    errors::Guard(errors::ProcIn(QStringLiteral("txtMechPercent_LostFocus"), this), [&] {
        const QString typed = txtMechPercent_->text().trimmed();
        bool number = false;
        format::LocaleNumber(typed, &number);
        // The wording shown for a Null fraction is not a number either, so merely visiting the box
        // leaves the Null in place. An empty box or a lone minus goes on to formatting instead.
        if (!number && !typed.isEmpty() && typed != QLatin1String("-")) {
            // A lone separator or sign: the chosen mechanism's stored value comes back, nothing is stored.
            auto mechanism = chosen_ ? MechanismRow(*chosen_) : nullptr;
            txtMechPercent_->setText(mechanism ? PercentText(*mechanism) : QString());
            return;
        }
        binding::ControlValueFormat(txtMechPercent_);
        // A box still empty after formatting counts as 0.0, so clearing it stores a fraction of 0
        // and not Null.
        if (txtMechPercent_->text().isEmpty())
            txtMechPercent_->setText(format::Picture(0.0f, QStringLiteral("#0.0")));
        if (chosen_) {
            // A box left as it shows the stored value writes nothing, so that one only looked at stays as it is.
            auto mechanism = MechanismRow(*chosen_);
            // The texts are compared, not the numbers. A stored 0.33333 shows as 33.3, and as long
            // as the box still reads 33.3 the finer value is kept.
            if (mechanism && txtMechPercent_->text() != PercentText(*mechanism)) {
                bool ok = false;
                const double percent = format::LocaleNumber(txtMechPercent_->text(), &ok);
                mechanism->Edit();
                // The box holds a percentage and the row a fraction: 12.5 is stored as 0.125.
                mechanism->Set(QStringLiteral("sngPercentPower"), ok ? percent / 100.0 : 0.0);
                mechanism->Update();
            }
        }
        // Brings the new percentage into the list. chosen_ outlives the refill, so the box can be
        // edited again without another pick.
        MechanismsFill();
    });
}

// Losing the focus counts as leaving the box only when MayActOnFocusOut agrees. The base class
// still gets the event.
bool frmEditPercents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtMechPercent_) {
        if (event->type() == QEvent::FocusIn)
            txtMechPercent_->selectAll();
        else if (event->type() == QEvent::FocusOut && keyfilters::MayActOnFocusOut(txtMechPercent_, event))
            txtMechPercent_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace power

/*
 * Sizes the power supply of the current project: the window takes the drive family, bus power
 * rule, regeneration rule and duty cycle, and shows the mechanisms with the totals of a sizing
 * pass. PowerSupplyRecalculate is the centre: CurrentChoices reads the controls, the PowerSupply
 * calculation works on them, and ShowPass puts its Pass back on screen. Three flags keep signals
 * from starting work twice: loading_ while the form fills, recalculating_ during a pass,
 * comboSync_ while the hidden combo follows the visible one. The choices are written to the
 * project row on Save, Exit and close, and the report reuses the texts on screen.
 */
#include "power/frmPowerSupplySize.h"

#include "common/binding/RecordBinding.h"
#include "common/errors/AppError.h"
#include "common/errors/ErrorReport.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/keyfilters/KeyFilterInstall.h"
#include "common/lists/ListHelpers.h"
#include "common/state/AppState.h"
#include "common/tags/Tag.h"
#include "common/tags/TagValue.h"
#include "common/texts/mdlInternational.h"
#include "common/windows/ExitButton.h"
#include "common/windows/FormCenter.h"
#include "database/Databases.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowRegistry.h"
#include "power/PowerSupplyCalculation.h"
#include "power/PowerSupplyWindowRules.h"
#include "power/ProjectMechanisms.h"
#include "power/frmEditPercents.h"
#include "reports/engine/PDFReport.h"
#include "reports/setup/ReportSetup.h"
#include "search/WaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// Column 0 of a mechanism's row carries its Key() under this role, and ListRows takes the
// identifier back from it.
constexpr int kKeyRole = Qt::UserRole;

// The parent owns the new widget, so callers keep a plain pointer. A default QRect is not valid
// and leaves the geometry alone; an empty tag is not set at all.
template <typename Widget>
Widget *Make(QWidget *parent, const char *name, const QString &tag = QString(), QRect geometry = QRect())
{
    auto *w = new Widget(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (!tag.isEmpty())
        SetTag(w, tag);
    if (geometry.isValid())
        w->setGeometry(geometry);
    return w;
}

QLabel *Caption(QWidget *parent, const char *tag, QRect geometry)
{
    auto *label = Make<QLabel>(parent, "", QString::fromLatin1(tag), geometry);
    label->setObjectName(QString());
    return label;
}

QLabel *Result(QWidget *parent, const char *name, QRect geometry)
{
    auto *label = Make<QLabel>(parent, name, {}, geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

QString OneDecimal(float value)
{
    return NumberFormat::Picture(value, QStringLiteral("#0.0"));
}

} // namespace

// The controls are built before the events are connected, so the values set in BuildControls run
// no handler. Reading the databases waits for the first showEvent.
frmPowerSupplySize::frmPowerSupplySize(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPowerSupplySize"));
    SetTag(this, QStringLiteral("RC=1549;"));
    BuildControls();
    ConnectEvents();
}

frmPowerSupplySize::~frmPowerSupplySize() = default;

// Positions are in pixels at 96 to the inch, 15 design units each: 9600 / 15 = 640 and 7200 / 15 =
// 480. The Field= entries in the tags tie controls to columns of the project row, as with
// sngDutyCycle.
void frmPowerSupplySize::BuildControls()
{
    // The design's 9600 x 7200 units of 1/1440 inch.
    setFixedSize(640, 480);

    Caption(this, "RC=1579;", {10, 10, 60, 20});
    lblProjectName_ = Make<QLabel>(this, "lblProjectName", {}, {75, 10, 300, 20});
    Caption(this, "RC=1578;", {10, 36, 130, 20});
    cmbAmpTypeDesc_ = Make<QComboBox>(this, "cmbAmpTypeDesc", {}, {145, 34, 320, 22});
    // Holds the drive codes in the order of the descriptions beside it, so one index serves both.
    cmbDriveType_ = Make<QComboBox>(this, "cmbDriveType", {}, {470, 34, 60, 22});
    cmbDriveType_->hide();

    lvMechanisms_ = Make<QTreeWidget>(this, "lvMechanisms", {}, {10, 64, 620, 130});
    lvMechanisms_->setRootIsDecorated(false);
    lvMechanisms_->setColumnCount(4);
    lvMechanisms_->setHeaderLabels({QString(), QString(), QString(), QString()});
    lvMechanisms_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvMechanisms_->header()->resizeSection(0, 200);
    lvMechanisms_->header()->resizeSection(1, 220);
    lvMechanisms_->header()->resizeSection(2, 100);

    auto *fraBusPower = Make<QGroupBox>(this, "fraBusPower", QStringLiteral("RC=1558;"), {10, 200, 250, 160});
    Caption(fraBusPower, "RC=1564;", {8, 18, 200, 18});
    // The place in this array is the option's meaning: CurrentChoices casts the index of the
    // checked button to BusPowerBy, so the order here must match that enumeration.
    const std::array<const char *, 5> busTags = {
        "Field=strBusPowerBy;RC=1563;", "Field=strBusPowerBy;DefaultRC=1562;RC=1562;", "Field=strBusPowerBy;RC=1561;",
        "Field=strBusPowerBy;RC=1560;", "Field=strBusPowerBy;RC=1559;"};
    // Qt makes radio buttons with the same parent exclusive, so these sit in their own group box,
    // apart from the regeneration pair. Their tops run 38, 61, 84, 107, 130, and the last ends at
    // 150 in a box 160 high.
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "optBusPowerBy(" + QByteArray::number(i) + ")";
        optBusPowerBy_[i] = Make<QRadioButton>(fraBusPower, name.constData(), QString::fromLatin1(busTags[i]),
                                               {12, 38 + i * 23, 230, 20});
    }

    auto *fraRegeneration = Make<QGroupBox>(this, "fraRegeneration", QStringLiteral("RC=1553;"), {270, 200, 250, 160});
    Caption(fraRegeneration, "RC=1557;", {8, 18, 200, 18});
    // The order matters here too: the index is cast to RegenerationBy, and ReportInputs uses that
    // enumeration's values as indexes into the buttons.
    const std::array<const char *, 2> regenTags = {"Field=strRegenType;RC=1555;",
                                                   "Field=strRegenType;DefaultRC=1554;RC=1554;"};
    for (int i = 0; i < 2; ++i) {
        const QByteArray name = "optRegenerationBy(" + QByteArray::number(i) + ")";
        optRegenerationBy_[i] = Make<QRadioButton>(fraRegeneration, name.constData(), QString::fromLatin1(regenTags[i]),
                                                   {12, 38 + i * 23, 230, 20});
    }
    Caption(fraRegeneration, "RC=1556;", {12, 100, 110, 20});
    txtPctDutyCycle_ = Make<QLineEdit>(fraRegeneration, "txtPctDutyCycle",
                                       QStringLiteral("Field=sngDutyCycle;Default=10.0;Digits=3;"), {130, 98, 70, 22});

    auto *fraResults = Make<QGroupBox>(this, "fraResults", {}, {10, 366, 510, 104});
    Caption(fraResults, "RC=1572;", {8, 6, 160, 18});
    Caption(fraResults, "RC=1569;", {8, 28, 110, 18});
    lblBusWatts_ = Result(fraResults, "lblBusWatts", {120, 28, 60, 20});
    Caption(fraResults, "RC=1568;", {8, 52, 110, 18});
    lblKvaSys_ = Result(fraResults, "lblKvaSys", {120, 52, 60, 20});
    Caption(fraResults, "RC=1571;", {190, 6, 180, 18});
    Caption(fraResults, "RC=1567;", {190, 28, 150, 18});
    lblRegenWatts_ = Result(fraResults, "lblRegenWatts", {345, 28, 60, 20});
    Caption(fraResults, "RC=3053;", {190, 52, 150, 18});
    lblWattsPeak_ = Result(fraResults, "lblWattsPeak", {345, 52, 60, 20});
    Caption(fraResults, "RC=1566;", {190, 76, 150, 18});
    lblResRegen_ = Result(fraResults, "lblResRegen", {345, 76, 60, 20});
    Caption(fraResults, "RC=1570;", {415, 6, 90, 18});
    Caption(fraResults, "RC=1565;", {415, 28, 40, 18});
    lblAxes_ = Result(fraResults, "lblAxes", {455, 28, 45, 20});

    auto *fraInstructions = Make<QGroupBox>(this, "fraInstructions", QStringLiteral("RC=1550;"), {530, 200, 100, 160});
    lblDefaultInstructions_ = Make<QLabel>(fraInstructions, "lblDefaultInstructions", {}, {6, 18, 90, 138});
    lblDefaultInstructions_->setWordWrap(true);
    lblDefaultInstructions_->setText(PowerSupply::kSeveralRowsInstruction);
    lblOneRowInstructions_ = Make<QLabel>(fraInstructions, "lblOneRowInstructions", {}, {6, 18, 90, 138});
    lblOneRowInstructions_->setWordWrap(true);
    lblOneRowInstructions_->setText(PowerSupply::kOneRowInstruction);
    lblOneRowInstructions_->hide();

    fraNote_ = Make<QGroupBox>(this, "fraNote", {}, {465, 6, 165, 56});
    fraNote_->setTitle(QStringLiteral("NOTE"));
    // Both notices lie on the same rectangle, as the two instruction labels do on theirs;
    // setAmpType shows one of each pair at a time.
    lblNotice1_ = Make<QLabel>(fraNote_, "lblNotice1", {}, {4, 14, 157, 40});
    lblNotice1_->setWordWrap(true);
    lblNotice1_->setText(PowerSupply::kCoupledNotice);
    lblNotice2_ = Make<QLabel>(fraNote_, "lblNotice2", {}, {4, 14, 157, 40});
    lblNotice2_->setWordWrap(true);
    lblNotice2_->hide();
    fraNote_->hide();

    cmdSave_ = Make<QPushButton>(this, "cmdSave", QStringLiteral("RC=1551;"), {530, 370, 100, 26});
    cmdPrint_ = Make<QPushButton>(this, "cmdPrint", QStringLiteral("RC=1454;"), {530, 400, 100, 26});
    cmdExit_ = Make<QPushButton>(this, "cmdExit", {}, {570, 434, 60, 36});
    cmdExit_->setFlat(true);
    cmdExit_->setIconSize(QSize(60, 36));
    mdlInternational::PictureLoad(186, cmdExit_);
}

void frmPowerSupplySize::ConnectEvents()
{
    // DriveTypeChosen moves the hidden combo and then calls setAmpType itself. comboSync_ mutes
    // the hidden combo's handler meanwhile, or the family would be set twice.
    connect(cmbAmpTypeDesc_, &QComboBox::currentIndexChanged, this, [this](int index) { DriveTypeChosen(index); });
    connect(cmbDriveType_, &QComboBox::currentIndexChanged, this, [this] {
        if (!comboSync_)
            setAmpType(cmbDriveType_->currentText());
    });
    // A pass rebuilds the selection, so changes of selection during one must not start another.
    connect(lvMechanisms_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (recalculating_)
            return;
        RowClickNotice();
        PowerSupplyRecalculate();
    });
    // A change of option toggles two buttons, one going off and one coming on; acting only on the
    // latter gives one recalculation. Clicking an option already checked toggles nothing, so it
    // does not open the percent dialog again.
    for (int i = 0; i < int(optBusPowerBy_.size()); ++i)
        connect(optBusPowerBy_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                BusPowerOptionChosen(i);
        });
    for (QRadioButton *option : optRegenerationBy_)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !loading_)
                PowerSupplyRecalculate();
        });
    InstallKeyFilter(txtPctDutyCycle_, KeyFilterKind::Number);
    txtPctDutyCycle_->installEventFilter(this);
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cmdExit_, &QPushButton::pressed, this, [this] { mdlCode::ExitButtonDown(this); });
    connect(cmdExit_, &QPushButton::released, this, [this] { mdlCode::ExitButtonUp(this); });
}

// Load runs once, on the first showing. loaded_ is set beforehand because Load lets events run,
// and a show event arriving then must not start a second load.
void frmPowerSupplySize::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        Load();
    }
}

void frmPowerSupplySize::Load()
{
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("Form_Load"), this), [&] {
        mdlCode::FormCenter(this);
        mdlInternational::FormCaptionsLoad(this);
        lvMechanisms_->setHeaderLabels({mdlInternational::LoadLanguageString(1577),
                                        mdlInternational::LoadLanguageString(1576),
                                        mdlInternational::LoadLanguageString(1575),
                                        mdlInternational::LoadLanguageString(1574)});
        mdlCode::ListViewFullWidth(lvMechanisms_);
        DriveTypesFill();

        loading_ = true;
        WaitCursor hourglass;
        SharedDatabases &d = Databases();
        PowerSupply::SharedTable(d.tblContinuousCurves).SetIndex(QStringLiteral("SystemID"));
        PowerSupply::SharedTable(d.tblPeakCurves).SetIndex(QStringLiteral("SystemID"));
        PowerSupply::SharedTable(d.tblSystemTypes).SetIndex(QStringLiteral("SystemTypeID"));
        lblProjectName_->setText(projectName_);
        mdlCode::FormDefaultsSet(this);
        // The signal is blocked because DriveTypeChosen is called outright below. With no family
        // offered the index is -1 and that call returns at once.
        if (cmbAmpTypeDesc_->count() > 0) {
            const QSignalBlocker quiet(cmbAmpTypeDesc_);
            cmbAmpTypeDesc_->setCurrentIndex(0);
        }
        DriveTypeChosen(cmbAmpTypeDesc_->currentIndex());

        dao::Recordset &projects = PowerSupply::SharedTable(d.tblProjects);
        const bool onRow = !projects.Bof() && !projects.Eof() && !projects.NoMatch();
        // A stored value the controls cannot show has been told to the user; the defaults stand in for it.
        if (onRow && !dao::IsNull(projects.Get(QStringLiteral("sngDutyCycle"))))
            mdlCode::RecordToForm(projects, this);
        // Lets waiting events, painting among them, be handled before the refresh works through
        // the project's axes. loading_ is still on, so the option buttons stay quiet.
        QCoreApplication::processEvents();
        // The refresh comes before the last recalculation because the sizing reads the figures
        // stored with the selections. It has a guard of its own, apart from the one around the
        // whole load.
        mdlErrorHandling::Guard(QStringLiteral("SavedSystemsRefresh"),
                                [&] { PowerSupply::SavedSystemsRefresh(Current().CurrentProjectID); });
        PowerSupplyRecalculate();
        loading_ = false;
        mdlCode::ExitButtonPosition(this);
    });
    // Cleared again out here for a guarded body that stopped before its own reset; left on, it
    // would keep the option buttons from recalculating.
    loading_ = false;
}

// Each family offered adds its description and its code together, and one not offered is skipped
// in both combos, so the indexes stay paired: with the second of three rows skipped, index 1 is
// the third row in each. Signals are blocked because Qt makes the first entry of an empty combo
// current by itself.
void frmPowerSupplySize::DriveTypesFill()
{
    const QSignalBlocker quietDescriptions(cmbAmpTypeDesc_);
    const QSignalBlocker quietCodes(cmbDriveType_);
    cmbAmpTypeDesc_->clear();
    dao::Recordset &types = PowerSupply::SharedTable(Databases().tblAmpTypes);
    types.SetIndex(QStringLiteral("DisplayOrder"));
    if (types.RecordCount() > 0) {
        for (types.MoveFirst(); !types.Eof(); types.MoveNext()) {
            const QString description = PowerSupply::TextOrEmpty(types, "AmpTypeDesc");
            if (!PowerSupply::DriveFamilyOffered(description, PowerSupply::FlagOrNo(types, "DomesticAmp")))
                continue;
            cmbAmpTypeDesc_->addItem(description);
            cmbDriveType_->addItem(PowerSupply::TextOrEmpty(types, "AmpType"));
        }
    }
    types.SetIndex(QStringLiteral("AmpType"));
    cmbAmpTypeDesc_->setCurrentIndex(-1);
}

// An index below 0 means no family is chosen and changes nothing. setAmpType is called directly
// because the hidden combo sends no signal when it already stands at the index, as it does at 0
// after filling.
void frmPowerSupplySize::DriveTypeChosen(int index)
{
    if (index < 0)
        return;
    comboSync_ = true;
    cmbDriveType_->setCurrentIndex(index);
    comboSync_ = false;
    setAmpType(cmbDriveType_->currentText());
}

// A new family starts the list afresh: the rows are cleared before the recalculation, which
// therefore finds no remembered selection. The clearing and the change of mode are done with
// signals blocked, so that only the one pass at the end runs.
void frmPowerSupplySize::setAmpType(const QString &code)
{
    ampType_ = code.trimmed();
    const PowerSupply::FamilyLayout layout = PowerSupply::DriveFamilyLayout(ampType_);
    fraNote_->setVisible(layout.noteShown);
    lblNotice1_->setVisible(layout.firstNoticeShown);
    lblNotice2_->setVisible(!layout.firstNoticeShown);
    if (!layout.firstNoticeShown)
        lblNotice2_->setText(PowerSupply::kSeparateNotice);
    lblDefaultInstructions_->setVisible(!layout.oneRowInstruction);
    lblOneRowInstructions_->setVisible(layout.oneRowInstruction);
    if (layout.oneRowInstruction)
        lblOneRowInstructions_->raise();
    {
        const QSignalBlocker quiet(lvMechanisms_);
        lvMechanisms_->setSelectionMode(layout.multipleSelection ? QAbstractItemView::ExtendedSelection
                                                                 : QAbstractItemView::SingleSelection);
        lvMechanisms_->clear();
    }
    PowerSupplyRecalculate();
}

// The percent dialog is modal, so the recalculation runs after the user's edits are done. While
// loading, a stored custom choice must neither open the dialog nor start a pass.
void frmPowerSupplySize::BusPowerOptionChosen(int member)
{
    if (loading_)
        return;
    if (member == int(PowerSupply::BusPowerBy::Custom) && !recalculating_) {
        frmEditPercents dialog(*this, this);
        ui::ShowModal(&dialog);
    }
    PowerSupplyRecalculate();
}

void frmPowerSupplySize::RowClickNotice()
{
    if (ampType_ != QLatin1String("G"))
        return;
    lblNotice1_->setText(PowerSupply::FamilyGNotice(SelectedRowCount()));
}

// Takes the choices as the controls stand, with None where no button is checked; button 2 checked
// gives BusPowerBy(2). The duty cycle goes on as text, unconverted.
PowerSupply::Choices frmPowerSupplySize::CurrentChoices() const
{
    PowerSupply::Choices choices;
    choices.projectId = Current().CurrentProjectID;
    choices.ampType = ampType_;
    choices.busPowerBy = PowerSupply::BusPowerBy::None;
    for (int i = 0; i < int(optBusPowerBy_.size()); ++i)
        if (optBusPowerBy_[i]->isChecked())
            choices.busPowerBy = PowerSupply::BusPowerBy(i);
    choices.regenerationBy = PowerSupply::RegenerationBy::None;
    for (int i = 0; i < int(optRegenerationBy_.size()); ++i)
        if (optRegenerationBy_[i]->isChecked())
            choices.regenerationBy = PowerSupply::RegenerationBy(i);
    choices.dutyCycleText = txtPctDutyCycle_->text();
    return choices;
}

// The selection is noted by row position before the pass, since ShowPass clears the list it comes
// from. With three rows and the second selected, remembered is {false, true, false}; the
// calculation answers with its own selected flag for each row. recalculating_ stays on throughout,
// which keeps selection changes and the percent dialog out of the pass.
void frmPowerSupplySize::PowerSupplyRecalculate()
{
    recalculating_ = true;
    std::vector<bool> remembered;
    for (int i = 0; i < lvMechanisms_->topLevelItemCount(); ++i)
        remembered.push_back(RowSelected(i));
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("PowerSupplyRecalculate"), this), [&] {
        ShowPass(PowerSupply::PowerSupplyRecalculate(CurrentChoices(), remembered));
    });
    recalculating_ = false;
}

// List and totals are replaced together from one pass. A percentPower of 0.25 shows as 25.0, while
// the watts are shown as given.
void frmPowerSupplySize::ShowPass(const PowerSupply::Pass &pass)
{
    {
        const QSignalBlocker quiet(lvMechanisms_);
        lvMechanisms_->clear();
        QList<QTreeWidgetItem *> items;
        for (const PowerSupply::MechanismItem &row : pass.items) {
            auto *item = new QTreeWidgetItem({row.mechName, row.systemName, OneDecimal(row.percentPower * 100.0f),
                                              OneDecimal(row.busWatts)});
            item->setData(0, kKeyRole, row.Key());
            items << item;
        }
        lvMechanisms_->addTopLevelItems(items);
        // A focused list may select its first row by itself when rows arrive: the pass decides alone.
        QItemSelectionModel *selection = lvMechanisms_->selectionModel();
        selection->clearSelection();
        // Whole rows are selected, not single cells, because isRowSelected and selectedRows count
        // a row only when all its columns are selected.
        for (std::size_t i = 0; i < pass.items.size(); ++i)
            if (pass.items[i].selected)
                selection->select(lvMechanisms_->model()->index(int(i), 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    lblBusWatts_->setText(OneDecimal(pass.totals.busWatts));
    lblKvaSys_->setText(OneDecimal(pass.totals.va));
    lblAxes_->setText(QString::number(pass.totals.axes));
    lblRegenWatts_->setText(OneDecimal(pass.totals.regenWatts));
    lblWattsPeak_->setText(OneDecimal(pass.totals.wattsPeak));
    lblResRegen_->setText(OneDecimal(pass.totals.maxResistance));
}

bool frmPowerSupplySize::RowSelected(int row) const
{
    return lvMechanisms_->selectionModel()->isRowSelected(row, QModelIndex());
}

int frmPowerSupplySize::SelectedRowCount() const
{
    return int(lvMechanisms_->selectionModel()->selectedRows().size());
}

// The identifier follows two leading characters in the key, which mid(2) skips: two characters and
// then 17 give 17. Printing and the percent dialog both work from these rows, so they follow the
// selection on screen.
std::vector<frmPowerSupplySize::ListRow> frmPowerSupplySize::ListRows() const
{
    std::vector<ListRow> rows;
    for (int i = 0; i < lvMechanisms_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = lvMechanisms_->topLevelItem(i);
        rows.push_back({item->data(0, kKeyRole).toString().mid(2).toInt(), RowSelected(i)});
    }
    return rows;
}

QString frmPowerSupplySize::AxesText() const
{
    return lblAxes_->text();
}

// The event is only observed: the base class answers, so the box still gets its focus change. A
// new duty cycle is applied on leaving the box, not while typing.
bool frmPowerSupplySize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPctDutyCycle_) {
        if (event->type() == QEvent::FocusIn)
            txtPctDutyCycle_->selectAll();
        else if (event->type() == QEvent::FocusOut)
            DutyCycleLostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

// Text that reads as a number, an empty box and a lone minus are formatted first, and
// DutyCycleAccepted judges the result; other text is judged as typed. A refused entry brings a
// message and puts back the Default of the box's tag, 10.0, with its decimal point localized.
void frmPowerSupplySize::DutyCycleLostFocus()
{
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("txtPctDutyCycle_LostFocus"), this), [&] {
        const QString typed = txtPctDutyCycle_->text().trimmed();
        bool number = false;
        NumberFormat::LocaleNumber(typed, &number);
        if (number || typed.isEmpty() || typed == QLatin1String("-"))
            mdlCode::ControlValueFormat(txtPctDutyCycle_);
        if (PowerSupply::DutyCycleAccepted(txtPctDutyCycle_->text())) {
            PowerSupplyRecalculate();
            return;
        }
        ui::MsgBox(mdlInternational::LoadLanguageString(2595), ui::Buttons::OK,
                   mdlInternational::LoadLanguageString(2596));
        txtPctDutyCycle_->setText(mdlCode::DecimalPointLocalize(mdlCode::TagValue(txtPctDutyCycle_, QStringLiteral("Default"))));
    });
}

// Edit must come before the fields are set and Update after them. The bookmark then puts the
// shared table on the row just written.
void frmPowerSupplySize::cmdSave_Click()
{
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("cmdSave_Click"), this), [&] {
        dao::Recordset &projects = PowerSupply::SharedTable(Databases().tblProjects);
        projects.Edit();
        mdlCode::FormToRecord(projects, this);
        projects.Update();
        projects.SetBookmark(projects.LastModified());
    });
}

// The choices are saved while the window is still up. exiting_ is set before close() so that
// closeEvent neither saves again nor shows the caller a second time.
void frmPowerSupplySize::cmdExit_Click()
{
    cmdSave_Click();
    hide();
    if (auto *caller = qobject_cast<QWidget *>(callingForm_.data()))
        caller->show();
    callingForm_ = nullptr;
    exiting_ = true;
    close();
}

void frmPowerSupplySize::closeEvent(QCloseEvent *event)
{
    // The window system's close control leaves the window as Exit does.
    if (!exiting_) {
        exiting_ = true;
        cmdSave_Click();
        if (auto *caller = qobject_cast<QWidget *>(callingForm_.data()))
            caller->show();
        callingForm_ = nullptr;
    }
    event->accept();
}

void frmPowerSupplySize::cmdPrint_Click()
{
    std::vector<std::int32_t> selectedIds;
    for (const ListRow &row : ListRows())
        if (row.selected)
            selectedIds.push_back(row.mechId);
    if (selectedIds.empty())
        return;
    if (!reports::ReportSetupConfirm(this))
        return;

    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("cmdPrint_Click"), this), [&] {
        PDFReport report;
        report.setStyleFile(QStringLiteral("pdfstyles.rpt"));
        report.setDatabaseFileName(QStringLiteral("mech.mdb"));
        report.setReportFile(QStringLiteral("powersz.rpt"));
        const QStringList formulas = PowerSupply::ReportFormulas(ReportInputs());
        for (int i = 0; i < formulas.size(); ++i)
            report.setFormulas(i, formulas[i]);
        // The criteria are built from the count alone and the identifiers follow as parameters in
        // list order: three selected rows pass 3 here and then three identifiers.
        report.setRecordSelectionCriteria(PowerSupply::ReportSelectionCriteria(selectedIds.size()));
        QVariantList ids;
        for (std::int32_t id : selectedIds)
            ids << id;
        report.setRecordSelectionParameters(ids);
        report.setOutputFilename(QStringLiteral("PowerSupplySizing.pdf"));

        // The folder and the file name are joined without a separator, so AppFolder has to end in
        // one. An earlier report is removed first; when that fails, as with a file held open
        // elsewhere, the run ends before anything is written.
        const QString path = Program().AppFolder + report.OutputFilename();
        if (QFile::exists(path) && !QFile::remove(path)) {
            ui::MsgBox(QStringLiteral("A new report cannot be run until all open reports are closed.\r\n"
                                      "Please close the PowerSupplySizing.PDF file in your Acrobat Reader."),
                       ui::Buttons::OK, QStringLiteral("Unable to run report"), ui::Icon::Information);
            return;
        }
        if (!report.PDFInitialize(path))
            return;
        report.ReportPrint();   // a failed step has been shown to the user
        report.PDFClose();
        report.PDFDisplay();
    });
}

// The figures are copied from the labels, not calculated again, so the report shows the same
// rounded texts as the window. Without a checked bus power option its caption stays empty.
PowerSupply::ReportInputs frmPowerSupplySize::ReportInputs() const
{
    PowerSupply::ReportInputs in;
    for (const QRadioButton *option : optBusPowerBy_)
        if (option->isChecked())
            in.busPowerByCaption = option->text();
    const auto simultaneous = std::size_t(PowerSupply::RegenerationBy::SimultaneousPeak);
    const auto profile = std::size_t(PowerSupply::RegenerationBy::Profile);
    in.simultaneousPeak = optRegenerationBy_[simultaneous]->isChecked();
    in.simultaneousCaption = optRegenerationBy_[simultaneous]->text();
    in.profileCaption = optRegenerationBy_[profile]->text();
    in.dutyCycleText = txtPctDutyCycle_->text();
    in.busWatts = lblBusWatts_->text();
    in.vaWatts = lblKvaSys_->text();
    in.regenWatts = lblRegenWatts_->text();
    in.maxResistance = lblResRegen_->text();
    in.regenWattsPeak = lblWattsPeak_->text();
    in.axes = lblAxes_->text();
    in.projectName = lblProjectName_->text();
    const reports::ReportSetupState &setup = reports::ReportSetup();
    in.preparedByName = setup.PreparedByName;
    in.preparedByCompany = setup.PreparedByCompany;
    in.preparedByAddress1 = setup.PreparedByAddress1;
    in.preparedByAddress2 = setup.PreparedByAddress2;
    in.preparedByPhone = setup.PreparedByPhone;
    in.preparedForName = setup.PreparedForName;
    in.preparedForCompany = setup.PreparedForCompany;
    in.preparedForAddress = setup.PreparedForAddress;
    in.preparedForAddress2 = setup.PreparedForAddress2;
    in.preparedForPhone = setup.PreparedForPhone;
    return in;
}

// Must run before the window is asked for by name. The function registered makes a new window at
// each call, with the given parent.
void RegisterPowerWindows()
{
    ui::Windows().Register(QStringLiteral("frmPowerSupplySize"),
                           [](QWidget *parent) -> QWidget * { return new frmPowerSupplySize(parent); });
}

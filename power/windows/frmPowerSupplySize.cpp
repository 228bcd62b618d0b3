#include "power/windows/frmPowerSupplySize.h"

#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/RefusedWriteText.h"
#include "common/windows/ExitButton.h"
#include "common/windows/FormCenter.h"
#include "common/windows/LanguageFollow.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/ScreenFit.h"
#include "common/windows/Twips.h"
#include "common/windows/binding/Controls.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/keyfilters/KeyFilterInstall.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/lists/ListHelpers.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/ProjectRow.h"
#include "database/ReplacedFiles.h"
#include "catalog_lookups/SystemPresence.h"
#include "reports/engine/OutputFile.h"
#include "reports/engine/PDFReport.h"
#include "reports/setup/ReportSetup.h"
#include "reports/windows/setup/ReportSetupWindow.h"
#include "power/PowerSupplyCalculation.h"
#include "power/PowerSupplyWindowRules.h"
#include "power/ProjectMechanisms.h"
#include "power/windows/frmEditPercents.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace power {

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kPrintPicture = 203; // the printer of the tool bars
constexpr int kTitle = 1549;       // "Power supply sizing"
// Plain messages of a write the disk refused: the figures could not be stored (shown all the same), the
// settings were not saved.
constexpr int kFiguresNotStored = 3790;
constexpr int kSettingsNotSaved = 3791;
constexpr int kNoResistorNeeded = 3522; // the largest resistance where nothing is left to dissipate

// While it lives, a write the disk refuses reaches the user as one plain message, `tell`, instead of the
// error report, and later errors are only logged. Within an enclosing one (`active`) the enclosing one tells.
class RefusalsTold {
public:
    RefusalsTold(bool &active, const errors::OneMessageScope::RefusalMessage &tell) : outer_(active), active_(active)
    {
        if (outer_)
            return;
        active_ = true;
        scope_.emplace(tell);
    }
    ~RefusalsTold()
    {
        if (!outer_)
            active_ = false;
    }
    RefusalsTold(const RefusalsTold &) = delete;
    RefusalsTold &operator=(const RefusalsTold &) = delete;

private:
    const bool outer_;
    bool &active_;
    std::optional<errors::OneMessageScope> scope_;
};

// What a refused write of the window left undone (string-table text `text`) and why, under the window's title.
texts::Notice RefusalNotice(int text, const errors::WriteRefusal &refusal)
{
    return {text, texts::RefusedWriteText(text, {}, refusal), texts::LoadLanguageString(kTitle), ui::Icon::Exclamation};
}

QLabel *Caption(QWidget *parent, const char *tag)
{
    auto *label = new QLabel(parent);
    SetTag(label, QString::fromLatin1(tag));
    return label;
}

QLabel *Result(QWidget *parent, const char *name)
{
    auto *label = windows::NamedControl<QLabel>(parent, name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000000.0")) + 8);
    return label;
}

// A label that wraps its text in a column `columns` average characters wide, high enough for the longest
// of the texts it shows.
QLabel *WrappedLabel(QWidget *parent, const char *name, int columns, const QStringList &texts)
{
    auto *label = windows::NamedControl<QLabel>(parent, name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int width = label->fontMetrics().averageCharWidth() * columns;
    label->setFixedWidth(width);
    int height = 0;
    for (const QString &text : texts) {
        label->setText(text);
        height = std::max(height, label->heightForWidth(width));
    }
    label->setMinimumHeight(height);
    label->setText(texts.value(0));
    return label;
}

QString OneDecimal(float value) { return format::Picture(value, QStringLiteral("#0.0")); }

// A figure, or "not known" when it cannot be worked, with the reason as its tip.
QString FigureText(std::optional<float> value, float scale = 1.0f)
{
    return value ? OneDecimal(*value * scale) : texts::LoadLanguageString(3240);
}

QString FigureTip(std::optional<float> value) { return value ? QString() : texts::LoadLanguageString(3241); }

void ShowFigure(QLabel *label, std::optional<float> value)
{
    label->setText(FigureText(value));
    label->setToolTip(FigureTip(value));
}

// A regeneration figure: when it cannot be worked because an axis's stop cannot, the tip names the axis and
// what its motor or system lacks.
void ShowRegeneration(QLabel *label, std::optional<float> value, const std::optional<power::RegenerationUnknown> &why)
{
    ShowFigure(label, value);
    if (value || !why)
        return;
    const int text = why->why == power::DecelerationUnknown::NoMaxSpeed ? 3750 : 3751;
    label->setToolTip(texts::LoadLanguageString(text).arg(texts::Isolated(why->mechName)));
}

// A row whose saved system has left the catalog: greyed, not selectable, "not sized", and why as its tip; the
// system named where the catalog keeps its name.
void ShowSystemGone(QTreeWidgetItem *item, const power::MechanismItem &row)
{
    item->setFlags(Qt::NoItemFlags);
    const QString named = catalog_lookups::GoneSystemLabel(row.goneSystemId, false);
    item->setText(1, named.isEmpty() ? texts::LoadLanguageString(3606) : named);
    item->setText(2, texts::LoadLanguageString(3607));
    item->setText(3, texts::LoadLanguageString(3607));
    const QString why = catalog_lookups::MechanismSystemGone(row.mechName, row.goneSystemId, false).text;
    for (int column = 0; column < 4; ++column)
        item->setToolTip(column, why);
}

// The names of the selected axes whose load returns power: those the results and the report count as 0. A row
// not selected tells it in its tips.
QStringList ReturningPower(const power::Pass &pass)
{
    QStringList names;
    for (const power::MechanismItem &item : pass.items)
        if (item.returnsPower && item.selected)
            names << item.mechName;
    return names;
}

// The selected axes' figures of a pass, by mechanism, which the report prints in place of the stored ones.
reports::WorkedFields ReportFigures(const power::Pass &pass)
{
    reports::WorkedFields figures(QStringLiteral("MechID"));
    for (const power::AxisFigures &axis : pass.stored)
        for (const auto &[field, value] : power::ReportedFields(axis))
            figures.Set(axis.mechId, field, value);
    return figures;
}

} // namespace

frmPowerSupplySize::frmPowerSupplySize(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPowerSupplySize"));
    SetTag(this, QStringLiteral("RC=1549;"));
    BuildControls();
    ConnectEvents();
    // The window stays open beside the main window, whose menu switches the language: the rows are shown again
    // in it too (a system gone from the catalog, "not sized").
    LanguageFollow(this, [this] {
        if (!loaded_)
            return;
        TextsLoad();
        if (shown_) {
            const power::Pass pass = *shown_;
            ShowPass(pass);
        }
    });
}

frmPowerSupplySize::~frmPowerSupplySize() = default;

void frmPowerSupplySize::BuildControls()
{
    // The design's arrangement in layouts, so that every caption has the room it needs in either language:
    // project and drive family with the notice beside them, the list, the three method frames, the results
    // and the buttons.
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *choice = new QGridLayout;
    choice->addWidget(Caption(this, "RC=1579;"), 0, 0);
    lblProjectName_ = windows::NamedControl<QLabel>(this, "lblProjectName");
    choice->addWidget(lblProjectName_, 0, 1);
    choice->addWidget(Caption(this, "RC=1578;"), 1, 0);
    cmbAmpTypeDesc_ = windows::NamedControl<QComboBox>(this, "cmbAmpTypeDesc");
    cmbAmpTypeDesc_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cmbAmpTypeDesc_->setMinimumContentsLength(30);
    choice->addWidget(cmbAmpTypeDesc_, 1, 1);
    cmbDriveType_ = windows::NamedControl<QComboBox>(this, "cmbDriveType");
    cmbDriveType_->hide();
    choice->setColumnStretch(1, 1);
    choice->setRowStretch(2, 1);
    top->addLayout(choice, 1);
    fraNote_ = windows::NamedControl<QGroupBox>(this, "fraNote");
    fraNote_->setTitle(QStringLiteral("NOTE"));
    auto *note = new QVBoxLayout(fraNote_);
    const QStringList notices = {power::kCoupledNotice, power::FamilyGNotice(0), power::FamilyGNotice(2),
                                 power::kSeparateNotice};
    lblNotice1_ = WrappedLabel(fraNote_, "lblNotice1", 36, notices);
    lblNotice1_->setText(power::kCoupledNotice);
    note->addWidget(lblNotice1_);
    lblNotice2_ = WrappedLabel(fraNote_, "lblNotice2", 36, notices);
    lblNotice2_->hide();
    note->addWidget(lblNotice2_);
    note->addStretch();
    fraNote_->hide();
    top->addWidget(fraNote_);
    root->addLayout(top);
    topRow_ = top;

    lvMechanisms_ = windows::NamedControl<QTreeWidget>(this, "lvMechanisms");
    lvMechanisms_->setRootIsDecorated(false);
    lvMechanisms_->setColumnCount(4);
    lvMechanisms_->setHeaderLabels({QString(), QString(), QString(), QString()});
    lvMechanisms_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvMechanisms_->setMinimumHeight(lvMechanisms_->fontMetrics().height() * 8);
    root->addWidget(lvMechanisms_, 1);

    auto *methods = new QHBoxLayout;
    auto *fraBusPower = windows::NamedControl<QGroupBox>(this, "fraBusPower", {.tag = QStringLiteral("RC=1558;")});
    auto *bus = new QVBoxLayout(fraBusPower);
    bus->addWidget(Caption(fraBusPower, "RC=1564;"));
    const std::array<const char *, 5> busTags = {
        "Field=strBusPowerBy;RC=1563;", "Field=strBusPowerBy;DefaultRC=1562;RC=1562;", "Field=strBusPowerBy;RC=1561;",
        "Field=strBusPowerBy;RC=1560;", "Field=strBusPowerBy;RC=1559;"};
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "optBusPowerBy(" + QByteArray::number(i) + ")";
        optBusPowerBy_[i] = windows::NamedControl<QRadioButton>(fraBusPower, name.constData(),
                                                                {.tag = QString::fromLatin1(busTags[i])});
        bus->addWidget(optBusPowerBy_[i]);
    }
    bus->addStretch();
    methods->addWidget(fraBusPower);

    auto *fraRegeneration = windows::NamedControl<QGroupBox>(this, "fraRegeneration",
                                                             {.tag = QStringLiteral("RC=1553;")});
    auto *regen = new QVBoxLayout(fraRegeneration);
    regen->addWidget(Caption(fraRegeneration, "RC=1557;"));
    const std::array<const char *, 2> regenTags = {"Field=strRegenType;RC=1555;",
                                                   "Field=strRegenType;DefaultRC=1554;RC=1554;"};
    for (int i = 0; i < 2; ++i) {
        const QByteArray name = "optRegenerationBy(" + QByteArray::number(i) + ")";
        optRegenerationBy_[i] = windows::NamedControl<QRadioButton>(fraRegeneration, name.constData(),
                                                                    {.tag = QString::fromLatin1(regenTags[i])});
        regen->addWidget(optRegenerationBy_[i]);
    }
    auto *duty = new QHBoxLayout;
    duty->addWidget(Caption(fraRegeneration, "RC=1556;"));
    txtPctDutyCycle_ = windows::NamedControl<QLineEdit>(
        fraRegeneration, "txtPctDutyCycle",
        {.tag = QStringLiteral("Field=sngDutyCycle;Table=Projects;Default=10.0;Digits=3;")});
    txtPctDutyCycle_->setMaximumWidth(txtPctDutyCycle_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    duty->addWidget(txtPctDutyCycle_);
    duty->addStretch();
    regen->addLayout(duty);
    regen->addStretch();
    methods->addWidget(fraRegeneration);

    fraInstructions_ = windows::NamedControl<QGroupBox>(this, "fraInstructions", {.tag = QStringLiteral("RC=1550;")});
    QGroupBox *fraInstructions = fraInstructions_;
    auto *instructions = new QVBoxLayout(fraInstructions);
    const QStringList instructionTexts = {power::kSeveralRowsInstruction, power::kOneRowInstruction};
    lblDefaultInstructions_ = WrappedLabel(fraInstructions, "lblDefaultInstructions", 30, instructionTexts);
    instructions->addWidget(lblDefaultInstructions_);
    lblOneRowInstructions_ = WrappedLabel(fraInstructions, "lblOneRowInstructions", 30, instructionTexts);
    lblOneRowInstructions_->setText(power::kOneRowInstruction);
    lblOneRowInstructions_->hide();
    instructions->addWidget(lblOneRowInstructions_);
    instructions->addStretch();
    methods->addWidget(fraInstructions);
    root->addLayout(methods);
    methodsRow_ = methods;

    auto *bottom = new QHBoxLayout;
    auto *fraResults = windows::NamedControl<QGroupBox>(this, "fraResults");
    auto *results = new QGridLayout(fraResults);
    const auto heading = [&](const char *tag, int column) {
        QLabel *label = Caption(fraResults, tag);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        results->addWidget(label, 0, column, 1, 2);
    };
    const auto row = [&](const char *tag, const char *name, int line, int column) {
        results->addWidget(Caption(fraResults, tag), line, column);
        QLabel *value = Result(fraResults, name);
        results->addWidget(value, line, column + 1);
        return value;
    };
    heading("RC=1572;", 0);
    lblBusWatts_ = row("RC=1569;", "lblBusWatts", 1, 0);
    lblKvaSys_ = row("RC=1568;", "lblKvaSys", 2, 0);
    heading("RC=1571;", 2);
    lblRegenWatts_ = row("RC=1567;", "lblRegenWatts", 1, 2);
    lblWattsPeak_ = row("RC=3053;", "lblWattsPeak", 2, 2);
    lblResRegen_ = row("RC=1566;", "lblResRegen", 3, 2);
    heading("RC=1570;", 4);
    lblAxes_ = row("RC=1565;", "lblAxes", 1, 4);
    lblReturnedPower_ = windows::NamedControl<QLabel>(fraResults, "lblReturnedPower");
    lblReturnedPower_->setWordWrap(true);
    lblReturnedPower_->hide();
    results->addWidget(lblReturnedPower_, 4, 0, 1, 6);
    results->setHorizontalSpacing(12);
    results->setRowStretch(5, 1);
    bottom->addWidget(fraResults, 1);

    auto *buttons = new QVBoxLayout;
    cmdSave_ = windows::NamedControl<QPushButton>(this, "cmdSave", {.tag = QStringLiteral("RC=1551;")});
    cmdSave_->setAutoDefault(false);
    buttons->addWidget(cmdSave_);
    cmdPrint_ = windows::NamedControl<QPushButton>(this, "cmdPrint");
    cmdPrint_->setAutoDefault(false);
    buttons->addWidget(cmdPrint_);
    buttons->addStretch();
    cmdExit_ = windows::NamedControl<QPushButton>(this, "cmdExit");
    cmdExit_->setFlat(true);
    cmdExit_->setAutoDefault(false);
    windows::ReturnIgnoredSet(cmdExit_); // the Exit picture takes no keys
    texts::PictureLoad(186, cmdExit_);
    buttons->addWidget(cmdExit_, 0, Qt::AlignRight | Qt::AlignBottom);
    bottom->addLayout(buttons);
    buttonColumn_ = buttons;
    root->addLayout(bottom);
    resultsRow_ = bottom;
}

void frmPowerSupplySize::ArrangeForScreen()
{
    if (arrangedForScreen_)
        return;
    arrangedForScreen_ = true;
    const auto fits = [this] {
        layout()->activate();
        const QSize room = windows::ScreenRoom(this);
        const QSize least = layout()->totalMinimumSize();
        return least.width() <= room.width() && least.height() <= room.height();
    };
    if (fits())
        return;
    // The design's rows are too wide for the screen (German's method row and notes are): the note and the
    // instructions go beside the list, the buttons beside the method frames, and the results stand alone below.
    auto *root = qobject_cast<QBoxLayout *>(layout());
    topRow_->removeWidget(fraNote_);
    methodsRow_->removeWidget(fraInstructions_);
    resultsRow_->removeItem(buttonColumn_);
    methodsRow_->addStretch();
    methodsRow_->addLayout(buttonColumn_);
    const int listAt = root->indexOf(lvMechanisms_);
    root->removeWidget(lvMechanisms_);
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(lvMechanisms_, 1);
    listRow->addWidget(fraNote_);
    listRow->addWidget(fraInstructions_);
    root->insertLayout(listAt, listRow, 1);
    lvMechanisms_->setMinimumHeight(lvMechanisms_->fontMetrics().height() * 5);
    if (fits())
        return;
    // Still more than the screen holds: the buttons go to a row below everything, which stays in sight while the
    // rest scrolls.
    for (QPushButton *button : {cmdSave_, cmdPrint_, cmdExit_})
        buttonColumn_->removeWidget(button);
    methodsRow_->removeItem(buttonColumn_);
    delete buttonColumn_;
    buttonColumn_ = nullptr;
    auto *row = new QHBoxLayout;
    row->addWidget(cmdSave_);
    row->addWidget(cmdPrint_);
    row->addStretch();
    row->addWidget(cmdExit_);
    root->addLayout(row);
}

// The print button shows the printer picture; its caption is the tip, and the button's text while no
// picture is drawn.
void frmPowerSupplySize::PrintButtonShow()
{
    const QString caption = texts::LoadLanguageString(1454);
    cmdPrint_->setToolTip(caption);
    texts::PictureLoad(kPrintPicture, cmdPrint_);
    cmdPrint_->setText(cmdPrint_->icon().isNull() ? caption : QString());
}

void frmPowerSupplySize::TextsLoad()
{
    texts::FormCaptionsLoad(this);
    PrintButtonShow();
    lvMechanisms_->setHeaderLabels({texts::LoadLanguageString(1577), texts::LoadLanguageString(1576),
                                    texts::LoadLanguageString(1575), texts::LoadLanguageString(1574)});
    ColumnsFit();
}

void frmPowerSupplySize::ColumnsFit() { lvMechanisms_->header()->resizeSections(QHeaderView::ResizeToContents); }

void frmPowerSupplySize::ConnectEvents()
{
    connect(cmbAmpTypeDesc_, &QComboBox::currentIndexChanged, this, [this](int index) { DriveTypeChosen(index); });
    connect(cmbDriveType_, &QComboBox::currentIndexChanged, this, [this] {
        if (!comboSync_)
            setAmpType(cmbDriveType_->currentText());
    });
    connect(lvMechanisms_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (recalculating_)
            return;
        RowClickNotice();
        PowerSupplyRecalculate(FiguresTo::Show);
    });
    for (int i = 0; i < int(optBusPowerBy_.size()); ++i)
        connect(optBusPowerBy_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                BusPowerOptionChosen(i);
        });
    for (QRadioButton *option : optRegenerationBy_)
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !loading_)
                PowerSupplyRecalculate(FiguresTo::Store);
        });
    InstallKeyFilter(txtPctDutyCycle_, keyfilters::KeyFilterKind::Number);
    txtPctDutyCycle_->installEventFilter(this);
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cmdExit_, &QPushButton::pressed, this, [this] { windows::ExitButtonDown(this); });
    connect(cmdExit_, &QPushButton::released, this, [this] { windows::ExitButtonUp(this); });
}

void frmPowerSupplySize::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        Load();
        ArrangeForScreen();
    }
}

void frmPowerSupplySize::Load()
{
    // The refresh of the saved systems writes to both files: on a full disk the user hears of it once, and the
    // window shows what it has.
    const RefusalsTold told(
        refusalsTold_, [this](const errors::WriteRefusal &refusal) { StorageRefusalTell(kFiguresNotStored, refusal); });
    errors::Guard(errors::ProcIn(QStringLiteral("Form_Load"), this), [&] {
        TextsLoad();
        // The design's 9600 x 7200 twips, or more when the texts need it.
        resize(QSize(twips::ToPixelsX(9600), twips::ToPixelsY(7200)).expandedTo(sizeHint()));
        windows::FormCenter(this);
        lists::ListViewFullWidth(lvMechanisms_);
        DriveTypesFill();

        loading_ = true;
        ui::BusyPointer hourglass;
        database::SharedDatabases &d = Databases();
        power::SharedTable(d.tblContinuousCurves).SetIndex(QStringLiteral("SystemID"));
        power::SharedTable(d.tblPeakCurves).SetIndex(QStringLiteral("SystemID"));
        power::SharedTable(d.tblSystemTypes).SetIndex(QStringLiteral("SystemTypeID"));
        // The project's name as its row holds it, whoever opened the window; a name handed over stays for a
        // project that is gone.
        const std::unique_ptr<dao::Recordset> project = database::ProjectRow(projectId_);
        if (project)
            projectName_ = project->Get(QStringLiteral("PROJECTNAME")).toString();
        lblProjectName_->setText(texts::Isolated(projectName_));
        binding::FormDefaultsSet(this);
        if (cmbAmpTypeDesc_->count() > 0) {
            // The family of the systems chosen for the axes, so that the window opens on them.
            QStringList families;
            for (int i = 0; i < cmbDriveType_->count(); ++i)
                families << cmbDriveType_->itemText(i);
            const int family = power::OpeningFamily(projectId_, mechId_, families);
            const QSignalBlocker quiet(cmbAmpTypeDesc_);
            cmbAmpTypeDesc_->setCurrentIndex(std::max(family, 0));
        }
        DriveTypeChosen(cmbAmpTypeDesc_->currentIndex());

        if (!project) {
            ProjectGoneTell();
            loading_ = false;
            return;
        }
        // A stored value the controls cannot show has been told to the user; the defaults stand in for it.
        if (!dao::IsNull(project->Get(QStringLiteral("sngDutyCycle"))))
            binding::RecordToForm(*project, this);
        settingsSaved_ = SettingsShown();
        projectLoaded_ = true;
        errors::Guard(QStringLiteral("SavedSystemsRefresh"),
                      [&] { power::SavedSystemsRefresh(projectId_, texts::ShowNotice); });
        PowerSupplyRecalculate(FiguresTo::Show);
        loading_ = false;
    });
    loading_ = false;
}

void frmPowerSupplySize::DriveTypesFill()
{
    const QSignalBlocker quietDescriptions(cmbAmpTypeDesc_);
    const QSignalBlocker quietCodes(cmbDriveType_);
    cmbAmpTypeDesc_->clear();
    dao::Recordset &types = power::SharedTable(Databases().tblAmpTypes);
    types.SetIndex(QStringLiteral("DisplayOrder"));
    if (types.RecordCount() > 0) {
        for (types.MoveFirst(); !types.Eof(); types.MoveNext()) {
            const QString description = power::TextOrEmpty(types, "AmpTypeDesc");
            if (!power::DriveFamilyOffered(description, power::FlagOrNo(types, "DomesticAmp")))
                continue;
            cmbAmpTypeDesc_->addItem(description);
            cmbDriveType_->addItem(power::TextOrEmpty(types, "AmpType"));
        }
    }
    types.SetIndex(QStringLiteral("AmpType"));
    cmbAmpTypeDesc_->setCurrentIndex(-1);
}

void frmPowerSupplySize::DriveTypeChosen(int index)
{
    if (index < 0)
        return;
    comboSync_ = true;
    cmbDriveType_->setCurrentIndex(index);
    comboSync_ = false;
    setAmpType(cmbDriveType_->currentText());
}

void frmPowerSupplySize::setAmpType(const QString &code)
{
    ampType_ = code.trimmed();
    const power::FamilyLayout layout = power::DriveFamilyLayout(ampType_);
    fraNote_->setVisible(layout.noteShown);
    lblNotice1_->setVisible(layout.firstNoticeShown);
    lblNotice2_->setVisible(!layout.firstNoticeShown);
    if (!layout.firstNoticeShown)
        lblNotice2_->setText(power::kSeparateNotice);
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
    PowerSupplyRecalculate(FiguresTo::Show);
}

void frmPowerSupplySize::BusPowerOptionChosen(int member)
{
    if (loading_)
        return;
    if (member == int(power::BusPowerBy::Custom) && !recalculating_) {
        // The dialog starts from the percentages the window showed: they are stored first.
        if (shown_)
            FiguresStore(*shown_);
        frmEditPercents dialog(*this, this);
        ui::ShowModal(&dialog);
    }
    PowerSupplyRecalculate(FiguresTo::Store);
}

void frmPowerSupplySize::RowClickNotice()
{
    if (ampType_ != QLatin1String("G"))
        return;
    lblNotice1_->setText(power::FamilyGNotice(SelectedRowCount()));
}

power::Choices frmPowerSupplySize::CurrentChoices() const
{
    power::Choices choices;
    choices.projectId = projectId_;
    choices.ampType = ampType_;
    choices.busPowerBy = power::BusPowerBy::None;
    for (int i = 0; i < int(optBusPowerBy_.size()); ++i)
        if (optBusPowerBy_[i]->isChecked())
            choices.busPowerBy = power::BusPowerBy(i);
    choices.regenerationBy = power::RegenerationBy::None;
    for (int i = 0; i < int(optRegenerationBy_.size()); ++i)
        if (optRegenerationBy_[i]->isChecked())
            choices.regenerationBy = power::RegenerationBy(i);
    // A duty cycle box holding a refused text (the window lost the activation with it) is no figure: the figures
    // are worked with the one they were last shown with, and the box is judged when the user leaves it.
    choices.dutyCycleText = keyfilters::HoldsTakenText(txtPctDutyCycle_) || !shownChoices_
                                ? txtPctDutyCycle_->text()
                                : shownChoices_->dutyCycleText;
    return choices;
}

void frmPowerSupplySize::PowerSupplyRecalculate(FiguresTo figures)
{
    const RefusalsTold told(
        refusalsTold_, [this](const errors::WriteRefusal &refusal) { StorageRefusalTell(kFiguresNotStored, refusal); });
    recalculating_ = true;
    std::vector<bool> remembered;
    for (int i = 0; i < lvMechanisms_->topLevelItemCount(); ++i)
        remembered.push_back(RowSelected(i));
    // The figures show also where they cannot be stored (a full disk). A box left as it was, or a choice made
    // again, changes nothing to store.
    const power::Choices choices = CurrentChoices();
    const bool chosen = figures == FiguresTo::Store && shownChoices_ != choices;
    std::optional<power::Pass> pass;
    const bool shown = errors::Guard(errors::ProcIn(QStringLiteral("PowerSupplyRecalculate"), this), [&] {
        pass = power::PowerSupplyCompute(choices, remembered);
        ShowPass(*pass);
        shownChoices_ = choices;
        shownCatalog_ = database::CatalogFileOpening();
    });
    if (shown && chosen)
        FiguresStore(*pass);
    recalculating_ = false;
}

bool frmPowerSupplySize::ShownPassOfCatalogNow()
{
    if (!shown_)
        return true;
    if (!errors::Guard(errors::ProcIn(QStringLiteral("PowerSupplyRecalculate"), this),
                       [] { database::SharedFilesFollow(); }))
        return false;
    if (shownCatalog_ != database::CatalogFileOpening())
        PowerSupplyRecalculate(FiguresTo::Show);
    return shownCatalog_ == database::CatalogFileOpening();
}

bool frmPowerSupplySize::event(QEvent *event)
{
    // After the activation: a message it may show must not come within the window system's change of focus.
    if (event->type() == QEvent::WindowActivate && loaded_ && !exiting_)
        QTimer::singleShot(0, this, [this] { CatalogOnDiskFollow(); });
    return QWidget::event(event);
}

void frmPowerSupplySize::CatalogOnDiskFollow()
{
    if (!shown_ || recalculating_ || exiting_ || !isVisible())
        return;
    if (catalogTroubleTold_) {
        // Told already: looked at quietly until the file there can be used again.
        try {
            database::SharedFilesFollow();
        } catch (const errors::AppError &) {
            return;
        }
    }
    catalogTroubleTold_ = !ShownPassOfCatalogNow();
}

void frmPowerSupplySize::FiguresStore(const power::Pass &pass)
{
    const RefusalsTold told(
        refusalsTold_, [this](const errors::WriteRefusal &refusal) { StorageRefusalTell(kFiguresNotStored, refusal); });
    int written = 0;
    if (errors::Guard(errors::ProcIn(QStringLiteral("PowerSupplyRecalculate"), this),
                      [&] { written = power::PowerSupplyStore(projectId_, pass); }) &&
        written > 0)
        figuresRefusalTold_ = false;
}

void frmPowerSupplySize::StorageRefusalTell(int text, const errors::WriteRefusal &refusal)
{
    if (text == kFiguresNotStored) {
        if (figuresRefusalTold_)
            return;
        figuresRefusalTold_ = true;
    }
    texts::ShowNotice(RefusalNotice(text, refusal));
}

void frmPowerSupplySize::ShowPass(const power::Pass &pass)
{
    shown_ = pass;
    {
        const QSignalBlocker quiet(lvMechanisms_);
        // A pass that lists the same mechanisms updates the rows in place: it runs from the list's own
        // selection change, while the row clicked may still be in use, and must not delete it.
        bool sameRows = lvMechanisms_->topLevelItemCount() == int(pass.items.size());
        for (int i = 0; sameRows && i < int(pass.items.size()); ++i)
            sameRows = lvMechanisms_->topLevelItem(i)->data(0, kKeyRole).toString() == pass.items[i].Key();
        if (!sameRows) {
            lvMechanisms_->clear();
            QList<QTreeWidgetItem *> items;
            for (const power::MechanismItem &row : pass.items) {
                auto *item = new QTreeWidgetItem;
                item->setData(0, kKeyRole, row.Key());
                items << item;
            }
            lvMechanisms_->addTopLevelItems(items);
        }
        for (int i = 0; i < int(pass.items.size()); ++i) {
            const power::MechanismItem &row = pass.items[std::size_t(i)];
            QTreeWidgetItem *item = lvMechanisms_->topLevelItem(i);
            item->setText(0, texts::Isolated(row.mechName));
            if (row.systemGone) {
                ShowSystemGone(item, row);
                continue;
            }
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setText(1, texts::Isolated(row.systemName));
            item->setText(2, FigureText(row.percentPower, 100.0f));
            item->setText(3, FigureText(row.busWatts));
            const QString returned = row.returnsPower ? power::ReturnedPowerNote({row.mechName}) : QString();
            item->setToolTip(2, returned.isEmpty() ? FigureTip(row.percentPower) : returned);
            item->setToolTip(3, returned.isEmpty() ? FigureTip(row.busWatts) : returned);
        }
        ColumnsFit();
        // A focused list may select its first row by itself when rows arrive: the pass decides alone.
        QItemSelectionModel *selection = lvMechanisms_->selectionModel();
        for (int i = 0; i < int(pass.items.size()); ++i) {
            if (RowSelected(i) != pass.items[std::size_t(i)].selected)
                selection->select(lvMechanisms_->model()->index(i, 0),
                                  (pass.items[std::size_t(i)].selected ? QItemSelectionModel::Select
                                                                       : QItemSelectionModel::Deselect) |
                                      QItemSelectionModel::Rows);
        }
    }
    const QString returned = power::ReturnedPowerNote(ReturningPower(pass));
    lblReturnedPower_->setText(returned);
    lblReturnedPower_->setVisible(!returned.isEmpty());
    ShowFigure(lblBusWatts_, pass.totals.busWatts);
    ShowFigure(lblKvaSys_, pass.totals.va);
    lblAxes_->setText(QString::number(pass.totals.axes));
    ShowRegeneration(lblRegenWatts_, pass.totals.regenWatts, pass.totals.regenUnknown);
    ShowRegeneration(lblWattsPeak_, pass.totals.wattsPeak, pass.totals.regenUnknown);
    ShowRegeneration(lblResRegen_, pass.totals.maxResistance, pass.totals.regenUnknown);
    if (pass.totals.noResistorNeeded) {
        lblResRegen_->setText(texts::LoadLanguageString(kNoResistorNeeded));
        lblResRegen_->setMinimumWidth(std::max(lblResRegen_->minimumWidth(), lblResRegen_->sizeHint().width()));
    }
}

bool frmPowerSupplySize::RowSelected(int row) const
{
    return lvMechanisms_->selectionModel()->isRowSelected(row, QModelIndex());
}

int frmPowerSupplySize::SelectedRowCount() const { return int(lvMechanisms_->selectionModel()->selectedRows().size()); }

std::vector<frmPowerSupplySize::ListRow> frmPowerSupplySize::ListRows() const
{
    std::vector<ListRow> rows;
    for (int i = 0; i < lvMechanisms_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = lvMechanisms_->topLevelItem(i);
        rows.push_back({item->data(0, kKeyRole).toString().mid(2).toInt(), RowSelected(i)});
    }
    return rows;
}

QString frmPowerSupplySize::AxesText() const { return lblAxes_->text(); }

bool frmPowerSupplySize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPctDutyCycle_) {
        if (event->type() == QEvent::FocusIn)
            txtPctDutyCycle_->selectAll();
        else if (event->type() == QEvent::FocusOut && keyfilters::MayActOnFocusOut(txtPctDutyCycle_, event))
            DutyCycleLostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void frmPowerSupplySize::DutyCycleLostFocus()
{
    errors::Guard(errors::ProcIn(QStringLiteral("txtPctDutyCycle_LostFocus"), this), [&] {
        const QString typed = txtPctDutyCycle_->text().trimmed();
        bool number = false;
        format::LocaleNumber(typed, &number);
        if (number || typed.isEmpty() || typed == QLatin1String("-"))
            binding::ControlValueFormat(txtPctDutyCycle_);
        if (power::DutyCycleAccepted(txtPctDutyCycle_->text())) {
            PowerSupplyRecalculate(FiguresTo::Store);
            return;
        }
        // "Duty cycle must be between 0.1 and 50.": the message names the box, as every number box's does.
        ui::MsgBox(format::reading::RefusalText(power::DutyCycleReading(txtPctDutyCycle_->text()),
                                                txtPctDutyCycle_->text(), keyfilters::BoxCaption(txtPctDutyCycle_)),
                   ui::Buttons::OK, texts::LoadLanguageString(2596));
        txtPctDutyCycle_->setText(
            format::DecimalPointLocalize(tags::TagValue(txtPctDutyCycle_, QStringLiteral("Default"))));
    });
}

void frmPowerSupplySize::cmdSave_Click()
{
    if (!projectLoaded_)
        return;
    const Settings shown = SettingsShown();
    if (shown == settingsSaved_)
        return;
    const RefusalsTold told(
        refusalsTold_, [this](const errors::WriteRefusal &refusal) { StorageRefusalTell(kSettingsNotSaved, refusal); });
    errors::Guard(errors::ProcIn(QStringLiteral("cmdSave_Click"), this), [&] {
        const std::unique_ptr<dao::Recordset> project = database::ProjectRow(projectId_);
        if (!project) {
            projectLoaded_ = false;
            ProjectGoneTell();
            return;
        }
        project->Edit();
        binding::FormToRecord(*project, this);
        project->Update();
        settingsSaved_ = shown;
    });
}

frmPowerSupplySize::Settings frmPowerSupplySize::SettingsShown() const
{
    const power::Choices choices = CurrentChoices();
    return {int(choices.busPowerBy), int(choices.regenerationBy), binding::TextToStore(txtPctDutyCycle_)};
}

void frmPowerSupplySize::ProjectGoneTell()
{
    ui::MsgBox(texts::LoadLanguageString(3545).arg(texts::Isolated(projectName_)), ui::Buttons::OK,
               texts::LoadLanguageString(1549), ui::Icon::Exclamation);
}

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
    // The report prints the figures the window shows, as they were worked for it: a print writes nothing to
    // either file, so only a document that cannot be written stops it. Figures of a catalog replaced on disk
    // since are worked again from the file there now, never printed from the old one.
    if (!ShownPassOfCatalogNow())
        return;
    if (!shown_ || shown_->stored.empty()) {
        ui::MsgBox(texts::LoadLanguageString(2993), ui::Buttons::OK, texts::LoadLanguageString(1549),
                   ui::Icon::Information);
        return;
    }
    const power::Pass pass = *shown_;
    if (!reports::ReportSetupConfirm(this))
        return;

    errors::Guard(errors::ProcIn(QStringLiteral("cmdPrint_Click"), this), [&] {
        reports::PDFReport report;
        report.setStyleFile(QStringLiteral("pdfstyles.rpt"));
        report.setDatabaseFileName(QStringLiteral("mech.mdb"));
        report.setReportFile(QStringLiteral("powersz.rpt"));
        const QStringList formulas = power::ReportFormulas(ReportInputs());
        for (int i = 0; i < formulas.size(); ++i)
            report.setFormulas(i, formulas[i]);
        report.setRecordSelectionCriteria(power::ReportSelectionCriteria(pass.stored.size()));
        QVariantList ids;
        for (const power::AxisFigures &axis : pass.stored)
            ids << axis.mechId;
        report.setRecordSelectionParameters(ids);
        report.setWorkedFields(ReportFigures(pass));
        report.setOutputFilename(QStringLiteral("PowerSupplySizing.pdf"));

        // The earlier document stays until the new one is complete; a failed step has been shown to the
        // user and writes nothing.
        const QString path = Program().AppFolder + report.OutputFilename();
        if (const auto refusal = reports::OutputFileRefusal(path, QStringLiteral("PowerSupplySizing.PDF"))) {
            texts::ShowNotice(*refusal);
            return;
        }
        if (!report.PDFInitialize(path, texts::ShowNotice) || report.ReportPrint() != 0 ||
            !report.PDFClose(texts::ShowNotice))
            return;
        report.PDFDisplay(texts::ShowNotice);
    });
}

power::ReportInputs frmPowerSupplySize::ReportInputs() const
{
    power::ReportInputs in;
    for (const QRadioButton *option : optBusPowerBy_)
        if (option->isChecked())
            in.busPowerByCaption = option->text();
    const auto simultaneous = std::size_t(power::RegenerationBy::SimultaneousPeak);
    const auto profile = std::size_t(power::RegenerationBy::Profile);
    // The heading says what the average was worked by: an axis without a valid profile is judged by deceleration.
    in.simultaneousPeak = optRegenerationBy_[simultaneous]->isChecked() ||
                          (optRegenerationBy_[profile]->isChecked() && shown_ && !shown_->stored.empty() &&
                           !shown_->totals.regenWattsByProfile);
    in.simultaneousCaption = optRegenerationBy_[simultaneous]->text();
    in.profileCaption = optRegenerationBy_[profile]->text();
    in.dutyCycleText = txtPctDutyCycle_->text();
    in.busWatts = lblBusWatts_->text();
    in.vaWatts = lblKvaSys_->text();
    in.regenWatts = lblRegenWatts_->text();
    in.maxResistance = lblResRegen_->text();
    in.regenWattsPeak = lblWattsPeak_->text();
    in.axes = lblAxes_->text();
    if (shown_)
        in.returnedPowerNote = power::ReturnedPowerNote(ReturningPower(*shown_));
    in.projectName = projectName_;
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

void SettingsNotSavedTell(const errors::WriteRefusal &refusal)
{
    texts::ShowNotice(RefusalNotice(kSettingsNotSaved, refusal));
}

void RegisterPowerWindows()
{
    ui::Windows().Register(QStringLiteral("frmPowerSupplySize"),
                           [](QWidget *parent) -> QWidget * { return new frmPowerSupplySize(parent); });
}

void frmPowerSupplySize::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdExit_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace power

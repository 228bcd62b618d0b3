#include "search/windows/ResultsWindow.h"

#include "foundation/errors/ActivationGuard.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/FormCenter.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/ScreenFit.h"
#include "common/windows/Twips.h"
#include "common/windows/lists/ColorListView.h"
#include "common/windows/lists/ColorRows.h"
#include "common/windows/texts/RefusedWrite.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MechanismProject.h"
#include "database/ReplacedFiles.h"
#include "engineering/RowValues.h"
#include "search/CurrentMechanism.h"
#include "search/SearchNotices.h"
#include "search/sizing/ServoResults.h"
#include "search/sizing/SizingSession.h"
#include "catalog_lookups/ProjectHeaderTexts.h"
#include "catalog_lookups/SystemPresence.h"
#include "catalog_lookups/windows/ProjectHeader.h"
#include "catalog_lookups/windows/ProjectHeaderStrip.h"
#include "catalog_lookups/windows/RecordWindows.h"
#include "curves/windows/CurveWindowOpen.h"
#include "reports/engine/OutputFile.h"
#include "reports/engine/PDFReport.h"
#include "reports/setup/ReportSetup.h"
#include "reports/windows/builders/MechanismReportsPrint.h"
#include "reports/windows/setup/ReportSetupWindow.h"
#include "search/windows/SearchWindows.h"
#include "search/windows/SizingControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>

namespace search {

using texts::LoadLanguageString;

namespace {

QWidget *LegendSwatch(QWidget *parent, const QColor &colour)
{
    auto *box = new QLabel(parent);
    box->setFixedSize(17, 13);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, colour);
    box->setPalette(p);
    return box;
}

template <typename W>
W *BoldFont(W *widget)
{
    QFont f = widget->font();
    f.setBold(true);
    widget->setFont(f);
    return widget;
}

struct ButtonText {
    const char *name;
    int caption; // in the user's language
    const char *tip;
};

// The command buttons a results window may carry, with their captions and tool tips.
const ButtonText kResultButtons[] = {
    {"cmdReports", 1022, "Mechanism reports"},
    {"cmdSizePS", 1052, "Size power supply"},
    {"cmdPrintSearchResults", 1454, "Print search results"},
    {"cmdNTCurve", 2871, "View system performance curve"},
    {"cmdDetails", 2872, "Search details"},
    {"cmdSaveSelection", 2378, "Select system for mechanism"},
    {"cmdMotorSpecs", 2873, "View motor specs"},
    {"cmdAmpSpecs", 1408, "View amp specs"},
    {"cmdActuatorSpecs", 2874, "Click to view electric cylinder specs"},
};

// The list's height, and the least it keeps on a screen short of height.
constexpr int kListHeight = 260;
constexpr int kLeastListHeight = 160;

// The buttons that act on the selected row: usable only while a row is selected.
const char *const kRowButtons[] = {"cmdMotorSpecs", "cmdAmpSpecs",      "cmdNTCurve",
                                   "cmdDetails",    "cmdSaveSelection", "cmdActuatorSpecs"};

} // namespace

ResultsWindow::ResultsWindow(const Design &design, QWidget *parent) : QDialog(parent), columns_(design.columns)
{
    setObjectName(design.name);
    setWindowTitle(design.title);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setAttribute(Qt::WA_DeleteOnClose); // a results window lives from its search to its Exit
    BuildControls(design);
}

void ResultsWindow::BuildControls(const Design &design)
{
    auto *root = new QVBoxLayout(this);
    QWidget *strip = catalog_lookups::ProjectHeaderStrip(this);
    if (design.profileCaption) {
        lblWithProfile_ = BoldFont(windows::NamedControl<QLabel>(this, QStringLiteral("lblWithProfile")));
        lblWithProfile_->setAutoFillBackground(true);
        QPalette yellow = lblWithProfile_->palette();
        yellow.setColor(QPalette::Window, QColor(255, 255, 0));
        lblWithProfile_->setPalette(yellow);
        lblWithProfile_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    }

    auto *legend = windows::NamedControl<QGroupBox>(this, QStringLiteral("Picture1"));
    auto *legendGrid = new QGridLayout(legend);
    int row = 0;
    for (const auto &[colour, caption] : design.legend) {
        legendGrid->addWidget(LegendSwatch(legend, colour), row, 0);
        legendGrid->addWidget(new QLabel(caption, legend), row, 1);
        ++row;
    }
    QLabel *note = nullptr;
    if (!design.note.isEmpty()) {
        note = windows::NamedControl<QLabel>(this, QStringLiteral("Label3"), {.text = design.note});
        note->setWordWrap(true);
        note->setMinimumWidth(200);
        note->setMaximumWidth(260);
    }
    top_ = new QHBoxLayout;
    headerColumn_ = new QVBoxLayout;
    headerColumn_->addWidget(strip);
    if (lblWithProfile_)
        headerColumn_->addWidget(lblWithProfile_);
    top_->addLayout(headerColumn_, 1);
    top_->addWidget(legend);
    if (note)
        top_->addWidget(note);
    root->addLayout(top_);
    belowStrip_ = new QHBoxLayout; // filled on a narrow screen (ArrangeForScreen)
    root->addLayout(belowStrip_);
    legend_ = legend;
    note_ = note;

    auto *marginCaption = BoldFont(
        windows::NamedControl<QLabel>(this, QStringLiteral("Label1"), {.text = design.marginCaption}));
    marginCaption->setAlignment(Qt::AlignCenter);
    root->addWidget(marginCaption);

    lvResults_ = windows::NamedControl<lists::ColorListView>(this, QStringLiteral("lvResults"));
    lvResults_->setRootIsDecorated(false);
    lvResults_->setUniformRowHeights(true);
    lvResults_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvResults_->setAllColumnsShowFocus(true);
    QStringList headers;
    for (const Column &c : columns_)
        headers << c.header;
    lvResults_->setHeaderLabels(headers);
    for (int i = 0; i < static_cast<int>(columns_.size()); ++i)
        lvResults_->headerItem()->setData(i, lists::ColorListView::KeyRole, columns_[static_cast<std::size_t>(i)].key);
    QHeaderView *header = lvResults_->header();
    header->setSectionsClickable(true);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < static_cast<int>(columns_.size()); ++i) {
        const Column &c = columns_[static_cast<std::size_t>(i)];
        lvResults_->headerItem()->setTextAlignment(i, (c.rightAligned ? Qt::AlignRight : Qt::AlignHCenter) |
                                                          Qt::AlignVCenter);
        header->setSectionResizeMode(i, QHeaderView::ResizeToContents);
        if (c.hidden)
            lvResults_->setColumnHidden(i, true);
    }
    lvResults_->setMinimumSize(700, kListHeight);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        if (column >= 0 && column < static_cast<int>(columns_.size()))
            SortBy(columns_[static_cast<std::size_t>(column)].key);
    });
    connect(lvResults_, &QTreeWidget::itemClicked, this, [this] {
        chosenSystemId_ = SelectedSystemId();
        RunGuarded("lvResults_ItemClick", [this] {
            if (SearchedCatalogOpen())
                RowClick(false);
        });
    });
    connect(lvResults_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!SelectedRow())
            SetRowButtonsUsable(false); // nothing chosen: nothing for them to act on
    });
    connect(lvResults_, &QTreeWidget::itemActivated, this, [this] {
        RunGuarded("cmdDetails_Click", [this] {
            if (SearchedCatalogOpen())
                cmdDetails_Click();
        });
    });
    root->addWidget(lvResults_, 1);

    auto *middle = new QHBoxLayout;
    auto *frame1 = windows::NamedControl<QGroupBox>(this, QStringLiteral("Frame1"));
    auto *frameLayout = new QHBoxLayout(frame1);
    auto *label2 = windows::NamedControl<QLabel>(frame1, QStringLiteral("Label2"), {.text = design.instructions});
    label2->setWordWrap(true);
    frameLayout->addWidget(label2);
    middle->addWidget(frame1, 1);
    chkShowAll_ = BoldFont(
        windows::NamedControl<QCheckBox>(this, QStringLiteral("chkShowAll"), {.text = design.showAllCaption}));
    connect(chkShowAll_, &QCheckBox::toggled, this, [this] {
        if (loaded_)
            RunGuarded("chkShowAll_Click", [this] {
                if (SearchedCatalogOpen())
                    ShowAllClicked();
            });
    });
    middle->addWidget(chkShowAll_);
    root->addLayout(middle);

    // Each command button takes the width its caption needs where the row is short of room, and the row goes
    // on in a second one where even that is too wide for the screen.
    QList<QPushButton *> commands;
    for (const ButtonText &b : kResultButtons) {
        if (!design.buttons.contains(QLatin1String(b.name)))
            continue;
        auto *button = windows::NamedControl<QPushButton>(this, QLatin1String(b.name),
                                                          {.text = LoadLanguageString(b.caption)});
        button->setToolTip(QLatin1String(b.tip));
        commands << button;
    }
    auto *exit = windows::NamedControl<QPushButton>(this, QStringLiteral("cmdExit"),
                                                    {.text = LoadLanguageString(2299)});
    exit->setToolTip(QStringLiteral("Exit this form"));
    windows::ReturnIgnoredSet(exit); // Return on a focused button runs it, but not on Exit
    const QMargins margins = root->contentsMargins();
    int rowWidth = margins.left() + margins.right();
    for (QPushButton *button : commands + QList<QPushButton *>{exit}) {
        QStyleOptionButton option;
        option.initFrom(button);
        const int padding =
            button->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), button).width();
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + padding);
        rowWidth += button->minimumWidth() + root->spacing();
    }
    const qsizetype firstRow = rowWidth > windows::ScreenRoom(this).width() ? (commands.size() + 1) / 2
                                                                            : commands.size();
    auto *buttons = new QHBoxLayout;
    for (qsizetype i = 0; i < firstRow; ++i)
        buttons->addWidget(commands[i]);
    if (firstRow < commands.size()) {
        buttons->addStretch();
        root->addLayout(buttons);
        buttons = new QHBoxLayout;
        for (qsizetype i = firstRow; i < commands.size(); ++i)
            buttons->addWidget(commands[i]);
    }
    buttons->addStretch();
    buttons->addWidget(exit);
    root->addLayout(buttons);

    // onRow: a command on the selected row's system, which must still be in the catalog. Every command but Exit
    // works on the search's results, which must still be those of the catalog open.
    // refusedText: what a write the disk refuses leaves undone (texts::RefusedWriteTold), 0 for a command that
    // stores nothing of its own.
    const auto guarded = [this](const char *name, void (ResultsWindow::*handler)(), bool onRow, int refusedText = 0) {
        if (QPushButton *b = Button(QLatin1String(name)))
            connect(b, &QPushButton::clicked, this, [this, name, handler, onRow, refusedText] {
                std::optional<texts::RefusedWriteTold> told;
                if (refusedText != 0)
                    told.emplace(refusedText);
                RunGuarded((QLatin1String(name) + QStringLiteral("_Click")).toLatin1().constData(),
                           [this, handler, onRow] {
                               if (handler != &ResultsWindow::cmdExit_Click && !SearchedCatalogOpen())
                                   return;
                               if (!onRow || SelectedSystemPresent())
                                   (this->*handler)();
                           });
            });
    };
    guarded("cmdSaveSelection", &ResultsWindow::cmdSaveSelection_Click, true);
    constexpr int kFiguresNotStored = 3964;
    guarded("cmdDetails", &ResultsWindow::cmdDetails_Click, true, kFiguresNotStored);
    guarded("cmdNTCurve", &ResultsWindow::cmdNTCurve_Click, true);
    guarded("cmdSizePS", &ResultsWindow::cmdSizePS_Click, true);
    guarded("cmdReports", &ResultsWindow::cmdReports_Click, false);
    guarded("cmdPrintSearchResults", &ResultsWindow::cmdPrintSearchResults_Click, false);
    guarded("cmdExit", &ResultsWindow::cmdExit_Click, false);
    if (QPushButton *motor = Button(QStringLiteral("cmdMotorSpecs")))
        connect(motor, &QPushButton::clicked, this, [this] {
            ui::BusyPointer hourglass;
            RunGuarded("cmdMotorSpecs_Click", [this] {
                if (const std::int32_t systemId = SelectedSystemId();
                    systemId >= 0 && SearchedCatalogOpen() && SelectedSystemPresent())
                    catalog_lookups::MotorShow(StepSpecs(), systemId);
            });
        });
    if (QPushButton *amp = Button(QStringLiteral("cmdAmpSpecs")))
        connect(amp, &QPushButton::clicked, this, [this] {
            ui::BusyPointer hourglass;
            RunGuarded("cmdAmpSpecs_Click", [this] {
                if (const std::int32_t systemId = SelectedSystemId();
                    systemId >= 0 && SearchedCatalogOpen() && SelectedSystemPresent())
                    catalog_lookups::AmpShow(StepSpecs(), systemId);
            });
        });
}

QPushButton *ResultsWindow::Button(const QString &name) const { return findChild<QPushButton *>(name); }

void ResultsWindow::RunGuarded(const char *procedure, const std::function<void()> &body)
{
    errors::Guard(errors::ProcIn(QLatin1String(procedure), this), body);
}

void ResultsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!loaded_) {
        // Shown right after its search: the rows it lists are read from the catalog file that search read.
        searchedCatalog_ = database::CatalogFileOpening();
        RunGuarded("Form_Load", [this] { Load(); });
        loaded_ = true;
        // The rows just loaded size the window (their columns once laid out): centred by that size, on the
        // screen.
        QTimer::singleShot(0, this, [this] {
            layout()->activate();
            windows::FormCenter(this);
        });
    }
    errors::GuardActivation(this, [this] {
        if (lblWithProfile_)
            lblWithProfile_->setText(ProfileCaption());
        HeaderFill();
        lvResults_->setFocus();
    });
    ArrangeForScreen();
}

void ResultsWindow::ArrangeForScreen()
{
    if (!belowStrip_->isEmpty())
        return;
    // The strip has just been filled: its size is known once its own layout has taken it in.
    if (QLayout *strip = headerColumn_->itemAt(0)->widget()->layout())
        strip->activate();
    layout()->activate();
    const QMargins margins = layout()->contentsMargins();
    const int spacing = top_->spacing();
    const int beside = margins.left() + margins.right() + headerColumn_->minimumSize().width() + spacing +
                       legend_->minimumSizeHint().width() + (note_ ? spacing + note_->minimumWidth() : 0);
    if (beside <= windows::ScreenRoom(this).width())
        return;
    if (lblWithProfile_) {
        headerColumn_->removeWidget(lblWithProfile_);
        belowStrip_->addWidget(lblWithProfile_, 0, Qt::AlignTop);
    }
    belowStrip_->addStretch();
    top_->removeWidget(legend_);
    belowStrip_->addWidget(legend_);
    if (note_) {
        top_->removeWidget(note_);
        belowStrip_->addWidget(note_);
    }
    // The list gives up as much of its height as the legend row takes, where the screen is short of it too.
    layout()->activate();
    const QSize room = windows::ScreenRoom(this);
    const int least = layout()->hasHeightForWidth() ? layout()->totalMinimumHeightForWidth(room.width())
                                                    : layout()->totalMinimumSize().height();
    if (const int over = least - room.height(); over > 0)
        lvResults_->setMinimumHeight(std::max(kLeastListHeight, lvResults_->minimumHeight() - over));
}

QString ResultsWindow::ProfileCaption() const { return LoadLanguageString(complexSearch_ ? 2518 : 2519); }

void ResultsWindow::Load()
{
    database::SharedDatabases &d = Databases();
    engineering::row_values::Shared(d.tblMotors).SetIndex(QStringLiteral("MotorID"));
    engineering::row_values::Shared(d.tblAmps).SetIndex(QStringLiteral("AmpID"));
    engineering::row_values::Shared(d.tblSystems).SetIndex(QStringLiteral("Primary"));
    loaded_ = true;
    sortChoice_ = lastSortChoice_ = 0;
    Mechanism();
    ResultsFill();
}

void ResultsWindow::HeaderFill()
{
    catalog_lookups::ProjectHeaderFill(this, catalog_lookups::StoredMechanismHeader(mechId_));
}

dao::Recordset &ResultsWindow::Mechanism() const
{
    if (mechId_ >= 0) // a window made outside the runs (the every-window tests) reads the row where it stands
        SeekMechanism(mechId_);
    return engineering::row_values::Shared(Databases().tblLeadScrews);
}

QString ResultsWindow::Instructions()
{
    return InstructionsNaming(
        QStringLiteral("For more details, click on the line of the desired system.  To save system "
                       "data with mechanism, click '%1' button.  A system must be saved with "
                       "mechanism to be used in power supply sizing."));
}

QString ResultsWindow::InstructionsNaming(const QString &text)
{
    return text.arg(search::CaptionNamed(LoadLanguageString(2378)));
}

bool ResultsWindow::MechanismHasSelection() const
{
    const dao::Recordset &mechanism = Mechanism();
    return !mechanism.Eof() && !mechanism.Bof() && !dao::IsNull(mechanism.Get(QStringLiteral("SelectedSystem")));
}

std::int32_t ResultsWindow::StoredSelection() const
{
    return dao::ToLong(Mechanism().Get(QStringLiteral("SelectedSystem")));
}

bool ResultsWindow::StoreSelection(std::unique_ptr<dao::Recordset> &systemsTable, search::SelectionWrite write,
                                   const std::function<bool()> &criteriaSave)
{
    write.systemId = SelectedSystemId();
    if (write.systemId < 0)
        return false;
    // A file replaced since the search is looked at before anything is read or stored: a new catalog is read
    // below, a replaced projects file stops the Select with its one message.
    database::SharedFilesFollow();
    dao::Recordset &systems = engineering::row_values::Shared(systemsTable);
    const auto gone = [] { texts::ShowNotice(catalog_lookups::ListedSystemGone()); };
    // Nothing is stored for a system that has left the catalog since the search, and the values stored are
    // always those of the row's own system, wherever the catalog recordset stood.
    systems.Seek(QStringLiteral("="), {write.systemId});
    if (systems.NoMatch()) {
        gone();
        return false;
    }
    // A system that was never weighed against the mechanism is no result to keep with it.
    if (const std::optional<QString> reason = search::NotEvaluatedReason(systems)) {
        ui::MsgBox(LoadLanguageString(3602).arg(texts::Isolated(SelectedRowText()), *reason), ui::Buttons::OK,
                   search::CaptionNamed(LoadLanguageString(2378)), ui::Icon::Information);
        return false;
    }
    if (criteriaSave) {
        const int refusedBefore = errors::RefusalsReported();
        if (!criteriaSave()) {
            // A refused write is told as it is: the selection, stored in the same file, cannot be stored either.
            if (errors::RefusalsReported() != refusedBefore)
                return false;
            ui::MsgBox(QStringLiteral("Failed to save search criteria.  The system will still attempt to save ") +
                           QStringLiteral("your system selection, but successive searches will not automatically ") +
                           QStringLiteral("use the same filter criteria."),
                       ui::Buttons::OK, QStringLiteral("Search Criteria Save Failed"), ui::Icon::Exclamation);
        }
    }
    if (!search::SaveSelection(Mechanism(), systems, write)) {
        gone();
        return false;
    }
    DetailsOfFormerSelectionClose(mechId_, write.systemId);
    return true;
}

void ResultsWindow::AddRows(const std::vector<search::ResultRow> &rows)
{
    for (const search::ResultRow &r : rows) {
        QList<lists::ListViewCell> cells;
        for (const QString &text : r.cells)
            cells.append({text, QString(), 0, false});
        lists::ListViewColorRowAdd(lvResults_,
                                   {QStringLiteral("LV") + QString::number(r.systemId), texts::Isolated(r.name), 0,
                                    search::BandColor(r.resultClass), false},
                                   cells);
    }
    lists::ListViewPaintPicture(lvResults_);
}

void ResultsWindow::SetButtonUsable(const QString &name, bool usable)
{
    if (QPushButton *b = Button(name))
        b->setEnabled(usable);
}

void ResultsWindow::SetRowButtonsUsable(bool usable)
{
    for (const char *name : kRowButtons)
        SetButtonUsable(QLatin1String(name), usable);
}

void ResultsWindow::FinishFill()
{
    SetRowButtonsUsable(false);
    const bool empty = lvResults_->topLevelItemCount() == 0;
    if (empty && !chkShowAll_->isChecked()) {
        chkShowAll_->setChecked(true); // its handler fills the list again, failing systems included
        return;
    }
    StartRowSelect();
}

void ResultsWindow::StartRowSelect()
{
    // The row the user chose in this window, else the system stored with the mechanism; else no row, so that
    // every row shows its band and nothing is chosen for the user.
    QTreeWidgetItem *row = nullptr;
    for (const std::int32_t wanted : {chosenSystemId_, StoredSelectionOfKind()})
        if (!row && wanted >= 0)
            row = lvResults_->ItemWithKey(QStringLiteral("LV") + QString::number(wanted));
    lvResults_->clearSelection();
    if (!row) {
        lvResults_->setCurrentItem(nullptr);
        return;
    }
    lvResults_->setCurrentItem(row);
    lvResults_->scrollToItem(row);
    RowClick(false);
}

std::int32_t ResultsWindow::StoredSelectionOfKind() const
{
    // Step systems are numbered in a table of their own: a stored step system is not a row of the other lists.
    dao::Recordset &mechanism = Mechanism();
    if (mechanism.Eof() || mechanism.Bof() || dao::IsNull(mechanism.Get(QStringLiteral("SelectedSystem"))))
        return -1;
    if (dao::ToBool(dao::ValueOr(mechanism.Get(QStringLiteral("SavedSystemIsStepper")), false)) != StepSpecs())
        return -1;
    return dao::ToLong(mechanism.Get(QStringLiteral("SelectedSystem")));
}

void ResultsWindow::ShowAllClicked()
{
    ui::BusyPointer hourglass;
    Mechanism();
    ResultsFill();
    if (lvResults_->isEnabled() && lvResults_->isVisible())
        lvResults_->setFocus();
}

int ResultsWindow::SortChoiceOf(const QString &columnKey) const { return search::ServoSortChoice(columnKey); }

void ResultsWindow::SortBy(const QString &columnKey)
{
    const int choice = SortChoiceOf(columnKey);
    if (choice < 0)
        return;
    RunGuarded("ResultsSortApply", [this, choice] {
        if (!SearchedCatalogOpen())
            return;
        sortChoice_ = choice;
        if (sortChoice_ != lastSortChoice_) {
            Mechanism();
            ResultsFill();
        }
        lastSortChoice_ = sortChoice_;
    });
}

QTreeWidgetItem *ResultsWindow::SelectedRow() const
{
    // The current row counts only while it is selected: the list makes its first row current, unselected,
    // when it takes the focus.
    QTreeWidgetItem *item = lvResults_->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

bool ResultsWindow::SelectedSystemPresent() const
{
    const std::int32_t systemId = SelectedSystemId();
    if (systemId < 0 || catalog_lookups::SystemInCatalog(systemId, StepSpecs()))
        return true;
    texts::ShowNotice(catalog_lookups::ListedSystemGone());
    return false;
}

bool ResultsWindow::SearchedCatalogOpen()
{
    // A file replaced since the last look is opened anew first (or its trouble told by the caller's guard).
    database::SharedFilesFollow();
    if (database::CatalogFileOpening() == searchedCatalog_)
        return true;
    texts::ShowNotice(search::CatalogReplacedSinceSearch(Databases().dbSystems->Name()));
    Leave(callingForm_.data());
    return false;
}

std::int32_t ResultsWindow::SelectedSystemId() const
{
    const QTreeWidgetItem *item = SelectedRow();
    return item ? search::SystemIdOfKey(item->data(0, lists::ColorListView::KeyRole).toString()) : -1;
}

QString ResultsWindow::SelectedRowText() const
{
    const QTreeWidgetItem *item = SelectedRow();
    return item ? item->text(0) : QString();
}

void ResultsWindow::ShowSelection(const search::RowSelection &s, bool hideAmpSpecs)
{
    const QString motor = QStringLiteral("cmdMotorSpecs");
    const QString amp = QStringLiteral("cmdAmpSpecs");
    if (s.motorSpecsHidden)
        SetButtonUsable(motor, false);
    if (s.ampSpecsHidden && (s.complete || s.message == 2594))
        SetButtonUsable(amp, false);
    if (s.message == 2602) {
        SetRowButtonsUsable(false);
        texts::ShowNotice(catalog_lookups::ListedSystemGone());
        return;
    }
    if (s.message) {
        ui::MsgBox(LoadLanguageString(s.message), ui::Buttons::OK, LoadLanguageString(2593));
        return;
    }
    SetButtonUsable(motor, s.motorSpecs);
    SetButtonUsable(amp, s.ampSpecs && !hideAmpSpecs);
    for (const char *name : {"cmdNTCurve", "cmdDetails", "cmdSaveSelection", "cmdReports", "cmdActuatorSpecs"})
        SetButtonUsable(QLatin1String(name), true);
}

QString ResultsWindow::ProjectCaption() const { return findChild<QLabel *>(QStringLiteral("lblProjectName"))->text(); }

QString ResultsWindow::MechanismCaption() const { return findChild<QLabel *>(QStringLiteral("lblMechName"))->text(); }

bool ResultsWindow::ShowSelectedDetails(const QString &window, bool weighsProfile)
{
    const std::int32_t systemId = SelectedSystemId();
    if (systemId < 0)
        return false;
    DetailsOpen(window, mechId_, systemId,
                weighsProfile ? std::optional<bool>(!search::Session().ignoreProfile) : std::nullopt, this, true);
    return true;
}

void ResultsWindow::ShowCurve(const QString &window, const curves::CurveOpening &opening,
                              const std::function<void(QWidget *)> &afterLoad)
{
    // The system of the row chosen here, not whatever system another window made the program's current one.
    curves::CurveOpening given = opening;
    if (given.systemId == 0 && SelectedSystemId() > 0)
        given.systemId = SelectedSystemId();
    const std::unique_ptr<QWidget> curve = curves::CurveWindowOpen(window, given, this);
    if (!curve)
        return;
    if (afterLoad)
        afterLoad(curve.get());
    ui::ShowModal(curve.get());
}

void ResultsWindow::cmdSizePS_Click()
{
    QWidget *power = ui::OpenWindow(QStringLiteral("frmPowerSupplySize"));
    if (!power)
        return;
    // The mechanism sized here and its own project, whichever the main window has chosen meanwhile.
    power->setProperty("ProjectID", database::MechanismProjectId(mechId_));
    power->setProperty("MechID", mechId_);
    power->setAttribute(Qt::WA_DeleteOnClose);
    // The power supply window takes this window's place: its going brings back the sizing window.
    leaving_ = true;
    ui::HandOver(this, power);
    close();
}

void ResultsWindow::cmdReports_Click()
{
    reports::MechanismReportsPrint(this, mechId_);
    // The row's buttons are shown afresh. A row whose system has left the catalog is not told again here: the
    // report has said so of the mechanism's system (most often the row's), and each button tells it when used.
    const std::int32_t systemId = SelectedSystemId();
    if (systemId < 0 || catalog_lookups::SystemInCatalog(systemId, StepSpecs()))
        RowClick(true);
}

void ResultsWindow::PrintSummary(const QString &reportTemplate)
{
    if (!reports::ReportSetupConfirm(this))
        return;
    reports::PDFReport report;
    report.setStyleFile(QStringLiteral("pdfstyles.rpt"));
    report.setReportFile(reportTemplate);
    report.setOutputDevice(0);
    report.setDatabaseFileName(QStringLiteral("systems.mdb"));
    std::vector<std::int32_t> listed;
    QHash<std::int32_t, QString> names;
    for (int i = 0; i < lvResults_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = lvResults_->topLevelItem(i);
        listed.push_back(search::SystemIdOfKey(row->data(0, lists::ColorListView::KeyRole).toString()));
        names.insert(listed.back(), row->text(0));
    }
    // Systems deleted since the search have no row for the report: it leaves them out, and the user hears which.
    QStringList leftOut;
    for (const std::int32_t id : catalog_lookups::SystemsNotInCatalog(listed, StepSpecs()))
        leftOut << names.value(id);
    report.setRecordSelectionCriteria(search::SearchSummaryCriteria(search::Session().WhereClause(), listed));
    const QStringList formulas = search::SearchSummaryFormulas(ProjectCaption(), MechanismCaption(),
                                                               reports::PreparedFormulas());
    for (int i = 0; i < formulas.size(); ++i)
        report.setFormulas(i, formulas.at(i));
    report.setOutputFilename(QStringLiteral("SearchResults.pdf"));
    const QString path = Program().AppFolder + report.OutputFilename();
    if (const auto refusal = reports::OutputFileRefusal(path, report.OutputFilename())) {
        texts::ShowNotice(*refusal);
        return;
    }
    // Each step reports its own failure; a failed step ends the report and writes nothing, so the earlier
    // document stays as it was and is never shown as the new one.
    if (!report.PDFInitialize(path, texts::ShowNotice))
        return;
    if (report.ReportPrint() != 0)
        return;
    if (!report.PDFClose(texts::ShowNotice))
        return;
    if (!leftOut.isEmpty())
        texts::ShowNotice(catalog_lookups::ListedSystemsLeftOut(leftOut));
    report.PDFDisplay(texts::ShowNotice);
}

void ResultsWindow::SaveGeometry()
{
    const QString section = QStringLiteral("LUMBRECT");
    const QRect frame = frameGeometry();
    settings::SaveSetting(section, QStringLiteral("SEARCHRESULTSTOP"),
                          QString::number(twips::FromPixelsY(frame.top())));
    settings::SaveSetting(section, QStringLiteral("SEARCHRESULTSLEFT"),
                          QString::number(twips::FromPixelsX(frame.left())));
    settings::SaveSetting(section, QStringLiteral("SEARCHRESULTWIDTH"),
                          QString::number(twips::FromPixelsX(frame.width())));
    settings::SaveSetting(section, QStringLiteral("SEARCHRESULTHEIGHT"),
                          QString::number(twips::FromPixelsY(frame.height())));
}

void ResultsWindow::Leave(QObject *back)
{
    hide();
    if (auto *window = qobject_cast<QWidget *>(back))
        ui::BringUp(window);
    leaving_ = true;
    close();
}

void ResultsWindow::cmdExit_Click() { Leave(callingForm_.data()); }

void ResultsWindow::closeEvent(QCloseEvent *event)
{
    if (!leaving_) {
        // The window system's close box leaves the window as Exit does; the window closes here, since the
        // close that Exit asks for from inside this close event is ignored by Qt.
        RunGuarded("cmdExit_Click", [this] { cmdExit_Click(); });
        if (!leaving_) {
            event->ignore();
            return;
        }
    }
    if (SavesGeometry())
        RunGuarded("Form_QueryUnload", [this] { SaveGeometry(); });
    QDialog::closeEvent(event);
}

void ResultsWindow::reject()
{
    RunGuarded("cmdExit_Click", [this] { cmdExit_Click(); });
}

} // namespace search

/*
 * Builds the main window's menus, command panel and project tree, and runs the menu and button
 * commands inside an error guard. The tree's current item drives the state: TreeSelectionChanged
 * copies its ids into Current() and currentMechanism_ and moves the shared recordsets to the
 * matching rows. ProjectTreeFill rebuilds the tree and restores the selection from those same ids,
 * while filling_ holds the selection handler back. A window opened through ShowInsteadOfMain
 * brings this one back when it is destroyed. Closing goes through closeEvent, which lets the
 * program end only if ConfirmExit agrees.
 */
#include "shell/main/frmProjectWindow.h"

#include "common/errors/ErrorReport.h"
#include "common/state/AppState.h"
#include "common/tags/Tag.h"
#include "common/texts/mdlInternational.h"
#include "common/windows/ExitButton.h"
#include "common/windows/ToolTips.h"
#include "database/Databases.h"
#include "database/maintenance/Compaction.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "shell/about/AboutDisplay.h"
#include "shell/about/MakerWebPage.h"
#include "shell/main/MechanismKinds.h"
#include "shell/projects/ProjectTreeData.h"
#include "shell/units/UnitsPad.h"
#include "system_types/ConvertSysTypes.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Tree items keep what they stand for: the project id, and the mechanism id or -1.
constexpr int ProjectRole = Qt::UserRole + 1;
// A project item holds -1 here; the double-click handler and TreeSelectionChanged use that to tell
// it from a mechanism.
constexpr int MechanismRole = Qt::UserRole + 2;

// Section and key of the tooltip choice, read by the constructor and written by ConfirmExit as On
// or Off.
const QString SettingsSection = QStringLiteral("Settings");
const QString TooltipsKey = QStringLiteral("Tooltips");

} // namespace

// The widgets come first and the load steps last, because those steps use the actions and buttons
// that CommandPanelBuild and MenusBuild create.
frmProjectWindow::frmProjectWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmProjectWindow"));
    setWindowTitle(QStringLiteral("Quarveltonix"));
    resize(900, 640);

    tvProjects_ = new QTreeWidget(this);
    tvProjects_->setObjectName(QStringLiteral("tvProjects"));
    tvProjects_->setHeaderHidden(true);
    tvProjects_->setColumnCount(1);
    // Rebuilding the tree also changes its current item. Without the filling_ test those changes
    // would overwrite the ids that ProjectTreeFill is about to restore. Selection changes are
    // ignored while a report is printing, too.
    connect(tvProjects_, &QTreeWidget::currentItemChanged, this, [this] {
        if (!filling_ && !Flags().ReportPrinting)
            mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("tvProjects_NodeClick"), this),
                                    [this] { TreeSelectionChanged(); });
    });
    connect(tvProjects_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        // A double-click on a project is left to the tree itself, which expands or collapses it.
        if (Flags().ReportPrinting || item->data(0, MechanismRole).toInt() == -1)
            return;
        mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("tvProjects_DblClick"), this),
                                [this] { MechanismOpen(); });
    });

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    // The stretches 3 and 2 share the width: of 900 pixels the tree gets roughly 540 and the panel
    // 360.
    layout->addWidget(tvProjects_, 3);
    layout->addWidget(CommandPanelBuild(), 2);
    setCentralWidget(central);

    tmrToolTips_ = new QTimer(this);
    tmrToolTips_->setObjectName(QStringLiteral("tmrToolTips"));
    // Twice a second while running. The timer is not started here, only when tooltips are on.
    tmrToolTips_->setInterval(500);
    connect(tmrToolTips_, &QTimer::timeout, this, [this] { Module1::ToolTipTimer(this); });

    MenusBuild();

    // Load: English captions first, the tooltip setting, developer-only commands, the tree.
    Flags().LanguageOffset = 0;
    // Matches the offset 0 set above. setChecked does not emit triggered, so SetLanguage is not
    // run by this.
    mnuSetLanguage_[0]->setChecked(true);
    mdlInternational::FormCaptionsLoad(this);
    // Any stored text other than exactly On leaves tooltips off.
    const bool tooltips = settings::GetSetting(SettingsSection, TooltipsKey) == QLatin1String("On");
    // Checking the action in code does not run HelpTooltipsToggle, which is why the timer has to
    // be started separately below.
    mnuHelpTooltips_->setChecked(tooltips);
    if (tooltips)
        tmrToolTips_->start();
    // The Admin menu and the Add Actuators button exist in every mode; outside developer mode they
    // are only hidden.
    mnuAdmin_->menuAction()->setVisible(Flags().DeveloperMode);
    cmdActuators_->setVisible(Flags().DeveloperMode);
    // Installed on the application, so that eventFilter sees the tooltip events of all windows and
    // not just those of this one.
    qApp->installEventFilter(this);
    // Comes last because filling ends by setting the selection, which writes the current ids and
    // may seek in the shared recordsets.
    ProjectTreeFill();
}

frmProjectWindow::~frmProjectWindow()
{
    // Stops application events from being sent to this window while it is torn down.
    qApp->removeEventFilter(this);
}

QString frmProjectWindow::ExitQuestion()
{
    return QStringLiteral("Are you sure you want to exit Quarveltonix?");
}

QString frmProjectWindow::ExitTitle()
{
    return QStringLiteral("Confirm Exit");
}

// Fills the menu bar from left to right and stores the actions that other methods need later:
// Exit, the three languages, Tooltips and the Admin menu.
void frmProjectWindow::MenusBuild()
{
    // Makes one guarded menu item. The object name doubles as the source of the procedure name
    // given to the error handler: mnuNewProject becomes mnuNewProject_Click.
    const auto add = [this](QMenu *menu, const char *name, const QString &caption, auto handler) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        const QString proc = QString::fromLatin1(name) + QStringLiteral("_Click");
        // proc and handler are captured by value, because the connection outlives this call and
        // the lambda's own locals.
        connect(action, &QAction::triggered, this, [this, proc, handler] {
            mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(proc, this), [&] { handler(); });
        });
        return action;
    };

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    add(file, "mnuFileImport", QStringLiteral("&Import projects..."), [this] { ImportProjects(); });
    add(file, "mnuFileExport", QStringLiteral("&Export project..."), [this] { ExportProject(false); });
    add(file, "mnuFileExportAll", QStringLiteral("Export &all projects..."), [this] { ExportProject(true); });
    file->addSeparator();
    // Only asks the window to close; the question and the decision come in closeEvent, as for the
    // Exit button and the title bar.
    mnuExit_ = add(file, "mnuExit", QStringLiteral("E&xit"), [this] { close(); });

    QMenu *project = menuBar()->addMenu(QStringLiteral("&Project"));
    project->setObjectName(QStringLiteral("mnuProject"));
    add(project, "mnuNewProject", QStringLiteral("&New Project"), [this] { NewProject(); });
    add(project, "mnuRenameProject", QStringLiteral("&Rename Project"), [this] { RenameProject(); });
    add(project, "mnuCopyProject", QStringLiteral("&Copy Project"), [this] { CopyProject(); });
    add(project, "mnuDeleteProject", QStringLiteral("&Delete Project"), [this] { DeleteProject(); });
    project->addSeparator();
    add(project, "mnuProjectNotes", QStringLiteral("Project No&tes..."), [this] { ProjectNotes(); });
    add(project, "mnuPowerSupply", QStringLiteral("&Power Supply Sizing"), [this] { PowerSupplySize(); });

    QMenu *mechanism = menuBar()->addMenu(QStringLiteral("&Mechanism"));
    mechanism->setObjectName(QStringLiteral("mnuMechanism"));
    QMenu *newMenu = mechanism->addMenu(QStringLiteral("&New"));
    newMenu->setObjectName(QStringLiteral("mnuMechanismNew"));
    // One item per row of the table, in table order. Each item keeps its own copy of the window
    // name, which is all NewMechanism needs to tell the kinds apart.
    for (const MechanismKind &kind : MechanismKinds()) {
        const QString window = kind.windowName;
        QAction *action = newMenu->addAction(kind.menuCaption);
        action->setObjectName(kind.menuName);
        connect(action, &QAction::triggered, this, [this, window, name = kind.menuName] {
            mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(name + QStringLiteral("_Click"), this),
                                    [&] { NewMechanism(window); });
        });
    }
    add(mechanism, "mnuMechanismOpen", QStringLiteral("&Open"), [this] { MechanismOpen(); });
    add(mechanism, "mnuRenameMechanism", QStringLiteral("&Rename Mechanism"), [this] { RenameMechanism(); });
    add(mechanism, "mnuCopyMechanism", QStringLiteral("&Copy Mechanism"), [this] { CopyMechanism(); });
    add(mechanism, "mnuDeleteMechanism", QStringLiteral("&Delete Mechanism"), [this] { DeleteMechanism(); });
    mechanism->addSeparator();
    add(mechanism, "mnuDuviriProfile", QStringLiteral("Duviri &Profile"), [this] { DuviriProfile(); });
    add(mechanism, "mnuSizeMotor", QStringLiteral("&Size Motor"), [this] { SizeMotor(); });
    add(mechanism, "mnuMechanismPrint", QStringLiteral("Reports"), [this] { MechanismReports(); });

    QMenu *catalog = menuBar()->addMenu(QStringLiteral("&Catalog"));
    catalog->setObjectName(QStringLiteral("mnuCatalog"));
    add(catalog, "mnuBrowseCatalog", QStringLiteral("&Browse Catalog"), [this] { BrowseCatalog(); });

    QMenu *options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    add(options, "mnuOptionsDefaultUnits", QStringLiteral("&Default units"), [this] { DefaultUnits(); });
    add(options, "mnuOptionsSelectionCriteria", QStringLiteral("Selection Criteria"), [this] { SelectionCriteria(); });
    add(options, "mnuOptionsUserInfo", QStringLiteral("&User information"), [this] { UserInformation(); });
    QMenu *language = options->addMenu(QStringLiteral("&Language"));
    language->setObjectName(QStringLiteral("mnuLanguage"));
    const int languageTexts[3] = {2399, 2400, 2401};
    // The position in this list is the language index passed to SetLanguage, so reordering the
    // texts would also change which offset each item selects.
    for (int i = 0; i < 3; ++i) {
        mnuSetLanguage_[i] = language->addAction(mdlInternational::LoadLanguageString(languageTexts[i]));
        mnuSetLanguage_[i]->setObjectName(QStringLiteral("mnuSetLanguage") + QString::number(i));
        // The three items are not in an exclusive group; SetLanguage keeps exactly one of them
        // checked.
        mnuSetLanguage_[i]->setCheckable(true);
        // The tag records the caption's text number, RC=2399; for index 0.
        SetTag(mnuSetLanguage_[i], QStringLiteral("RC=%1;").arg(languageTexts[i]));
        connect(mnuSetLanguage_[i], &QAction::triggered, this, [this, i] {
            mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("mnuSetLanguage_Click"), this),
                                    [&] { SetLanguage(i); });
        });
    }
    add(options, "mnuOptionsUpdate", QStringLiteral("&Update"), [this] { WebUpdate(); });

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    add(help, "mnuHelpContents", QStringLiteral("&Contents"), [this] { HelpOpen(); });
    add(help, "mnuHelpSearch", QStringLiteral("&Search for Help On..."), [this] { HelpOpen(); });
    mnuHelpTooltips_ = add(help, "mnuHelpTooltips", QStringLiteral("&Tooltips"), [this] { HelpTooltipsToggle(); });
    // Qt flips a checkable action before it emits triggered, so HelpTooltipsToggle already reads
    // the new state.
    mnuHelpTooltips_->setCheckable(true);
    help->addSeparator();
    add(help, "mnuHelpWebPage", QStringLiteral("&Web Page"), [] { about::MakerWebPageOpen(); });
    add(help, "mnuHelpAbout", QStringLiteral("&About Quarveltonix"), [this] { AboutDisplay::Show(this); });

    // Must run before MenusBuild returns, since the constructor then sets the visibility of
    // mnuAdmin_.
    AdminMenuBuild();
}

// Adds the maintenance commands. Two local helpers cover the items that just open a window; the
// others do their work directly and are connected one by one.
void frmProjectWindow::AdminMenuBuild()
{
    mnuAdmin_ = menuBar()->addMenu(QStringLiteral("&Admin"));
    mnuAdmin_->setObjectName(QStringLiteral("mnuAdmin"));
    // Makes an item that opens the named window, modal or not as the caller says.
    const auto window = [this](const char *name, const QString &caption, const char *windowName, bool modal) {
        QAction *action = mnuAdmin_->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        const QString target = QString::fromLatin1(windowName);
        // Capturing name as a bare pointer works because the callers pass string literals, which
        // live as long as the program.
        connect(action, &QAction::triggered, this, [this, target, modal, name] {
            mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QString::fromLatin1(name) + QStringLiteral("_Click"), this),
                                    [&] { OtherWindowOpen(target, modal); });
        });
    };
    QAction *compact = mnuAdmin_->addAction(QStringLiteral("Compact Database"));
    compact->setObjectName(QStringLiteral("mnuAdminCompact"));
    connect(compact, &QAction::triggered, this, [this] {
        mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("mnuAdminCompact_Click"), this), [this] {
            mdlCode::DatabasesCompact();
            // The refill selects the remembered item again, and that selection seeks its rows in
            // the new recordsets.
            ProjectTreeFill(); // every shared recordset is new afterwards
        });
    });
    window("mnuAdminTestUnits", QStringLiteral("Test Units"), "frmUnitsTest", true);
    window("mnuAdminExportCurves", QStringLiteral("Export performance curves"), "frmPerfCurveExport", true);
    // The curve builder, modal, for the kind of curves each command builds.
    const auto builder = [this](const char *name, const QString &caption, const char *generatingType) {
        QAction *action = mnuAdmin_->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        // The type, RODLESS for example, travels to the curve window as its GeneratingType value,
        // so one window serves all three commands.
        const QString type = QString::fromLatin1(generatingType);
        connect(action, &QAction::triggered, this, [this, type, name] {
            mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QString::fromLatin1(name) + QStringLiteral("_Click"), this),
                                    [&] { OtherWindowOpen(QStringLiteral("frmNFActuatorCurveGenerate"), true, {{QStringLiteral("GeneratingType"), type}}); });
        });
    };
    builder("mnuAdminActuatorCurves", QStringLiteral("Build Actuator Curves"), "ACTUATOR");
    builder("mnuAdminRodlessCurves", QStringLiteral("Build Rodless Curves"), "RODLESS");
    builder("mnuAdminSlideCurves", QStringLiteral("Build Slide Curves"), "SLIDES");
    // The one window of this menu that is opened non-modal.
    window("mnuAdminSystemTypes", QStringLiteral("Maintain System Types"), "frmutil", false);
    QAction *systemTypes = mnuAdmin_->addAction(QStringLiteral("Update Systems Table"));
    systemTypes->setObjectName(QStringLiteral("cmdUpdateSystemsTable"));
    connect(systemTypes, &QAction::triggered, this, [this] {
        mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("cmdUpdateSystemsTable_Click"), this),
                                [] { mdlDatabaseConvertFields::ConvertSysTypeToLongInt(); });
    });
    QAction *pad = mnuAdmin_->addAction(QStringLiteral("Units Pad"));
    pad->setObjectName(QStringLiteral("mnuAdminUnitsPad"));
    connect(pad, &QAction::triggered, this, [this] {
        mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("mnuAdminUnitsPad_Click"), this), [] {
            // The call returns how many unit codes it rewrote, and the message shows that number,
            // even when it is 0.
            const int changed = UnitsPad();
            ui::MsgBox(QStringLiteral("%1 unit codes rewritten.").arg(changed), ui::Buttons::OK,
                       QStringLiteral("Units Pad"), ui::Icon::Information);
        });
    });
    QAction *clear = mnuAdmin_->addAction(QStringLiteral("Clear Registry"));
    clear->setObjectName(QStringLiteral("mnuAdminClearRegistry"));
    connect(clear, &QAction::triggered, this, [this] {
        mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("mnuAdminClearRegistry_Click"), this),
                                [this] { ClearRegistry(); });
    });
}

// Lays out the right-hand side in a grid of two columns. The variable row is the next free grid
// row, so blocks can be added or removed without renumbering those below.
QWidget *frmProjectWindow::CommandPanelBuild()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    // The button counterpart of the menu helper: it names, connects and guards the button, and
    // leaves placing it in the grid to the caller.
    const auto button = [this, panel](const QString &name, const QString &caption, auto handler) {
        auto *b = new QPushButton(caption, panel);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, [this, name, handler] {
            mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(name + QStringLiteral("_Click"), this), [&] { handler(); });
        });
        return b;
    };
    int row = 0;
    grid->addWidget(new QLabel(QStringLiteral("New mechanism:"), panel), row++, 0, 1, 2);
    int i = 0;
    // Fills the two columns row by row. With row at 1, the kind with i = 5 lands in row 1 + 5 / 2
    // = 3, column 1.
    for (const MechanismKind &kind : MechanismKinds()) {
        const QString window = kind.windowName;
        grid->addWidget(button(kind.buttonName, kind.menuCaption, [this, window] { NewMechanism(window); }),
                        row + i / 2, i % 2);
        ++i;
    }
    // Rounds up, so that an odd last button still keeps its row. The 8 kinds take (8 + 1) / 2 = 4
    // rows, which moves row from 1 to 5.
    row += (i + 1) / 2;
    grid->addWidget(button(QStringLiteral("cmdBtnDuviriProfile"), QStringLiteral("Duviri Profile"),
                           [this] { DuviriProfile(); }),
                    row, 0);
    // Only the second button of a pair advances row, which keeps both on one line.
    grid->addWidget(button(QStringLiteral("cmdSizeMotor"), QStringLiteral("Size Motor"), [this] { SizeMotor(); }), row++,
                    1);
    grid->addWidget(button(QStringLiteral("cmdBrowseCatalog"), QStringLiteral("Browse Catalog"),
                           [this] { BrowseCatalog(); }),
                    row, 0);
    grid->addWidget(button(QStringLiteral("cmdPowerSupply"), QStringLiteral("Power Supply"),
                           [this] { PowerSupplySize(); }),
                    row++, 1);
    // Kept in a member because the constructor shows it only in developer mode.
    cmdActuators_ = button(QStringLiteral("cmdActuators"), QStringLiteral("Add Actuators"),
                           [this] { OtherWindowOpen(QStringLiteral("frmActuatorSpecs"), true); });
    grid->addWidget(cmdActuators_, row++, 0);

    picInstructions_ = new QLabel(
        QStringLiteral("Choose a project in the tree, or make one with Project > New Project.\n"
                       "Then add a mechanism with one of the buttons above; double-click a mechanism to open it."),
        panel);
    picInstructions_->setObjectName(QStringLiteral("picInstructions"));
    picInstructions_->setWordWrap(true);
    picInstructions_->setFrameShape(QFrame::StyledPanel);
    // Lets eventFilter catch a double-click on this label, which leads to PasswordAsk; a QLabel
    // has no signal for it.
    picInstructions_->installEventFilter(this);
    grid->addWidget(picInstructions_, row++, 0, 1, 2);
    // An empty row that takes up the spare height and so pushes the Exit row to the bottom of the
    // panel.
    grid->setRowStretch(row++, 1);

    auto *image1 = new QPushButton(panel);
    image1->setObjectName(QStringLiteral("image1"));
    image1->setFlat(true);
    // Flat, disabled and without a handler, this button only occupies the cell beside Exit.
    image1->setEnabled(false);
    auto *cmdExit = button(QStringLiteral("cmdExit"), QStringLiteral("Exit"), [this] { close(); });
    grid->addWidget(image1, row, 0);
    grid->addWidget(cmdExit, row, 1);
    mdlCode::ExitButtonPosition(this, true); // raised picture, level with image1 (the same grid row)
    connect(cmdExit, &QPushButton::pressed, this, [this] { mdlCode::ExitButtonDown(this); });
    connect(cmdExit, &QPushButton::released, this, [this] { mdlCode::ExitButtonUp(this); });
    // The caption gives way to the picture only if there is one; without an icon the button keeps
    // its text. The tooltip then carries the word the button no longer shows.
    if (!cmdExit->icon().isNull()) {
        cmdExit->setText(QString());
        cmdExit->setIconSize(QSize(60, 36));
        cmdExit->setToolTip(QStringLiteral("Exit"));
    }
    return panel;
}

// Reads the projects and mechanisms afresh and tries to keep the user's place. Call it after any
// change to the stored projects; it needs no open database.
void frmProjectWindow::ProjectTreeFill()
{
    // Both ids are taken before the tree is emptied, since clear() drops the current item they
    // came from.
    const std::int32_t project = Current().CurrentProjectID;
    const std::int32_t mech = currentMechanism_;
    filling_ = true;
    tvProjects_->clear();
    // With no open database the tree stays empty and the selection is reset further down.
    if (Databases().IsOpen()) {
        for (const projects::TreeProject &p : projects::ProjectTreeRead()) {
            auto *projectItem = new QTreeWidgetItem(tvProjects_, {p.name});
            projectItem->setData(0, ProjectRole, p.projectId);
            projectItem->setData(0, MechanismRole, -1);
            projectItem->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
            for (const projects::TreeMechanism &m : p.mechanisms) {
                auto *mechItem = new QTreeWidgetItem(projectItem, {m.Label()});
                mechItem->setData(0, ProjectRole, p.projectId);
                mechItem->setData(0, MechanismRole, m.mechId);
                mechItem->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
                // The tooltip shows the stored kind of the mechanism next to its label.
                mechItem->setToolTip(0, m.mechType);
            }
            projectItem->setExpanded(true);
        }
    }
    // Has to be cleared before the selection is restored, or the handler would ignore
    // setCurrentItem and the recordsets would not be moved.
    filling_ = false;
    QTreeWidgetItem *keep = ItemOf(project, mech);
    // A mechanism that is gone falls back to its project: if mechanism 12 of project 3 was
    // deleted, project 3 becomes the current item.
    if (!keep)
        keep = ItemOf(project, -1);
    // With nothing to select no signal comes, so TreeSelectionChanged is called directly to reset
    // the ids to 0 and -1.
    if (keep)
        tvProjects_->setCurrentItem(keep);
    else
        TreeSelectionChanged();
}

// Finds an item by the ids stored in it. A mechId of -1 asks for the project's own item; the
// result is null if the project, or the mechanism within it, is not in the tree.
QTreeWidgetItem *frmProjectWindow::ItemOf(std::int32_t projectId, std::int32_t mechId) const
{
    for (int i = 0; i < tvProjects_->topLevelItemCount(); ++i) {
        QTreeWidgetItem *projectItem = tvProjects_->topLevelItem(i);
        if (projectItem->data(0, ProjectRole).toInt() != projectId)
            continue;
        if (mechId == -1)
            return projectItem;
        for (int j = 0; j < projectItem->childCount(); ++j) {
            if (projectItem->child(j)->data(0, MechanismRole).toInt() == mechId)
                return projectItem->child(j);
        }
    }
    return nullptr;
}

// Moves the selection, and through the signal the current ids as well. Ids that are not in the
// tree leave the selection as it is.
void frmProjectWindow::TreeSelect(std::int32_t projectId, std::int32_t mechId)
{
    if (QTreeWidgetItem *item = ItemOf(projectId, mechId))
        tvProjects_->setCurrentItem(item);
}

// The one place that turns the tree's current item into the program's current project and
// mechanism. The ids are set even if the database is closed; only the seeks need it open.
void frmProjectWindow::TreeSelectionChanged()
{
    QTreeWidgetItem *item = tvProjects_->currentItem();
    CurrentIds &current = Current();
    // No item at all is recorded as project 0 and mechanism -1.
    if (!item) {
        current.CurrentProjectID = 0;
        currentMechanism_ = -1;
        return;
    }
    current.CurrentProjectID = item->data(0, ProjectRole).toInt();
    currentMechanism_ = item->data(0, MechanismRole).toInt();
    SharedDatabases &d = Databases();
    if (!d.IsOpen())
        return;
    if (current.CurrentProjectID != 0)
        d.tblProjects->Seek(QStringLiteral("="), {current.CurrentProjectID});
    // On a project item CurrentMechID and the LeadScrews position keep their last values;
    // currentMechanism_ is the field that says no mechanism is selected.
    if (currentMechanism_ != -1) {
        current.CurrentMechID = currentMechanism_;
        // Seek searches through the recordset's current index, so the one on the mechanism id is
        // chosen before each search of this shared recordset.
        d.tblLeadScrews->SetIndex(QStringLiteral("Primary"));
        d.tblLeadScrews->Seek(QStringLiteral("="), {currentMechanism_});
    }
}

void frmProjectWindow::SetLanguage(int index)
{
    // Clicking the language already in use would uncheck it; this loop checks it again and
    // unchecks the other two.
    for (int i = 0; i < 3; ++i)
        mnuSetLanguage_[i]->setChecked(i == index);
    // Set before the captions are loaded, in the same order as in the constructor. The indexes 0,
    // 1 and 2 give the offsets 0, 10000 and 20000.
    Flags().LanguageOffset = index * 10000;
    mdlInternational::FormCaptionsLoad(this);
    ProjectTreeFill();
}

// Takes effect at once, but the choice is not stored until ConfirmExit saves it.
void frmProjectWindow::HelpTooltipsToggle()
{
    const bool on = mnuHelpTooltips_->isChecked();
    if (on) {
        tmrToolTips_->start();
    } else {
        tmrToolTips_->stop();
        // The stopped timer will no longer update the help window, so one that is still showing is
        // hidden here.
        frmHelp::Instance().hide();
    }
}

// Sees the events of the whole application as well as those of the instruction label. Returning
// true swallows an event; everything else goes on to the base class.
bool frmProjectWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !mnuHelpTooltips_->isChecked())
        return true; // tooltips switched off for the whole program
    if (watched == picInstructions_ && event->type() == QEvent::MouseButtonDblClick) {
        mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("picInstructions_DblClick"), this),
                                [this] { PasswordAsk(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Replaces the main window on screen with another one until that one is closed. The window must be
// allocated with new, because Qt deletes it.
void frmProjectWindow::ShowInsteadOfMain(QWidget *window)
{
    // Closing must destroy the window, not merely hide it: the destroyed signal is what calls
    // MainShowAgain, and without it the main window would stay hidden.
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(window, &QObject::destroyed, this, [this] { MainShowAgain(); });
    // Shown before this window hides, so the program is not left without a visible window in
    // between.
    window->show();
    hide();
}

void frmProjectWindow::MainShowAgain()
{
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("Form_Activate"), this), [this] {
        // Refilled while still hidden, so the window reappears with the names and mechanisms as
        // they are now stored.
        ProjectTreeFill();
        show();
    });
}

// Answering anything but Yes returns false before any state has changed. After Yes the other
// windows are closed and the tooltip choice is saved.
bool frmProjectWindow::ConfirmExit()
{
    if (ui::MsgBox(ExitQuestion(), ui::Buttons::YesNo, mdlInternational::LoadLanguageString(2582),
                   ui::Icon::Question) != ui::Answer::Yes)
        return false;
    // Stopped first, so that the tooltip timer does not fire while the windows are being closed.
    tmrToolTips_->stop();
    frmHelp::Instance().hide();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // This window is left out because its own close is already under way in closeEvent.
        if (window != this && window->isVisible())
            window->close();
    }
    settings::SaveSetting(SettingsSection, TooltipsKey,
                          mnuHelpTooltips_->isChecked() ? QStringLiteral("On") : QStringLiteral("Off"));
    return true;
}

void frmProjectWindow::closeEvent(QCloseEvent *event)
{
    // Starts as false, so if an error ends ConfirmExit early and Guard holds it, the window stays
    // open.
    bool exit = false;
    mdlErrorHandling::Guard(mdlErrorHandling::ProcIn(QStringLiteral("Form_QueryUnload"), this),
                            [&] { exit = ConfirmExit(); });
    if (exit)
        event->accept();
    else
        event->ignore();
}

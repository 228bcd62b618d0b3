/*
 * Builds the main window: the project tree, a panel of command buttons and the menus, whose
 * commands are wired through Command and run under the error guard. The tree's current item sets
 * the current project id, shared with the program, and the window's own mechanism id.
 * ProjectTreeFill reads the tree anew and puts the choice back; TreeFollow calls it when the
 * window is shown or activated and the sources have changed. An event filter on the application
 * handles tooltips, the tree's Return key and the instructions label. Every way of closing ends in
 * ConfirmExit.
 */
#include "shell/windows/main/frmProjectWindow.h"

#include "foundation/errors/ActivationGuard.h"
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/StandIn.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/Mnemonics.h"
#include "common/texts/QtTranslations.h"
#include "common/windows/ExitButton.h"
#include "common/windows/NamedControl.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/ToolTipSwitch.h"
#include "common/windows/ToolTips.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/texts/FormCaptions.h"
#include "common/windows/texts/RefusedWrite.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/maintenance/Compaction.h"
#include "system_types/windows/ConvertSysTypes.h"
#include "shell/about/MakerWebPage.h"
#include "shell/main/MechanismKinds.h"
#include "shell/projects/ProjectTreeData.h"
#include "shell/units/UnitsPad.h"
#include "shell/windows/about/frmAbout.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <optional>

namespace shell {

namespace {

// Tree items keep what they stand for: the project id, and the mechanism id or -1.
constexpr int ProjectRole = Qt::UserRole + 1;
constexpr int MechanismRole = Qt::UserRole + 2;

const QString SettingsSection = QStringLiteral("Settings");

// What a write the disk refuses left undone, by command ("The disk is full ...: the project was not created.").
constexpr int kProjectNotCreated = 3886;
constexpr int kProjectNotRenamed = 3887;
constexpr int kProjectNotCopied = 3888;
constexpr int kProjectNotDeleted = 3889;
constexpr int kMechanismNotRenamed = 3891;
constexpr int kMechanismNotCopied = 3892;
constexpr int kMechanismNotDeleted = 3893;
constexpr int kNothingImported = 3894;

// Menus, items and buttons take their captions from the string table by the number in their tags, so a
// change of language captions them again (texts::FormCaptionsLoad).
QAction *CaptionedAction(QMenu *menu, const QString &name, int text)
{
    auto *action = windows::NamedControl<QAction>(
        menu, name, {.tag = windows::RcTag(text), .text = texts::LoadLanguageString(text)});
    menu->addAction(action);
    return action;
}

// Parent is the menu bar or another menu. Both have an addMenu that takes a finished menu, so one
// function serves top-level menus and submenus.
template <typename Parent>
QMenu *CaptionedMenu(Parent *parent, const char *name, int text)
{
    auto *menu = windows::NamedControl<QMenu>(parent, QString::fromLatin1(name),
                                              {.tag = windows::RcTag(text), .text = texts::LoadLanguageString(text)});
    parent->addMenu(menu);
    return menu;
}

QPushButton *CaptionedButton(QWidget *parent, const char *name, int text)
{
    return windows::NamedControl<QPushButton>(parent, QString::fromLatin1(name),
                                              {.tag = windows::RcTag(text), .text = texts::LoadLanguageString(text)});
}
// Stored as On or Off when an exit is confirmed and read by the constructor, where a value other
// than On, or none, counts as off.
const QString TooltipsKey = QStringLiteral("Tooltips");

// Gives every item of each menu of the window (and of its menu bar) an Alt+letter of its own in the language
// shown: the string table's captions may share a letter or have none.
void MenuMnemonicsAssign(QMainWindow *window)
{
    // The menu bar is handled as one more menu, so its titles get letters that differ among
    // themselves. Letters are unique within one menu, not across menus.
    std::vector<QList<QAction *>> menus{window->menuBar()->actions()};
    for (QMenu *menu : window->findChildren<QMenu *>())
        menus.push_back(menu->actions());
    for (const QList<QAction *> &menu : menus) {
        QList<QAction *> items;
        QStringList captions;
        for (QAction *action : menu) {
            // A skipped action is left out of both lists, so items and captions keep the same
            // index. The loop below relies on that, and on getting one caption back for each one
            // given, in the same order.
            if (action->isSeparator() || action->text().isEmpty())
                continue;
            items << action;
            captions << action->text();
        }
        const QStringList assigned = texts::WithUniqueMnemonics(captions);
        for (qsizetype i = 0; i < items.size(); ++i)
            items[i]->setText(assigned[i]);
    }
}

} // namespace

// The controls are built first because the load at the end uses them: the builders set
// mnuSetLanguage_, mnuAdmin_ and cmdActuators_, and ProjectTreeFill needs both the tree and its
// message label.
frmProjectWindow::frmProjectWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmProjectWindow"));
    setWindowTitle(QStringLiteral("Quarveltonix"));
    // The X window role that tells the main window from the splash and the message boxes (the first start check).
    setWindowRole(QStringLiteral("quarveltonix-main"));
    resize(900, 640);
    // The window that shows when a window that stood in for another goes and that one is gone.
    ui::SetMainWindow(this);

    tvProjects_ = windows::NamedControl<QTreeWidget>(this, QStringLiteral("tvProjects"));
    tvProjects_->setHeaderHidden(true);
    tvProjects_->setColumnCount(1);
    connect(tvProjects_, &QTreeWidget::currentItemChanged, this, [this] {
        // While ProjectTreeFill clears and refills the tree, filling_ keeps those changes from
        // being taken for the user's choice. While a report prints, a click leaves the current ids
        // as they are.
        if (!filling_ && !Flags().ReportPrinting)
            errors::Guard(errors::ProcIn(QStringLiteral("tvProjects_NodeClick"), this),
                          [this] { TreeSelectionChanged(); });
    });
    connect(tvProjects_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { TreeItemOpen(item, QStringLiteral("tvProjects_DblClick")); });

    lblTreeUnread_ = windows::NamedControl<QLabel>(this, QStringLiteral("lblTreeUnread"));
    lblTreeUnread_->setWordWrap(true);
    lblTreeUnread_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Stays hidden until a read of the projects fails; ProjectTreeFill shows and hides it.
    lblTreeUnread_->hide();
    auto *treeColumn = new QVBoxLayout;
    treeColumn->addWidget(lblTreeUnread_);
    treeColumn->addWidget(tvProjects_, 1);

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    // The tree column gets three parts of the width to the panel's two, as far as their minimum
    // sizes allow.
    layout->addLayout(treeColumn, 3);
    layout->addWidget(CommandPanelBuild(), 2);
    setCentralWidget(central);

    tmrToolTips_ = windows::ToolTipWatchCreate(this);

    MenusBuild();

    // Load: English captions first, the tooltip setting, developer-only commands, the tree.
    Flags().LanguageOffset = 0;
    mnuSetLanguage_[0]->setChecked(true);
    texts::FormCaptionsLoad(this);
    // Must follow the loading of captions, which writes the string table's own texts into the menu
    // items again.
    MenuMnemonicsAssign(this);
    const bool tooltips = settings::GetSetting(SettingsSection, TooltipsKey) == QLatin1String("On");
    // setChecked does not emit triggered, so HelpTooltipsToggle does not run here and the timer
    // has to be started separately.
    mnuHelpTooltips_->setChecked(tooltips);
    if (tooltips)
        tmrToolTips_->start();
    // A menu is shown or hidden in the menu bar through the action that stands for it.
    mnuAdmin_->menuAction()->setVisible(Flags().DeveloperMode);
    cmdActuators_->setVisible(Flags().DeveloperMode);
    // Installed on the application because tooltips must be refused in other windows too, and
    // because the tree has no filter of its own for the Return key. It comes after the menus are
    // built, since the filter reads mnuHelpTooltips_.
    qApp->installEventFilter(this);
    ProjectTreeFill();
}

// Undoes the installation at the end of the constructor, so the application hands this window no
// more events of other objects while it is being destroyed.
frmProjectWindow::~frmProjectWindow() { qApp->removeEventFilter(this); }

QString frmProjectWindow::ExitQuestion() { return texts::LoadLanguageString(3530); }

QString frmProjectWindow::ExitTitle() { return texts::LoadLanguageString(2582); }

// Connects a menu action or a button to its handler. The slot runs the handler under the error
// guard with a procedure name made from the object name, so mnuNewProject gives
// mnuNewProject_Click; the name must therefore be set before this call. refusedText is the number
// of the text for a write the disk refuses, and 0 means the command has none.
void frmProjectWindow::Command(QObject *sender, const std::function<void()> &handler, int refusedText)
{
    const QString proc = sender->objectName() + QStringLiteral("_Click");
    const auto run = [this, proc, handler, refusedText] {
        // Declared outside the guarded call, so it is still in place while the guard deals with an
        // error from the handler.
        std::optional<texts::RefusedWriteTold> told;
        if (refusedText != 0)
            told.emplace(refusedText);
        errors::Guard(errors::ProcIn(proc, this), handler);
    };
    // The sender must be an action or a push button; another kind of object is left unconnected.
    if (auto *action = qobject_cast<QAction *>(sender))
        connect(action, &QAction::triggered, this, run);
    else if (auto *button = qobject_cast<QPushButton *>(sender))
        connect(button, &QPushButton::clicked, this, run);
}

void frmProjectWindow::MenusBuild()
{
    QMenu *file = CaptionedMenu(menuBar(), "mnuFile", 1002);
    Command(
        CaptionedAction(file, "mnuFileImport", 1003), [this] { ImportProjects(); }, kNothingImported);
    Command(CaptionedAction(file, "mnuFileExport", 1004), [this] { ExportProject(false); });
    Command(CaptionedAction(file, "mnuFileExportAll", 1005), [this] { ExportProject(true); });
    file->addSeparator();
    mnuExit_ = CaptionedAction(file, "mnuExit", 1006);
    // close() leads to closeEvent and its question, so this item, the Exit button and the window's
    // close box all take the same way out.
    Command(mnuExit_, [this] { close(); });

    QMenu *project = CaptionedMenu(menuBar(), "mnuProject", 1007);
    Command(
        CaptionedAction(project, "mnuNewProject", 1008), [this] { NewProject(); }, kProjectNotCreated);
    Command(
        CaptionedAction(project, "mnuRenameProject", 1009), [this] { RenameProject(); }, kProjectNotRenamed);
    Command(
        CaptionedAction(project, "mnuCopyProject", 1010), [this] { CopyProject(); }, kProjectNotCopied);
    Command(
        CaptionedAction(project, "mnuDeleteProject", 1011), [this] { DeleteProject(); }, kProjectNotDeleted);
    project->addSeparator();
    Command(CaptionedAction(project, "mnuProjectNotes", 1012), [this] { ProjectNotes(); });
    Command(CaptionedAction(project, "mnuPowerSupply", 1013), [this] { PowerSupplySize(); });

    QMenu *mechanism = CaptionedMenu(menuBar(), "mnuMechanism", 1014);
    QMenu *newMenu = CaptionedMenu(mechanism, "mnuMechanismNew", 1015);
    // The same list also makes the buttons in CommandPanelBuild. An item here and its button there
    // call NewMechanism with the same window name.
    for (const shell::MechanismCommand &kind : MechanismKinds()) {
        // Copied so that the handler, which runs long after this loop, holds a string of its own.
        const QString window = kind.windowName;
        Command(CaptionedAction(newMenu, kind.menuName.toLatin1().constData(), kind.captionText),
                [this, window] { NewMechanism(window); });
    }
    Command(CaptionedAction(mechanism, "mnuMechanismOpen", 1016), [this] { MechanismOpen(); });
    Command(
        CaptionedAction(mechanism, "mnuRenameMechanism", 1017), [this] { RenameMechanism(); }, kMechanismNotRenamed);
    Command(
        CaptionedAction(mechanism, "mnuCopyMechanism", 1018), [this] { CopyMechanism(); }, kMechanismNotCopied);
    Command(
        CaptionedAction(mechanism, "mnuDeleteMechanism", 1019), [this] { DeleteMechanism(); }, kMechanismNotDeleted);
    mechanism->addSeparator();
    Command(CaptionedAction(mechanism, "mnuDuviriProfile", 1020), [this] { DuviriProfile(); });
    Command(CaptionedAction(mechanism, "mnuSizeMotor", 1021), [this] { SizeMotor(); });
    Command(CaptionedAction(mechanism, "mnuMechanismPrint", 1022), [this] { MechanismReports(); });

    QMenu *catalog = CaptionedMenu(menuBar(), "mnuCatalog", 1023);
    Command(CaptionedAction(catalog, "mnuBrowseCatalog", 1024), [this] { BrowseCatalog(); });

    QMenu *options = CaptionedMenu(menuBar(), "mnuOptions", 1025);
    Command(CaptionedAction(options, "mnuOptionsDefaultUnits", 1026), [this] { DefaultUnits(); });
    Command(CaptionedAction(options, "mnuOptionsSelectionCriteria", 1027), [this] { SelectionCriteria(); });
    Command(CaptionedAction(options, "mnuOptionsUserInfo", 1028), [this] { UserInformation(); });
    QMenu *language = CaptionedMenu(options, "mnuLanguage", 1029);
    // The languages the string table holds, by their place in the offsets (English 0, German 20000). The
    // place between them (French) has a name in the table but no texts, so it is not offered.
    const struct {
        // Used twice: as the place in mnuSetLanguage_, and by SetLanguage, which multiplies it by
        // 10000 to get the offset. Place 1 is not filled here, which is why SetLanguage tests each
        // pointer.
        int index;
        int text;
    } languages[] = {{0, 2399}, {2, 2401}};
    for (const auto &l : languages) {
        QAction *item = CaptionedAction(language, QStringLiteral("mnuSetLanguage%1").arg(l.index), l.text);
        item->setCheckable(true);
        Command(item, [this, index = l.index] { SetLanguage(index); });
        mnuSetLanguage_[l.index] = item;
    }
    Command(CaptionedAction(options, "mnuOptionsUpdate", 1030), [this] { WebUpdate(); });

    QMenu *helpMenu = CaptionedMenu(menuBar(), "mnuHelp", 1031);
    Command(CaptionedAction(helpMenu, "mnuHelpContents", 1032), [this] { HelpOpen(shell::GuidePage::Contents); });
    Command(CaptionedAction(helpMenu, "mnuHelpSearch", 1033), [this] { HelpOpen(shell::GuidePage::Terms); });
    mnuHelpTooltips_ = CaptionedAction(helpMenu, "mnuHelpTooltips", 1034);
    mnuHelpTooltips_->setCheckable(true);
    Command(mnuHelpTooltips_, [this] { HelpTooltipsToggle(); });
    helpMenu->addSeparator();
    Command(CaptionedAction(helpMenu, "mnuHelpWebPage", 1035), [] {
        // A result that holds a value is the notice to show; without one there is nothing to tell.
        if (const auto refusal = shell::MakerWebPageOpen())
            texts::ShowNotice(*refusal);
    });
    // This window is the owner, and frmAbout::Show looks among the owner's children for one that
    // is already open.
    Command(CaptionedAction(helpMenu, "mnuHelpAbout", 1036), [this] { frmAbout::Show(this); });

    AdminMenuBuild();
}

void frmProjectWindow::AdminMenuBuild()
{
    // The menu is built in every run; the constructor then shows it only in developer mode.
    mnuAdmin_ = CaptionedMenu(menuBar(), "mnuAdmin", 1037);
    Command(CaptionedAction(mnuAdmin_, "mnuAdminCompact", 1038), [this] {
        database::DatabasesCompact(texts::ShowNotice);
        ProjectTreeFill(); // every shared recordset is new afterwards
    });
    Command(CaptionedAction(mnuAdmin_, "mnuAdminTestUnits", 1039),
            [this] { OtherWindowOpen(QStringLiteral("frmUnitsTest"), true); });
    Command(CaptionedAction(mnuAdmin_, "mnuAdminExportCurves", 1040),
            [this] { OtherWindowOpen(QStringLiteral("frmPerfCurveExport"), true); });
    // The curve builder, modal, for the kind of curves each command builds.
    const std::array<std::pair<QAction *, const char *>, 3> builders{
        {{CaptionedAction(mnuAdmin_, "mnuAdminActuatorCurves", 1041), "ACTUATOR"},
         {CaptionedAction(mnuAdmin_, "mnuAdminRodlessCurves", 1042), "RODLESS"},
         {CaptionedAction(mnuAdmin_, "mnuAdminSlideCurves", 1043), "SLIDES"}}};
    for (const auto &[action, generatingType] : builders) {
        // Each handler keeps its own copy of the type, since the array of builders ends with this
        // function.
        const QString type = QString::fromLatin1(generatingType);
        Command(action, [this, type] {
            OtherWindowOpen(QStringLiteral("frmNFActuatorCurveGenerate"), true,
                            {{QStringLiteral("GeneratingType"), type}});
        });
    }
    Command(CaptionedAction(mnuAdmin_, "mnuAdminSystemTypes", 1044),
            [this] { OtherWindowOpen(QStringLiteral("frmutil"), false); });
    Command(CaptionedAction(mnuAdmin_, "cmdUpdateSystemsTable", 1045), [] { system_types::ConvertSysTypeToLongInt(); });
    Command(CaptionedAction(mnuAdmin_, "mnuAdminUnitsPad", 1046), [] {
        // An error in UnitsPad skips the box and goes to the guard set up by Command, so the count
        // is shown only after the commit.
        const int changed = UnitsPad();
        ui::MsgBox(QStringLiteral("%1 unit codes rewritten.").arg(changed), ui::Buttons::OK,
                   QStringLiteral("Units Pad"), ui::Icon::Information);
    });
    Command(CaptionedAction(mnuAdmin_, "mnuAdminClearRegistry", 1047), [this] { ClearRegistry(); });
}

QWidget *frmProjectWindow::CommandPanelBuild()
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    // Counts the grid rows used so far. It moves on with the last control of a row, so of two
    // buttons side by side only the right one raises it.
    int row = 0;
    auto *heading = new QLabel(panel);
    // The heading gets a tag but no text here; its caption arrives when the constructor loads the
    // captions of the whole window.
    SetTag(heading, QStringLiteral("RC=1048;"));
    grid->addWidget(heading, row++, 0, 1, 2);
    int i = 0;
    for (const shell::MechanismCommand &kind : MechanismKinds()) {
        const QString window = kind.windowName;
        // The temporary byte array lives until the end of this statement, and CaptionedButton has
        // made its own string from it by then.
        QPushButton *button = CaptionedButton(panel, kind.buttonName.toLatin1().constData(), kind.captionText);
        Command(button, [this, window] { NewMechanism(window); });
        // Buttons fill two columns from left to right: the fifth, with i = 4, goes to row + 2,
        // column 0.
        grid->addWidget(button, row + i / 2, i % 2);
        ++i;
    }
    // Rounds up so that a last row with one button counts in full: 7 buttons take 4 rows, as 8 do.
    row += (i + 1) / 2;
    QPushButton *profile = CaptionedButton(panel, "cmdBtnDuviriProfile", 1049);
    Command(profile, [this] { DuviriProfile(); });
    grid->addWidget(profile, row, 0);
    QPushButton *size = CaptionedButton(panel, "cmdSizeMotor", 1050);
    Command(size, [this] { SizeMotor(); });
    grid->addWidget(size, row++, 1);
    QPushButton *browse = CaptionedButton(panel, "cmdBrowseCatalog", 1051);
    Command(browse, [this] { BrowseCatalog(); });
    grid->addWidget(browse, row, 0);
    QPushButton *power = CaptionedButton(panel, "cmdPowerSupply", 1052);
    Command(power, [this] { PowerSupplySize(); });
    grid->addWidget(power, row++, 1);
    // Kept as a member because the constructor hides it outside developer mode.
    cmdActuators_ = CaptionedButton(panel, "cmdActuators", 1053);
    Command(cmdActuators_, [this] { OtherWindowOpen(QStringLiteral("frmActuatorSpecs"), true); });
    grid->addWidget(cmdActuators_, row++, 0);

    picInstructions_ = windows::NamedControl<QLabel>(panel, QStringLiteral("picInstructions"),
                                                     {.tag = windows::RcTag(1054)});
    picInstructions_->setWordWrap(true);
    picInstructions_->setFrameShape(QFrame::StyledPanel);
    picInstructions_->installEventFilter(this);
    grid->addWidget(picInstructions_, row++, 0, 1, 2);
    // This empty row takes the spare height, which holds the commands at the top of the panel and
    // the Exit button at the bottom.
    grid->setRowStretch(row++, 1);

    auto *image1 = windows::NamedControl<QPushButton>(panel, QStringLiteral("image1"));
    image1->setFlat(true);
    image1->setEnabled(false);
    auto *cmdExit = windows::NamedControl<QPushButton>(panel, QStringLiteral("cmdExit"));
    windows::ReturnIgnoredSet(cmdExit); // the Exit picture takes no keys
    Command(cmdExit, [this] { close(); });
    grid->addWidget(image1, row, 0);
    grid->addWidget(cmdExit, row, 1, Qt::AlignRight | Qt::AlignBottom);
    windows::ExitButtonPosition(this, true); // raised picture, level with image1 (the same grid row)
    connect(cmdExit, &QPushButton::pressed, this, [this] { windows::ExitButtonDown(this); });
    connect(cmdExit, &QPushButton::released, this, [this] { windows::ExitButtonUp(this); });
    // Has to follow ExitButtonPosition, which sets the raised picture. An icon that is still null
    // here means there is no picture to show.
    if (cmdExit->icon().isNull()) {
        SetTag(cmdExit, QStringLiteral("RC=1055;")); // a text button while the picture is not drawn
    } else {
        // The picture is the button: no frame around it.
        cmdExit->setIconSize(QSize(60, 36));
        cmdExit->setFlat(true);
        // The button is 4 pixels larger than the picture each way: 64 by 40.
        cmdExit->setFixedSize(cmdExit->iconSize() + QSize(4, 4));
        // The text is tagged as a tooltip here, not as a caption, so no words are drawn beside the
        // picture.
        SetTag(cmdExit, QStringLiteral("Tooltip=1055;"));
    }
    return panel;
}

// Empties the tree, reads the projects again and puts the user's choice back. On a failed read the
// tree stays empty, the ids are reset and the error goes on to the caller.
void frmProjectWindow::ProjectTreeFill()
{
    // The choice is remembered by its ids, because clear() deletes the items and a pointer to one
    // would be left dangling.
    const std::int32_t project = Current().CurrentProjectID;
    const std::int32_t mech = currentMechanism_;
    // Taken before the read: a read that fails is not tried again until something changes.
    treeSources_ = shell::ProjectTreeSources();
    filling_ = true;
    tvProjects_->clear();
    std::vector<shell::TreeProject> projects;
    // With the databases closed nothing is read: the tree ends up empty, without a message and
    // without an error.
    if (Databases().IsOpen()) {
        try {
            projects = shell::ProjectTreeRead();
        } catch (const errors::AppError &error) {
            // The tree stays empty; the window says why for as long as the projects cannot be read.
            lblTreeUnread_->setText(ErrorNumbers::IsToldPlainly(error.Number())
                                        ? texts::LoadLanguageString(3864).arg(error.Description())
                                        : texts::LoadLanguageString(3865));
            lblTreeUnread_->show();
            // Has to be reset on this path too, or later clicks in the tree would be ignored and
            // TreeFollow would never read again. TreeSelectionChanged then finds no current item
            // and sets the ids to 0 and -1.
            filling_ = false;
            TreeSelectionChanged();
            throw;
        }
    }
    lblTreeUnread_->hide();
    // One icon of each kind shared by every item: a standard icon made per item costs its own pixmaps.
    const QIcon projectIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon mechanismIcon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const shell::TreeProject &p : projects) {
        auto *projectItem = new QTreeWidgetItem(tvProjects_, {texts::Isolated(p.name)});
        projectItem->setData(0, ProjectRole, p.projectId);
        // A mechanism id of -1 marks the item as a project; ItemOf and TreeItemOpen rely on it.
        projectItem->setData(0, MechanismRole, -1);
        projectItem->setIcon(0, projectIcon);
        for (const shell::TreeMechanism &m : p.mechanisms) {
            auto *mechItem = new QTreeWidgetItem(projectItem, {m.Label()});
            mechItem->setData(0, ProjectRole, p.projectId);
            mechItem->setData(0, MechanismRole, m.mechId);
            mechItem->setIcon(0, mechanismIcon);
            mechItem->setToolTip(0, m.mechType);
        }
        projectItem->setExpanded(true);
    }
    // Reset before an item is made current below, so that the change of item reaches
    // TreeSelectionChanged and sets the ids again.
    filling_ = false;
    // When the mechanism is gone the choice falls back to its project: with project 4 and a
    // deleted mechanism 17 the second search finds the item of project 4.
    QTreeWidgetItem *keep = ItemOf(project, mech);
    if (!keep)
        keep = ItemOf(project, -1);
    // With no item to make current no signal comes, so TreeSelectionChanged is called directly to
    // bring the ids in line with the tree.
    if (keep)
        tvProjects_->setCurrentItem(keep);
    else
        TreeSelectionChanged();
}

// Finds an item by the ids stored in it. A mechId of -1 asks for the project's own item; a
// mechanism is looked for only beneath its project. Returns null when there is no match.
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

// Making another item current runs TreeSelectionChanged through the tree's signal. Ids that are
// not in the tree leave the choice as it is.
void frmProjectWindow::TreeSelect(std::int32_t projectId, std::int32_t mechId)
{
    if (QTreeWidgetItem *item = ItemOf(projectId, mechId))
        tvProjects_->setCurrentItem(item);
}

// Copies the current item's ids into the program's state and moves the shared projects recordset
// to that project. No item gives project 0 and mechanism -1.
void frmProjectWindow::TreeSelectionChanged()
{
    QTreeWidgetItem *item = tvProjects_->currentItem();
    state::CurrentIds &current = Current();
    if (!item) {
        current.CurrentProjectID = 0;
        currentMechanism_ = -1;
        return;
    }
    current.CurrentProjectID = item->data(0, ProjectRole).toInt();
    currentMechanism_ = item->data(0, MechanismRole).toInt();
    // The ids above are set even while the databases are closed; only the seek needs them open.
    database::SharedDatabases &d = Databases();
    if (!d.IsOpen())
        return;
    if (current.CurrentProjectID != 0)
        d.tblProjects->Seek(QStringLiteral("="), {current.CurrentProjectID});
}

void frmProjectWindow::SetLanguage(int index)
{
    // The marks are set by hand because a click on the language already in use would switch its
    // own mark off. setChecked does not emit triggered, so the command does not start again.
    for (int i = 0; i < 3; ++i)
        if (mnuSetLanguage_[i])
            mnuSetLanguage_[i]->setChecked(i == index);
    // Comes before the captions are loaded, since the loading calls below are not told the
    // language. Index 2 gives 20000.
    Flags().LanguageOffset = index * 10000;
    texts::QtTranslationsLoad(Flags().LanguageOffset); // the standard buttons of Qt's boxes
    // Every open window takes its captions in the new language at once; a window that sets texts in code
    // hears of the change as Qt's LanguageChange.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        texts::FormCaptionsLoad(window);
        // This window is left out of the event because the calls after the loop do its share.
        if (window != this) {
            // sendEvent delivers at once and does not take ownership, so an event on the stack
            // will do.
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(window, &change);
        }
    }
    // Loading the captions has replaced the letters assigned before, so they are worked out again
    // for the new language.
    MenuMnemonicsAssign(this);
    ProjectTreeFill();
}

void frmProjectWindow::HelpTooltipsToggle()
{
    // A checkable action changes its mark before it emits triggered, so this is already the new
    // state.
    const bool on = mnuHelpTooltips_->isChecked();
    if (on) {
        tmrToolTips_->start();
    } else {
        tmrToolTips_->stop();
        // Stopping the timer does not remove a tip that is already on the screen, so it is hidden
        // here.
        windows::frmHelp::Instance().hide();
    }
}

// Receives events of the whole application, so each branch first tests the event type or the
// object watched. Returning true ends the event; what is not handled goes on to the base class.
bool frmProjectWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !mnuHelpTooltips_->isChecked())
        return true; // tooltips switched off for the whole program
    if (watched == picInstructions_ && event->type() == QEvent::Resize) {
        // A wrapped text needs more lines in a narrower window: the window keeps the height they take, so
        // that made small it never cuts the instructions.
        const int needed = picInstructions_->heightForWidth(picInstructions_->width());
        // heightForWidth gives -1 when the height does not depend on the width. The comparison
        // with the present minimum keeps the resize that a new minimum can cause from setting it
        // again and again.
        if (needed > 0 && needed != picInstructions_->minimumHeight())
            picInstructions_->setMinimumHeight(needed);
    }
    if (watched == tvProjects_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // With no current item the key goes on to the tree; otherwise it is used up, so the tree
        // does not act on it as well.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && tvProjects_->currentItem()) {
            TreeItemOpen(tvProjects_->currentItem(), QStringLiteral("tvProjects_KeyPress"));
            return true;
        }
    }
    if (watched == picInstructions_ && event->type() == QEvent::MouseButtonDblClick) {
        // Guarded here because an exception must not travel out of an event filter through Qt's
        // event delivery.
        errors::Guard(errors::ProcIn(QStringLiteral("picInstructions_DblClick"), this), [this] { PasswordAsk(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmProjectWindow::TreeItemOpen(const QTreeWidgetItem *item, const QString &procedure)
{
    // A project's own item opens nothing, and neither does a mechanism while a report prints. The
    // item is only tested; it is not passed on to MechanismOpen.
    if (Flags().ReportPrinting || item->data(0, MechanismRole).toInt() == -1)
        return;
    errors::Guard(errors::ProcIn(procedure, this), [this] { MechanismOpen(); });
}

// Compares the sources noted at the last fill with the present ones and reads again only when they
// differ. filling_ keeps an activation that comes during a fill from starting a second one inside
// it.
void frmProjectWindow::TreeFollow()
{
    // While the databases are closed (a compaction, their opening again) the tree stays as it is, with the
    // user's choice in it: the command that closed them reads the tree again once they are open.
    if (filling_ || !Databases().IsOpen() || shell::ProjectTreeSources() == treeSources_)
        return;
    errors::GuardActivation(this, [this] { ProjectTreeFill(); });
}

void frmProjectWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    TreeFollow();
}

void frmProjectWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange also comes when the window loses activation; only gaining it counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        TreeFollow();
}

// Asks the question, closes the other windows, then stores the tooltip setting. When the answer is
// not Yes, or a window stays open, it returns false with the setting unsaved and the tooltip timer
// still as it was.
bool frmProjectWindow::ConfirmExit()
{
    if (ui::MsgBox(ExitQuestion(), ui::Buttons::YesNo, ExitTitle(), ui::Icon::Question) != ui::Answer::Yes)
        return false;
    // Hidden beforehand, so the loop, which closes visible windows only, passes over it.
    windows::frmHelp::Instance().hide();
    // A window that stays open (a box holding a refused text, a question about its changes answered Cancel)
    // stops the exit: the program does not run on with that window alone, the main window stays with it.
    for (const QPointer<QWidget> window : QApplication::topLevelWidgets()) {
        // close() may delete the window, so the pointer is tested again before its visibility is
        // read. Windows closed before one refuses stay closed.
        if (window && window != this && window->isVisible() && !window->close() && window && window->isVisible())
            return false;
    }
    tmrToolTips_->stop();
    settings::SaveSetting(SettingsSection, TooltipsKey,
                          mnuHelpTooltips_->isChecked() ? QStringLiteral("On") : QStringLiteral("Off"));
    return true;
}

void frmProjectWindow::closeEvent(QCloseEvent *event)
{
    // Starts as false, so an error that the guard catches in ConfirmExit counts as a refusal and
    // the window stays open.
    bool exit = false;
    errors::Guard(errors::ProcIn(QStringLiteral("Form_QueryUnload"), this), [&] { exit = ConfirmExit(); });
    if (exit)
        event->accept();
    else
        event->ignore();
}

} // namespace shell

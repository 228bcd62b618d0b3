#pragma once
// The main window: the tree of projects and mechanisms (tvProjects), the menus and the command
// buttons. It owns the current project (Current().CurrentProjectID, with tblProjects positioned on it) and holds
// the chosen mechanism itself, which each command gives by its id to the window, report or sizing it starts. It
// stays loaded, hidden, while a mechanism window, the profile editor or a sizing window runs, and shows itself again
// (with the tree refilled) when that window closes. Whenever it is shown or activated, the tree is read again
// when another window has changed what it shows since (a system selected, whichever window selected it).
//
// Other windows reach it by its object name "frmProjectWindow"; the Help > Tooltips item is the action
// "mnuHelpTooltips" (checked: tooltips on).
#include "shell/help/HelpGuide.h"

#include <QMainWindow>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace windows {
class ToolTipWatch;
}
namespace shell {

class frmProjectWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit frmProjectWindow(QWidget *parent = nullptr);
    ~frmProjectWindow() override;

    static QString ExitQuestion(); // "Are you sure you want to exit Quarveltonix?" (text 3530)
    static QString ExitTitle();    // "Confirm Exit" (text 2582)

    // Rebuilds the tree; the selection is kept when its item is still there.
    void ProjectTreeFill();
    // The selected mechanism's id; -1 when none is selected.
    std::int32_t CurrentMechanism() const { return currentMechanism_; }
    // Selects the tree item of a project (mechId -1) or a mechanism, as a click would.
    void TreeSelect(std::int32_t projectId, std::int32_t mechId = -1);
    // Opens the window of the mechanism selected in the tree.
    void MechanismOpen();

    // Commands (also reached through the menus and buttons).
    void NewProject();
    void RenameProject();
    void CopyProject();
    void DeleteProject();
    void ProjectNotes();
    void RenameMechanism();
    void CopyMechanism();
    void DeleteMechanism();
    void NewMechanism(const QString &windowName);
    void SizeMotor();
    void DuviriProfile();
    void BrowseCatalog();
    void PowerSupplySize();
    void MechanismReports();
    void DefaultUnits();
    void UserInformation();
    void SelectionCriteria();
    void SetLanguage(int index);
    void HelpTooltipsToggle();
    void HelpOpen(shell::GuidePage page);
    void ClearRegistry();
    void ImportProjects();
    void ExportProject(bool allProjects);
    void WebUpdate();
    void PasswordAsk();
    // Opens a window of another area by name (a message when it is not available): modal, or
    // modeless beside this one. The properties are set before it shows.
    void OtherWindowOpen(const QString &name, bool modal, const QVariantMap &properties = {});

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Runs `handler` under the error guard when the menu item or button is chosen.
    // Connects a menu item or button to handler, its errors reported under "<name>_Click". A command that writes
    // names in `refusedText` (a string-table number) what a write the disk refuses left undone.
    void Command(QObject *sender, const std::function<void()> &handler, int refusedText = 0);
    void MenusBuild();
    QWidget *CommandPanelBuild();
    void AdminMenuBuild();
    void TreeSelectionChanged();
    // A double click, or Return, on a tree item: opens the item's mechanism (a project item opens nothing).
    void TreeItemOpen(const QTreeWidgetItem *item, const QString &procedure);
    QTreeWidgetItem *ItemOf(std::int32_t projectId, std::int32_t mechId) const;
    bool MechanismSelected() const { return currentMechanism_ != -1; }
    // A mechanism is selected; otherwise the user is told to choose one.
    bool MechanismChosen() const;
    // Puts tblLeadScrews on the chosen mechanism's row, which the windows and reports opened from here
    // read; a message when it is not in the database.
    bool MechanismRowFind();
    // Fills the tree again when what it is read from changed since it was filled.
    void TreeFollow();
    bool ConfirmExit();

    QTreeWidget *tvProjects_;
    QLabel *lblTreeUnread_; // why the tree is empty, while the projects cannot be read
    QAction *mnuExit_;
    QAction *mnuHelpTooltips_;
    QAction *mnuSetLanguage_[3] = {}; // by offset / 10000; none for a language the program has no texts of
    QMenu *mnuAdmin_;
    QPushButton *cmdActuators_;
    windows::ToolTipWatch *tmrToolTips_;
    QLabel *picInstructions_;
    std::int32_t currentMechanism_ = -1;
    bool filling_ = false;
    std::vector<quint64> treeSources_; // ProjectTreeSources as the tree was last filled
};

} // namespace shell

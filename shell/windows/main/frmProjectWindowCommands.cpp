// The main window's commands on projects and mechanisms, and the commands that open the windows of
// other areas through the window registry.
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "common/texts/OneLineName.h"
#include "common/windows/texts/NamePrompt.h"
#include "database/Databases.h"
#include "database/StoredFigures.h"
#include "reports/windows/builders/MechanismReportsPrint.h"
#include "search/windows/SearchWindows.h"
#include "profile/windows/ProfileEditorOpen.h"
#include "mechanisms/windows/frame/MechanismWindowOpen.h"
#include "shell/main/MechanismKinds.h"
#include "shell/projects/ProjectStore.h"
#include "shell/startup/ProgramFolder.h"
#include "shell/windows/main/frmProjectWindow.h"
#include "shell/windows/projects/frmProjectNotes.h"
#include "shell/windows/projects/frmUserInfo.h"
#include "shell/windows/units/frmSetDefaultUnits.h"

#include <QApplication>
#include <QFileInfo>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace shell {

using texts::LoadLanguageString;
using texts::NameAsk;
using texts::NameOf;

namespace {

const QString ProgramTitle = QStringLiteral("Quarveltonix");

// Project id 0 stands for "none chosen". In that case the user is told so here, and the calling
// command only has to return.
bool ProjectChosen()
{
    if (Current().CurrentProjectID != 0)
        return true;
    ui::MsgBox(LoadLanguageString(1064), ui::Buttons::OK, ProgramTitle, ui::Icon::Information);
    return false;
}

// Any answer other than Yes counts as a refusal, so a command goes ahead only on an explicit Yes.
bool Confirmed(const QString &question, const QString &title)
{
    return ui::MsgBox(question, ui::Buttons::YesNo, title, ui::Icon::Question) == ui::Answer::Yes;
}

// Gives only a suggestion: the copy commands pass it to NameAsk as the starting name, and what
// NameAsk returns is the name used.
QString CopyName(const QString &name) { return texts::StoredName(LoadLanguageString(1070) + name); }

} // namespace

// Nothing is created until NameAsk returns a name; an empty one ends the command with the current
// project and selection untouched.
void frmProjectWindow::NewProject()
{
    const QString name = NameAsk(NameOf::Project);
    if (name.isEmpty())
        return;
    const std::int32_t id = shell::ProjectCreate(name);
    Current().CurrentProjectID = id;
    // Cleared along with the change of project, so that no mechanism command can still act on one
    // from the project shown before.
    currentMechanism_ = -1;
    ProjectTreeFill();
    // Must follow the refill, since the new project has no tree item to select until then.
    TreeSelect(id);
}

void frmProjectWindow::RenameProject()
{
    if (!ProjectChosen())
        return;
    const std::int32_t id = Current().CurrentProjectID;
    const QString name = NameAsk(NameOf::Project, shell::ProjectName(id));
    if (name.isEmpty())
        return;
    shell::ProjectRename(id, name);
    ProjectTreeFill();
}

void frmProjectWindow::CopyProject()
{
    if (!ProjectChosen())
        return;
    const std::int32_t id = Current().CurrentProjectID;
    const QString name = NameAsk(NameOf::Project, CopyName(shell::ProjectName(id)));
    if (name.isEmpty())
        return;
    // The copy becomes the current project, so later commands act on it and not on the project it
    // was made from.
    const std::int32_t copy = shell::ProjectCopy(id, name);
    Current().CurrentProjectID = copy;
    currentMechanism_ = -1;
    ProjectTreeFill();
    TreeSelect(copy);
}

void frmProjectWindow::DeleteProject()
{
    if (!ProjectChosen())
        return;
    const std::int32_t id = Current().CurrentProjectID;
    if (!Confirmed(LoadLanguageString(1065).arg(texts::Isolated(shell::ProjectName(id))), LoadLanguageString(1066)))
        return;
    shell::ProjectDelete(id);
    // Both ids are reset before the refill: with 0 and -1, ProjectChosen and MechanismChosen turn
    // commands away until the user picks again, and none can reach the deleted rows.
    Current().CurrentProjectID = 0;
    currentMechanism_ = -1;
    ProjectTreeFill();
}

void frmProjectWindow::ProjectNotes()
{
    if (!ProjectChosen())
        return;
    frmProjectNotes notes(Current().CurrentProjectID, this);
    ui::ShowModal(&notes);
}

// The counterpart of ProjectChosen for mechanisms, where "none" is -1 and not 0.
bool frmProjectWindow::MechanismChosen() const
{
    if (MechanismSelected())
        return true;
    ui::MsgBox(LoadLanguageString(1069), ui::Buttons::OK, ProgramTitle, ui::Icon::Information);
    return false;
}

void frmProjectWindow::RenameMechanism()
{
    if (!MechanismChosen())
        return;
    const QString name = NameAsk(NameOf::Mechanism, shell::MechanismName(currentMechanism_));
    if (name.isEmpty())
        return;
    shell::MechanismRename(currentMechanism_, name);
    ProjectTreeFill();
}

void frmProjectWindow::CopyMechanism()
{
    if (!MechanismChosen())
        return;
    const QString name = NameAsk(NameOf::Mechanism, CopyName(shell::MechanismName(currentMechanism_)));
    if (name.isEmpty())
        return;
    // Held in a local so that the copy is stored in, and then looked up under, the same project,
    // whatever the refill does to the current one.
    const std::int32_t project = Current().CurrentProjectID;
    const std::int32_t copy = shell::MechanismCopy(currentMechanism_, project, name);
    ProjectTreeFill();
    TreeSelect(project, copy);
}

void frmProjectWindow::DeleteMechanism()
{
    if (!MechanismChosen())
        return;
    if (!Confirmed(LoadLanguageString(1067).arg(texts::Isolated(shell::MechanismName(currentMechanism_))),
                   LoadLanguageString(1068)))
        return;
    // The id is needed for the deletion, so it is reset only afterwards.
    shell::MechanismDelete(currentMechanism_);
    currentMechanism_ = -1;
    ProjectTreeFill();
}

void frmProjectWindow::NewMechanism(const QString &windowName)
{
    if (Flags().ReportPrinting)
        return;
    // An id of 0 asks for a new mechanism; this window's own -1 for "none selected" is not passed
    // on.
    mechanisms::MechanismWindowOpen(windowName, {.mechId = 0, .projectId = Current().CurrentProjectID}, this);
}

void frmProjectWindow::MechanismOpen()
{
    // The order matters: MechanismRowFind seeks currentMechanism_, so a selection must exist
    // first, and it leaves tblLeadScrews on the row whose MechType is read next.
    if (Flags().ReportPrinting || !MechanismChosen() || !MechanismRowFind())
        return;
    const QString windowName = MechanismWindowOf(Databases().tblLeadScrews->Get(QStringLiteral("MechType")).toString());
    if (windowName.isEmpty())
        return;
    mechanisms::MechanismWindowOpen(windowName, {.mechId = currentMechanism_, .projectId = Current().CurrentProjectID},
                                    this);
}

// Which checks apply depends on the kind of mechanism. "ACTUATOR" goes straight to sizing; the
// kind named by English text 3048 needs only stored figures that pass; other kinds need passing
// figures and logResultsCalculated set. The kind of text 3052 is not sized at all, and the command
// ends without a message.
void frmProjectWindow::SizeMotor()
{
    if (Flags().ReportPrinting || !MechanismChosen() || !MechanismRowFind())
        return;
    dao::Recordset &mechanisms = *Databases().tblLeadScrews;
    // Compared with the English texts whatever language the user has chosen, so switching the
    // language does not change which branch a stored mechanism takes.
    const QString mechType = mechanisms.Get(QStringLiteral("MechType")).toString();
    if (mechType == texts::LoadEnglishString(3052))
        return;
    const bool linear = mechType == texts::LoadEnglishString(3048);
    // A figure its rule refuses leaves the mechanism not calculated, whatever road stored it.
    const bool figuresPass = database::StoredFiguresPass(mechanisms);
    // Null is tested before ToBool and counts as not calculated, the same as a stored false.
    const dao::Value calculated = mechanisms.Get(QStringLiteral("logResultsCalculated"));
    if (mechType != QLatin1String("ACTUATOR") &&
        (!figuresPass || (!linear && (dao::IsNull(calculated) || !dao::ToBool(calculated))))) {
        ui::MsgBox(LoadLanguageString(2620), ui::Buttons::OK, LoadLanguageString(2621), ui::Icon::Exclamation);
        return;
    }
    search::SizingWindowOpen(this, currentMechanism_);
}

void frmProjectWindow::DuviriProfile()
{
    if (Flags().ReportPrinting || !MechanismChosen())
        return;
    profile::ProfileEditorOpen(currentMechanism_, this);
}

void frmProjectWindow::BrowseCatalog()
{
    if (Flags().ReportPrinting)
        return;
    OtherWindowOpen(QStringLiteral("frmSystemList"), false, {{QStringLiteral("IncludeQTV"), false}});
}

// Needs a project, but a mechanism is optional.
void frmProjectWindow::PowerSupplySize()
{
    if (Flags().ReportPrinting || !ProjectChosen())
        return;
    // Hidden until the window closes: the project it sizes cannot be changed or deleted behind it.
    if (QWidget *window = ui::OpenWindow(QStringLiteral("frmPowerSupplySize"))) {
        window->setProperty("ProjectID", Current().CurrentProjectID);
        // With none selected, -1 becomes 0; a selected mechanism 7 stays 7.
        window->setProperty("MechID", std::max(currentMechanism_, 0));
        window->setAttribute(Qt::WA_DeleteOnClose);
        ui::ShowInsteadOf(window, this);
    }
}

void frmProjectWindow::MechanismReports()
{
    if (!MechanismChosen() || !MechanismRowFind())
        return;
    reports::MechanismReportsPrint(this, currentMechanism_);
}

// Seek works on the index set just before it, so SetIndex has to come first. On success the table
// stays on the found row, and callers rely on that position instead of receiving the row.
bool frmProjectWindow::MechanismRowFind()
{
    dao::Recordset &mechanisms = *Databases().tblLeadScrews;
    mechanisms.SetIndex(QStringLiteral("Primary"));
    mechanisms.Seek(QStringLiteral("="), {currentMechanism_});
    if (!mechanisms.NoMatch())
        return true;
    ui::MsgBox(LoadLanguageString(2617), ui::Buttons::OK, LoadLanguageString(2566), ui::Icon::Critical);
    return false;
}

void frmProjectWindow::OtherWindowOpen(const QString &name, bool modal, const QVariantMap &properties)
{
    // Only a modal window gets this one as parent; a modeless one is a top-level window of its
    // own.
    QWidget *window = ui::OpenWindow(name, modal ? this : nullptr);
    if (!window)
        return;
    for (auto it = properties.constBegin(); it != properties.constEnd(); ++it)
        window->setProperty(it.key().toLatin1().constData(), it.value());
    if (modal) {
        // Destroys the modal window once ShowModal returns; as a child it would otherwise live as
        // long as the main window. Modeless windows are deleted on closing instead, because this
        // method returns while they are still open.
        std::unique_ptr<QWidget> owned(window);
        ui::ShowModal(window);
        return;
    }
    // A window that is open already (the catalog browser is one of a kind) comes to the front as it is.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // show() alone would leave a minimized window minimized.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

void frmProjectWindow::DefaultUnits()
{
    frmSetDefaultUnits window(this);
    window.Load();
    ui::ShowModal(&window);
}

void frmProjectWindow::UserInformation()
{
    frmUserInfo window(this);
    ui::ShowModal(&window);
}

void frmProjectWindow::SelectionCriteria() { OtherWindowOpen(QStringLiteral("frmSelectionCriteria"), true); }

void frmProjectWindow::HelpOpen(shell::GuidePage page)
{
    // The page is looked up in the program folder by language offset. Existence is tested first so
    // that a missing file (text 1071) and a failed opening (text 1072) get different messages.
    const QString path = shell::AppPath() + shell::GuidePagePath(page, Flags().LanguageOffset);
    if (!QFileInfo::exists(path)) {
        ui::MsgBox(LoadLanguageString(1071).arg(path), ui::Buttons::OK, ProgramTitle, ui::Icon::Exclamation);
        return;
    }
    if (!desktop::OpenDocument(path))
        ui::MsgBox(LoadLanguageString(1072).arg(path), ui::Buttons::OK, ProgramTitle, ui::Icon::Exclamation);
}

void frmProjectWindow::ClearRegistry()
{
    // The title reuses a menu caption, whose "&" only marks the shortcut letter: "&File" would
    // give "File".
    if (!Confirmed(LoadLanguageString(1073), LoadLanguageString(1047).remove(u'&')))
        return;
    // Only these four sections are removed; the last exchange folder and file, kept under "File
    // Pointers" and "File Names", survive.
    for (const char *section : {"Default Units 440", "Search Criteria", "Config", "User Info"})
        settings::DeleteSetting(QString::fromLatin1(section));
}

} // namespace shell

// The commands of the mechanism window: save, calculation, Add/Remove Reducers, the tool bar and Exit.
#include "foundation/errors/ActivationGuard.h"
#include "foundation/errors/AppError.h"
#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "platform/dao/Value.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/PlainTexts.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/format/NumberReading.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/binding/RecordBinding.h"
#include "common/windows/binding/WrittenFigures.h"
#include "common/windows/keyfilters/NumberBoxes.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/NamePrompt.h"
#include "common/windows/texts/RefusedWrite.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/StoredFigures.h"
#include "search/SelectionProfile.h"
#include "search/SingleSystemProcedures.h"
#include "catalog_lookups/CatalogLookups.h"
#include "catalog_lookups/SystemPresence.h"
#include "reports/windows/builders/MechanismReportsPrint.h"
#include "search/windows/SearchWindows.h"
#include "profile/ProfileUpdate.h"
#include "profile/windows/ProfileEditorOpen.h"
#include "mechanisms/model/MechanismResults.h"
#include "mechanisms/model/MechanismRows.h"
#include "mechanisms/model/PartStates.h"
#include "mechanisms/parts/PartKinds.h"
#include "mechanisms/windows/frame/MechanismSaveAnswer.h"
#include "mechanisms/windows/frame/MechanismWindow.h"
#include "mechanisms/windows/frame/PictureButton.h"
#include "mechanisms/windows/parts/PartForms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace mechanisms {

using texts::LoadLanguageString;

namespace {

// The row id of a part editor; -1 for the other part windows.
std::int32_t EditorId(PartForm *form)
{
    if (auto *roll = dynamic_cast<CoreRollForm *>(form))
        return roll->CylinderID();
    if (auto *reducer = dynamic_cast<ReducerForm *>(form))
        return reducer->ReducerID();
    return -1;
}

void EditorIdSet(PartForm *form, std::int32_t id)
{
    if (auto *roll = dynamic_cast<CoreRollForm *>(form))
        roll->setCylinderID(id);
    else if (auto *reducer = dynamic_cast<ReducerForm *>(form))
        reducer->setReducerID(id);
}

// The captions of the number boxes whose figures are far out of scale (a millionth or less, a million or
// more), the farthest first: those are what make results too large to calculate.
QStringList OutOfScaleInputs(const std::vector<QWidget *> &windows)
{
    std::vector<std::pair<double, QString>> found;
    for (QWidget *window : windows) {
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            if (!keyfilters::IsNumberBox(box))
                continue;
            const format::reading::Reading reading = format::reading::Read(box->text());
            if (!reading.IsNumber() || reading.value == 0.0)
                continue;
            const double scale = std::fabs(std::log10(std::fabs(reading.value)));
            if (scale >= 6.0)
                found.emplace_back(
                    scale, keyfilters::BoxCaption(box).trimmed().remove(QRegularExpression(QStringLiteral(":$"))));
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList captions;
    for (const auto &[scale, caption] : found)
        if (!captions.contains(caption))
            captions << caption;
    return captions;
}

} // namespace

QString MechanismWindow::TooLargeResultsText() const
{
    std::vector<QWidget *> windows;
    for (const Member &m : members_)
        windows.push_back(m.window);
    const QStringList inputs = OutOfScaleInputs(windows);
    if (inputs.isEmpty())
        return LoadLanguageString(3485);
    return LoadLanguageString(3484).arg(inputs.join(QStringLiteral(", ")));
}

bool MechanismWindow::ProjectNameAsk(QString &name)
{
    name.clear();
    if (projectId_ != 0)
        return true;
    if (ui::MsgBox(LoadLanguageString(2640), ui::Buttons::YesNo, LoadLanguageString(2570)) != ui::Answer::Yes)
        return true;
    name = texts::NameAsk(texts::NameOf::Project);
    return !name.isEmpty();
}

void MechanismWindow::ProjectMake(const QString &name)
{
    projectId_ = mechanisms::ProjectAdd(name);
    Current().CurrentProjectID = projectId_; // the main window shows the project made
    if (kind_.captionShowsNewProject)
        setWindowTitle(ui::TitleAsWritten(name));
}

void MechanismWindow::PartIdsWrite(dao::Recordset &row)
{
    for (const mechanisms::PartWindowSpec &part : kind_.partWindows) {
        if (part.idField.isEmpty())
            continue;
        auto *form = dynamic_cast<PartForm *>(PartWindow(part.member));
        if (form)
            row.Set(part.idField, EditorId(form));
    }
}

void MechanismWindow::PartRowsOwnerWrite(std::int32_t mechId)
{
    // The part rows of a new mechanism were written before the mechanism had its id.
    for (const mechanisms::PartWindowSpec &part : kind_.partWindows) {
        const mechanisms::PartKind *partKind = mechanisms::Find(part.partType);
        auto *form = dynamic_cast<CoreRollForm *>(PartWindow(part.member));
        if (!partKind || !form || form->CylinderID() == -1)
            continue;
        dao::Recordset *table = (Databases().*(partKind->table)).get();
        if (!table)
            continue;
        table->Seek(QStringLiteral("="), {form->CylinderID()});
        if (table->NoMatch())
            continue;
        table->Edit();
        mechanisms::RowStore(*table, [&] { table->Set(QStringLiteral("lngMechID"), mechId); });
    }
}

bool MechanismWindow::OpenPartBoxesGood()
{
    // The mechanism window's own boxes (a part shown as its page) and those of its open part windows.
    if (isVisible() && !keyfilters::CheckFocusedBox(this))
        return false;
    for (const Member &m : members_)
        if (m.window && m.window->isWindow() && m.window->isVisible() && !keyfilters::CheckFocusedBox(m.window))
            return false;
    return true;
}

bool MechanismWindow::FiguresToWriteGood()
{
    // Judged again before the save asks for a project or a name: a box left by a road its guard does not see
    // (the window lost the activation) may hold a figure its rule refuses. Each part's write judges its own
    // boxes too (FormToRecord), whatever road reaches it.
    for (const Member &m : members_)
        if (binding::RefusalTold(binding::BoundFigureRefused(m.window)))
            return false;
    return true;
}

bool MechanismWindow::MechanismSave()
{
    if (!OpenPartBoxesGood() || !FiguresToWriteGood()) {
        Flags().OperationCancelled = true;
        return false;
    }
    ui::BusyPointer wait;
    const bool adding = MechanismNew();
    // Both names are asked before anything is written: a Cancel at either leaves the file and the window as they
    // were. The project a first save makes then stands on its own, before the transaction.
    QString projectName;
    const bool projectGiven = ProjectNameAsk(projectName);
    const QString mechanismName = projectGiven && adding ? texts::NameAsk(texts::NameOf::Mechanism) : QString();
    if (!projectGiven || (adding && mechanismName.isEmpty())) {
        Flags().OperationCancelled = true;
        return false;
    }
    if (!projectName.isEmpty())
        ProjectMake(projectName);
    dao::Recordset &row = mechanisms::Mechanisms();
    std::vector<std::pair<PartForm *, std::int32_t>> idsBefore;
    for (const Member &m : members_)
        idsBefore.emplace_back(m.form, EditorId(m.form));

    // The mechanism row, the part rows and the reducer rows are stored together or not at all.
    dao::Transaction transaction(row.Database());
    try {
        if (adding) {
            row.AddNew();
        } else {
            if (!mechanisms::MechanismSeek(mechId_))
                throw errors::AppError(3021, LoadLanguageString(2617));
            row.Edit();
        }
        try {
            row.Set(QStringLiteral("ProjectID"), projectId_);
            if (adding)
                row.Set(QStringLiteral("MechName"), mechanismName);
        } catch (...) {
            row.CancelUpdate();
            throw;
        }
        mechanisms::RowStore(row, [&] {
            for (const Member &m : members_)
                m.form->FormSave();
            if (kind_.pictureWithReducers)
                row.Set(QStringLiteral("reducersflag"), reducersPresent_);
            else if (kind_.storesNoReducers)
                row.Set(QStringLiteral("reducersflag"), false);
            PartStatesSave(row);
            if (Edited() || adding || RefusedValueHeld() || !FiguresWithoutUnit().isEmpty())
                row.Set(QStringLiteral("logResultsCalculated"), false);
            row.Set(QStringLiteral("MechType"), mechanisms::MechType(kind_.mechTypeText));
        });
        const std::int32_t mechId = dao::ToLong(row.Get(QStringLiteral("MechID")));
        row.Edit();
        mechanisms::RowStore(row, [&] {
            PartIdsWrite(row);
            if (kind_.lateFields)
                kind_.lateFields(row, *this);
        });
        if (adding)
            PartRowsOwnerWrite(mechId);
        transaction.Commit();
        mechId_ = mechId;
    } catch (...) {
        // Nothing of this save stays: the editors forget the rows that were rolled back.
        for (const auto &[form, id] : idsBefore)
            EditorIdSet(form, id);
        Flags().OperationCancelled = true;
        throw;
    }

    ShownNote();
    // From here on the inputs are in the file: a write the disk refuses leaves the results as they were stored
    // before, which is what the user is told, once.
    constexpr int kResultsNotStored = 3962;
    const texts::RefusedWriteTold resultsRefusals(kResultsNotStored);
    const int refusedBefore = errors::RefusalsReported();
    // The stored profile is solved again against the results as they now stand: fresh ones, or none when
    // they could not be computed (the profile is then stored as not valid). Results the disk refused leave the
    // stored ones, which the stored profile was solved against.
    // What the later steps meet of figures they cannot read (a unit a window shows as none, the lead, the profile's
    // own figures) is told in one box with what the save stored, the profile's fate included.
    std::vector<texts::Notice> profileTold;
    const texts::Tell profileTell = [&profileTold](const texts::Notice &n) { profileTold.push_back(n); };
    const auto profileResolve = [this, refusedBefore, &profileTell] {
        if (errors::RefusalsReported() != refusedBefore)
            return;
        mechanisms::MechanismSeek(mechId_);
        profile::ProfileUpdate(mechId_, profileTell);
    };
    const auto profileShow = [&profileTold] {
        for (const texts::Notice &notice : profileTold)
            texts::ShowNotice(notice);
    };
    bool calculated = false;
    bool partsNotValid = false;
    QStringList conversions;
    {
        const UnitFailuresKept kept;
        try {
            calculated = ResultsAfterSave(partsNotValid);
        } catch (...) {
            profileResolve();
            profileShow();
            throw;
        }
        profileResolve();
        conversions = kept.Kept();
    }
    if (errors::RefusalsReported() != refusedBefore) {
        profileShow();
        return calculated;
    }
    // A unit column a window shows: that window names its figure.
    const auto shown = [this](const QString &column) {
        for (const Member &m : members_)
            for (QComboBox *list : m.window->findChildren<QComboBox *>())
                if (tags::TagValue(list, QStringLiteral("Field")) == column)
                    return true;
        return false;
    };
    QStringList figures = FiguresWithoutUnit();
    // A part not valid (not filled, a figure refused) while every figure of the windows has its unit: the part is
    // why nothing is calculated, and no stored figure's unit was read, so none is blamed.
    if (partsNotValid && figures.isEmpty()) {
        ui::MsgBox(PartsNotValidAnswer(profileTold), ui::Buttons::OK, LoadLanguageString(2579));
        return calculated;
    }
    for (const QString &line : StoredFiguresWithoutUnit(mechId_, shown))
        if (!figures.contains(line))
            figures << line;
    const QString answer = SaveAnswer(calculated, figures, conversions, profileTold);
    if (answer.isEmpty())
        profileShow();
    else
        ui::MsgBox(answer, ui::Buttons::OK, LoadLanguageString(2579), ui::Icon::Exclamation);
    return calculated;
}

bool MechanismWindow::ResultsAfterSave(bool &partsNotValid)
{
    if (!AllPartsValid()) {
        partsNotValid = true;
        Flags().OperationCancelled = true;
        return false;
    }
    try {
        mechanisms::MechanismSeek(mechId_);
        ResultsCalculate();
    } catch (const errors::AppError &e) {
        Flags().OperationCancelled = true;
        if (e.Number() == ErrorNumbers::Overflow) {
            // Inputs far out of scale: the user changes them, no internal error report could help.
            ui::MsgBox(TooLargeResultsText(), ui::Buttons::OK, QString(), ui::Icon::Exclamation);
            return false;
        }
        // The inputs are in the file by now: the message must not send the user to type them again, nor say that
        // the mechanism was not saved (a refused write is told by the save's scope).
        if (errors::IsWriteRefusal(e))
            throw;
        throw errors::AppError(e.Number(), LoadLanguageString(3470).arg(e.Description()), e.Source());
    } catch (...) {
        Flags().OperationCancelled = true;
        throw;
    }
    return true;
}

bool MechanismWindow::AllPartsValid()
{
    bool valid = true;
    for (const mechanisms::PartButtonSpec &spec : kind_.buttons) {
        if (RefusedValueIn(spec) || !FiguresWithoutUnitIn(spec).isEmpty())
            SetState(spec.stateProperty, mechanisms::Invalid);
        const QString state = tags::TagValue(Button(spec.button), QStringLiteral("State"));
        if (spec.mustBeValid && state != mechanisms::Valid) {
            SetState(spec.stateProperty, mechanisms::Invalid);
            valid = false;
        } else if (state == mechanisms::Invalid) {
            valid = false;
        }
    }
    // The load typed in on the page has no button of its own: a figure it refuses stops the calculation too. So
    // does one in a stored row no shown part holds (the rows of reducers taken away), which the model reads.
    return valid && !RefusedValueHeld() && FiguresWithoutUnit().isEmpty() &&
           (!mechanisms::MechanismSeek(mechId_) || database::StoredFiguresPass(mechanisms::Mechanisms()));
}

void MechanismWindow::ResultsCalculate()
{
    ui::BusyPointer wait;
    if (kind_.loadModel)
        mechanisms::results::Store(kind_.loadModel, texts::ShowNotice);
    for (const Member &m : members_)
        m.form->FormShow();
    ShownNote();
}

namespace {

constexpr int kMechanismNotSaved = 3799; // the disk refused the save

// Runs a save of the mechanism: a write the disk refuses (no room left, a write the device failed) is no fault of
// the program and is told in one plain message in the user's language, not in the error report.
bool SaveGuarded(QWidget *window, const QString &proc, const std::function<void()> &save)
{
    const texts::RefusedWriteTold refusals(kMechanismNotSaved);
    return errors::Guard(errors::ProcIn(proc, window), save);
}

} // namespace

void MechanismWindow::cmdSave_Click()
{
    if (!SaveGuarded(this, QStringLiteral("cmdSave_Click"), [this] { MechanismSave(); }))
        Flags().OperationCancelled = true;
    HeaderFillAfterSave();
}

void MechanismWindow::HeaderFillAfterSave()
{
    errors::GuardActivation(this, [this] { HeaderFill(); });
}

bool MechanismWindow::ToolBarSave()
{
    Flags().OperationCancelled = false;
    // A window opened from the tool bar writes nothing: only a mechanism edited since its results were stored
    // is saved first (a save stores the results again in the default units and solves the profile again).
    bool upToDate = false;
    errors::Guard(errors::ProcIn(QStringLiteral("ToolBarSave"), this), [&] { upToDate = ResultsUpToDate(); });
    if (upToDate)
        return true;
    cmdSave_Click();
    return !Flags().OperationCancelled;
}

void MechanismWindow::cmdAddReducers_Click()
{
    if (reducersPresent_) {
        if (ui::MsgBox(LoadLanguageString(2580), ui::Buttons::YesNo, LoadLanguageString(2581)) != ui::Answer::Yes)
            return;
        ReducersShow(false);
        for (const char *member : {"frmCoupling1", "frmCoupling2", "frmReducer1", "frmReducer2"}) {
            if (QWidget *editor = PartWindow(QLatin1String(member)))
                binding::FormDefaultsSet(editor);
        }
    } else {
        ReducersShow(true);
    }
    PartButtonsRefresh();
}

void MechanismWindow::cmdduviriprofile_Click()
{
    if (!ToolBarSave())
        return;
    errors::Guard(errors::ProcIn(QStringLiteral("cmdduviriprofile_Click"), this), [this] {
        ui::BusyPointer wait;
        profile::ProfileEditorOpen(mechId_, this);
    });
}

void MechanismWindow::cmdSearch_Click()
{
    if (!ToolBarSave())
        return;
    if (kind_.searchNeedsProfile && !catalog_lookups::ProfileExists(mechId_)) {
        ui::MsgBox(texts::LoadLanguageString(2828) + QStringLiteral("\r\n") + texts::LoadLanguageString(2829),
                   ui::Buttons::OK, texts::LoadLanguageString(2830), ui::Icon::Information);
        cmdduviriprofile_Click();
        return;
    }
    errors::Guard(errors::ProcIn(QStringLiteral("cmdSearch_Click"), this),
                  [this] { search::SizingWindowOpen(this, mechId_); });
}

bool MechanismWindow::ResultsUpToDate()
{
    if (Edited() || MechanismNew() || RefusedValueHeld() || !mechanisms::MechanismSeek(mechId_))
        return false;
    const dao::Value calculated = mechanisms::Mechanisms().Get(QStringLiteral("logResultsCalculated"));
    return !dao::IsNull(calculated) && dao::ToBool(calculated);
}

void MechanismWindow::cmdResults_Click()
{
    if (!ToolBarSave())
        return;
    errors::Guard(errors::ProcIn(QStringLiteral("cmdResults_Click"), this), [this] {
        // The results window shows the shared mechanism row, stood on this window's mechanism here.
        if (!mechanisms::MechanismSeek(mechId_))
            return;
        QWidget *results = ui::OpenWindow(kind_.resultsWindow, this);
        if (!results)
            return;
        ui::ShowModal(results);
        delete results;
    });
}

void MechanismWindow::cmdPrint_Click()
{
    if (!ToolBarSave())
        return;
    reports::MechanismReportsPrint(this, mechId_);
}

void MechanismWindow::cmdSelectedDetails_Click()
{
    ToolBarSave();
    errors::Guard(errors::ProcIn(QStringLiteral("cmdSelectedDetails_Click"), this), [this] {
        // The details evaluate the system afresh for the window, through the stored profile points; nothing
        // of it stays in the projects file (the window computes its figures before it shows).
        dao::Transaction unkept(mechanisms::Mechanisms().Database());
        if (!mechanisms::MechanismSeek(mechId_))
            return;
        dao::Recordset &row = mechanisms::Mechanisms();
        if (!mechanisms::HasSelectedSystem(row))
            return;
        const auto flag = [&row](const char *field) {
            const dao::Value value = row.Get(QLatin1String(field));
            return !dao::IsNull(value) && dao::ToBool(value);
        };
        const std::int32_t systemId = dao::ToLong(row.Get(QStringLiteral("SelectedSystem")));
        // A system deleted from the catalog since it was selected has no details to show.
        const bool stepper = kind_.detailsWindow.isEmpty() && flag("SavedSystemIsStepper");
        if (!catalog_lookups::SystemInCatalog(systemId, stepper)) {
            texts::ShowNotice(catalog_lookups::SelectedSystemGone(systemId, stepper));
            return;
        }
        // A cylinder's system selected against the duviri profile its duty cycle replaced has no figures that were
        // weighed against what the cylinder has now: the user hears why, and how to select one for the duty cycle.
        if (search::SelectionProfileReplaced()) {
            constexpr int kSelectedAgainstReplacedProfile = 3985;
            texts::ShowNotice(search::ProfileNotValid(kSelectedAgainstReplacedProfile,
                                                      row.Get(QStringLiteral("MechName")).toString()));
            return;
        }
        const auto computed = [&unkept] { unkept.Rollback(); };
        if (!kind_.detailsWindow.isEmpty()) // beside the mechanism window
            search::DetailsOpen(kind_.detailsWindow, mechId_, systemId, std::nullopt, this, false, computed);
        else
            search::SearchDetailsShow(mechId_, systemId, flag("logSelectionUsesProfile"), flag("SavedSystemIsStepper"),
                                      computed);
    });
}

void MechanismWindow::cmdExit_Click()
{
    if (ExitConfirmed())
        close();
}

bool MechanismWindow::ExitConfirmed()
{
    if (exiting_)
        return true;
    if (!OpenPartBoxesGood())
        return false;
    bool saveFailed = false;
    bool dropped = false; // a new mechanism not saved: nothing of it is kept
    // A save that stored nothing (a name prompt cancelled, an error) returns to the window with every typed
    // value: the window is not left on a second question whose No would drop what the user chose to keep.
    const auto save = [&] {
        const bool ran = SaveGuarded(this, QStringLiteral("cmdExit_Click"), [this] { MechanismSave(); });
        saveFailed = !ran || MechanismNew() || Edited();
    };
    const QString title = LoadLanguageString(2582);
    if (MechanismNew()) {
        switch (ui::MsgBox(LoadLanguageString(2583), ui::Buttons::YesNoCancel, title)) {
        case ui::Answer::Yes: save(); break;
        case ui::Answer::No: dropped = true; break;
        default: return false;
        }
    }
    // "Mechanism data has changed" only after a change: a saved mechanism whose results could not be
    // calculated is left without the question when nothing was edited.
    if (Edited() && !saveFailed && !dropped) {
        switch (ui::MsgBox(LoadLanguageString(2584), ui::Buttons::YesNoCancel, title)) {
        case ui::Answer::Yes: save(); break;
        case ui::Answer::No: break;
        default: return false;
        }
    }
    // A save that failed keeps the window open, so that nothing typed is lost.
    if (saveFailed)
        return false;
    exiting_ = true;
    for (Member &m : members_) {
        m.window->hide();
        m.window->deleteLater();
    }
    members_.clear();
    hide(); // last: the window it stood in for comes back to the program as this one leaves it
    return true;
}

} // namespace mechanisms

// The window half of the search runs: the sizing window's search statement, the progress window, the
// results window that takes over, and the details windows.
#include "search/windows/SearchWindows.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/StandIn.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/RefusedWrite.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "search/CurrentMechanism.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/SizingSession.h"
#include "search/windows/DetailsWindow.h"
#include "search/windows/RunNotices.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace search {

namespace {

using engineering::row_values::Shared;

constexpr int kResultsNotKept = 3963; // the catalog refused the search's results

// The systems a run could not evaluate (their motor or drive missing, ...), at most ten of them named and how
// many more there are.
QString RunProblemsText(const SearchRunReport &report)
{
    constexpr int kOneNotEvaluated = 3994, kSomeNotEvaluated = 2838;
    QString text = texts::LoadLanguageString(report.problems.size() == 1 ? kOneNotEvaluated : kSomeNotEvaluated)
                       .arg(report.problems.size())
                       .arg(report.total);
    // Thirteen problems give ten named lines and a last line counting the other 3; exactly ten
    // give no such last line.
    const std::size_t named = std::min<std::size_t>(report.problems.size(), 10);
    for (std::size_t i = 0; i < named; ++i)
        text += QStringLiteral("\r\n") + RowProblemText(report.problems[i]);
    if (named < report.problems.size())
        text += QStringLiteral("\r\n") + texts::LoadLanguageString(3508).arg(report.problems.size() - named);
    return text;
}

// The results window of the run for the mechanism takes over from the calling window, modeless.
void ShowResultsWindow(SizingRun run, std::int32_t mechId, QWidget *callingWindow)
{
    QWidget *results = ui::OpenWindow(ResultsWindowOf(run));
    if (!results)
        return;
    // No pointer is kept here, so the window deletes itself on closing. The properties go in
    // before ShowInsteadOf because a results window fills its list when first shown.
    results->setAttribute(Qt::WA_DeleteOnClose);
    results->setProperty("MechID", mechId);
    results->setProperty("logComplexSearch", UsesProfile(run));
    results->setProperty("MotorOnlySearch", IsMotorOnlyRun(run));
    ui::ShowInsteadOf(results, callingWindow);
}

// A linear-motor or actuator run from its sizing window's SearchFilterSQL.
SizingRunRequest RequestOfWindow(SizingRun run, QWidget *callingWindow)
{
    SizingRunRequest request;
    request.run = run;
    request.sql = callingWindow ? callingWindow->property("SearchFilterSQL").toString() : QString();
    return request;
}

} // namespace

void RunSearchFromWindow(const SizingRunRequest &request, std::int32_t mechId, QWidget *callingWindow)
{
    // A run started from frmSearch reports its errors under the run's name followed by " in
    // frmSearch"; without a window, or with an unnamed one, the run's name stands alone.
    const QString procedure = callingWindow && !callingWindow->objectName().isEmpty()
                                  ? RunName(request.run) + QStringLiteral(" in ") + callingWindow->objectName()
                                  : RunName(request.run);
    // Declared outside the guarded body, so it still exists when an error has left that body.
    const texts::RefusedWriteTold told(kResultsNotKept);
    errors::Guard(procedure, [&] {
        SearchRunReport report;
        // The search lets the window events run (progress, Cancel): the calling window may be gone after it.
        const QPointer<QWidget> caller(callingWindow);
        {
            // The inner block ends the progress window and then the busy pointer before any
            // message or results window appears. The report is declared outside it because it is
            // needed afterwards.
            ui::BusyPointer hourglass;
            std::optional<MechanismInputs> mechanism = MechanismOrMessage(mechId, MechanismPartsOf(request.run));
            if (!mechanism)
                return;
            const std::unique_ptr<SearchProgress> progress = OpenSearchProgress();
            report = RunSizingSearch(request, std::move(*mechanism), *progress);
        }
        // Kept before the checks below, so a cancelled run, or one whose calling window has gone,
        // still replaces the session's list. A run that ended with a notice leaves the former list
        // alone.
        if (!report.notice)
            Session().KeepNotEvaluated(report.problems);
        // True only when a window was given and has since been destroyed; a run started without a
        // window goes on to its results.
        if (callingWindow && !caller)
            return;
        if (report.notice) {
            texts::ShowNotice(*report.notice);
            return;
        }
        if (report.cancelled)
            return;
        if (!report.problems.empty())
            ui::MsgBox(RunProblemsText(report), ui::Buttons::OK, texts::LoadLanguageString(2839),
                       ui::Icon::Information);
        // Passes the guarded pointer, not callingWindow: a window destroyed while the message was
        // up arrives as null instead of a dangling address.
        ShowResultsWindow(request.run, mechId, caller);
    });
}

void LinearSearchRun(std::int32_t mechId, QWidget *callingWindow)
{
    RunSearchFromWindow(RequestOfWindow(SizingRun::LinearMotor, callingWindow), mechId, callingWindow);
}

void ActuatorSearchRun(bool brakeDuringDwell, std::int32_t mechId, QWidget *callingWindow)
{
    SizingRunRequest request = RequestOfWindow(SizingRun::Actuator, callingWindow);
    request.brakeDuringDwell = brakeDuringDwell;
    RunSearchFromWindow(request, mechId, callingWindow);
}

// The result is set only after the window has been shown, so a window that did not open, a refused
// set-up and an error all return nullptr.
QWidget *SizingWindowOpen(QWidget *caller, std::int32_t mechId)
{
    QWidget *window = nullptr;
    errors::Guard(QStringLiteral("SizingWindowOpen"), [&] {
        // The seek must come first: it positions the shared row that MechType is read from, and a
        // failed seek skips the read. A missing mechanism therefore takes the frmSearch branch,
        // where the set-up decides.
        const bool actuator = SeekMechanism(mechId) &&
                              Shared(Databases().tblLeadScrews).Get(QStringLiteral("MechType")).toString() ==
                                  QLatin1String("ACTUATOR");
        QWidget *sizing = ui::OpenWindow(actuator ? QStringLiteral("frmActuatorSearch") : QStringLiteral("frmSearch"));
        if (!sizing)
            return;
        // The set-up that sends the user back goes back to the caller, which still shows.
        sizing->setProperty("frmCallingForm", QVariant::fromValue<QObject *>(caller));
        bool ready = false;
        // Called by name, so SearchSetup must stay invokable with one int and a bool result; if
        // the call cannot be made, ready stays false and nothing is shown. The direct connection
        // runs it at once, so ready is filled before the test.
        QMetaObject::invokeMethod(sizing, "SearchSetup", Qt::DirectConnection, Q_RETURN_ARG(bool, ready),
                                  Q_ARG(int, mechId));
        if (!ready)
            return;
        ui::ShowInsteadOf(sizing, caller);
        window = sizing;
    });
    return window;
}

void DetailsOpen(const QString &name, std::int32_t mechId, std::int32_t systemId, std::optional<bool> usesProfile,
                 QWidget *parent, bool modal, const std::function<void()> &computed)
{
    // Owned here until it is shown modeless, so each early return deletes the window, as does the
    // end of a modal showing.
    std::unique_ptr<QWidget> details(ui::OpenWindow(name, parent));
    if (!details)
        return;
    details->setProperty("MechID", mechId);
    // Must precede SelectedSystem, whose setting computes the figures and so needs the profile
    // choice already in place. Without a value the property is not touched.
    if (usesProfile)
        details->setProperty("UsesProfile", *usesProfile);
    details->setProperty("SelectedSystem", systemId);
    // Runs even when the figures could not be filled, but not when the window failed to open; a
    // caller that ends a transaction in it must allow for that.
    if (computed)
        computed();
    if (!DetailsFilled(*details))
        return;
    if (modal) {
        ui::ShowModal(details.get());
        return;
    }
    // From here the window owns itself and is deleted on closing. The attribute is not set for the
    // modal case, where the unique_ptr does the deleting.
    details->setAttribute(Qt::WA_DeleteOnClose);
    details.release()->show();
}

void DetailsOfFormerSelectionClose(std::int32_t mechId, std::int32_t selectedSystemId)
{
    // Works on a copy of the window list, so closing windows does not disturb the loop. With
    // system 12 now stored, an open modeless window showing 7 for this mechanism closes and one
    // showing 12 stays; modal and hidden windows are left alone.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *details = qobject_cast<DetailsWindow *>(window);
        if (details && details->isVisible() && !details->isModal() && details->MechID() == mechId &&
            details->SelectedSystem() != selectedSystemId)
            details->close();
    }
}

void SearchDetailsShow(std::int32_t mechId, std::int32_t systemId, bool usesProfile, bool stepper,
                       const std::function<void()> &computed)
{
    // Modal and without a parent, so the call returns only once the user has closed the window.
    DetailsOpen(stepper ? QStringLiteral("frmStepSearchDetails") : QStringLiteral("frmSearchDetails"), mechId, systemId,
                usesProfile, nullptr, true, computed);
}

bool DetailsFilled(const QWidget &details)
{
    // Reading a property the window does not have gives an invalid QVariant, which counts as
    // filled; only an Evaluated that reads false keeps the window from being shown.
    const QVariant evaluated = details.property("Evaluated");
    return !evaluated.isValid() || evaluated.toBool();
}

} // namespace search

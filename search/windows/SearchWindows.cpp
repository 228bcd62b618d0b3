// The window half of the search runs: the sizing window's search statement, the progress window, the
// results window that takes over, and the details windows.
#include "search/windows/SearchWindows.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/texts/RefusedWrite.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MechanismProject.h"
#include "engineering/RowValues.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/SizingSession.h"
#include "search/windows/RunNotices.h"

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
    QString text = texts::LoadLanguageString(2838).arg(report.problems.size()).arg(report.total);
    const std::size_t named = std::min<std::size_t>(report.problems.size(), 10);
    for (std::size_t i = 0; i < named; ++i)
        text += QStringLiteral("\r\n") + RowProblemText(report.problems[i]);
    if (named < report.problems.size())
        text += QStringLiteral("\r\n") + texts::LoadLanguageString(3508).arg(report.problems.size() - named);
    return text;
}

// The results window of the run takes over from the calling window, modeless.
void ShowResultsWindow(SizingRun run, QWidget *callingWindow)
{
    QWidget *results = ui::OpenWindow(ResultsWindowOf(run));
    if (!results)
        return;
    results->setAttribute(Qt::WA_DeleteOnClose);
    results->setProperty("frmCallingForm", QVariant::fromValue<QObject *>(callingWindow));
    results->setProperty("logComplexSearch", UsesProfile(run));
    results->setProperty("MotorOnlySearch", IsMotorOnlyRun(run));
    if (callingWindow)
        callingWindow->hide();
    results->show();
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

void RunSearchFromWindow(const SizingRunRequest &request, QWidget *callingWindow)
{
    const QString procedure = callingWindow && !callingWindow->objectName().isEmpty()
                                  ? RunName(request.run) + QStringLiteral(" in ") + callingWindow->objectName()
                                  : RunName(request.run);
    const texts::RefusedWriteTold told(kResultsNotKept);
    errors::Guard(procedure, [&] {
        SearchRunReport report;
        // The search lets the window events run (progress, Cancel): the calling window may be gone after it.
        const QPointer<QWidget> caller(callingWindow);
        {
            ui::BusyPointer hourglass;
            std::optional<MechanismInputs> mechanism = CurrentMechanismOrMessage(MechanismPartsOf(request.run));
            if (!mechanism)
                return;
            const std::unique_ptr<SearchProgress> progress = OpenSearchProgress();
            report = RunSizingSearch(request, std::move(*mechanism), *progress);
        }
        if (!report.notice)
            Session().KeepNotEvaluated(report.problems);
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
        ShowResultsWindow(request.run, caller);
    });
}

void LinearSearchRun(QWidget *callingWindow)
{
    RunSearchFromWindow(RequestOfWindow(SizingRun::LinearMotor, callingWindow), callingWindow);
}

void ActuatorSearchRun(bool brakeDuringDwell, QWidget *callingWindow)
{
    SizingRunRequest request = RequestOfWindow(SizingRun::Actuator, callingWindow);
    request.brakeDuringDwell = brakeDuringDwell;
    RunSearchFromWindow(request, callingWindow);
}

void SearchDetailsShow(std::int32_t systemId, bool usesProfile, bool stepper)
{
    QWidget *details = ui::OpenWindow(stepper ? QStringLiteral("frmStepSearchDetails")
                                              : QStringLiteral("frmSearchDetails"));
    if (!details)
        return;
    database::SharedDatabases &d = Databases();
    details->setProperty("UsesProfile", usesProfile);
    details->setProperty("SelectedSystem", systemId);
    // The mechanism's own project: tblProjects stays where the tree left it for a mechanism without one.
    details->setProperty("strCurrentProjectName", database::MechanismProjectName(Shared(d.tblLeadScrews)));
    details->setProperty("strCurrentMechanismName", Shared(d.tblLeadScrews).Get(QStringLiteral("MechName")).toString());
    if (DetailsFilled(*details))
        ui::ShowModal(details);
    delete details;
}

bool DetailsFilled(const QWidget &details)
{
    const QVariant evaluated = details.property("Evaluated");
    return !evaluated.isValid() || evaluated.toBool();
}

} // namespace search

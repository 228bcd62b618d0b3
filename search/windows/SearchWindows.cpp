// The window half of the search runs: the sizing window's search statement, the progress window, the
// results window that takes over, and the details windows.
#include "search/windows/SearchWindows.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "database/MechanismProject.h"
#include "engineering/RowValues.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/SizingRuns.h"
#include "search/windows/RunNotices.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <utility>

namespace search {

namespace {

using engineering::row_values::Shared;

// The results window takes over from the sizing window, modeless.
void ShowResultsWindow(const QString &name, QWidget *callingWindow)
{
    QWidget *results = ui::OpenWindow(name);
    if (!results)
        return;
    if (callingWindow)
        callingWindow->hide();
    results->setProperty("frmCallingForm", QVariant::fromValue<QObject *>(callingWindow));
    results->show();
}

// A linear-motor or actuator run from its sizing window's SearchFilterSQL.
void RunSearch(SizingRunRequest request, QWidget *callingWindow)
{
    errors::Guard(RunName(request.run), [&] {
        std::optional<MechanismInputs> mechanism = CurrentMechanismOrMessage(MechanismPartsOf(request.run));
        if (!mechanism)
            return;
        request.sql = callingWindow ? callingWindow->property("SearchFilterSQL").toString() : QString();
        // The search lets the window events run (progress, Cancel): the sizing window may be gone after it.
        const QPointer<QWidget> caller(callingWindow);
        SearchRunReport report;
        {
            const std::unique_ptr<SearchProgress> progress = OpenSearchProgress();
            ui::BusyPointer hourglass;
            report = RunSizingSearch(request, std::move(*mechanism), *progress);
        }
        if (report.notice) {
            texts::ShowNotice(*report.notice);
            return;
        }
        if (!report.cancelled && (caller || !callingWindow))
            ShowResultsWindow(ResultsWindowOf(request.run), caller);
    });
}

} // namespace

void LinearSearchRun(QWidget *callingWindow)
{
    SizingRunRequest request;
    request.run = SizingRun::LinearMotor;
    RunSearch(request, callingWindow);
}

void ActuatorSearchRun(bool brakeDuringDwell, QWidget *callingWindow)
{
    SizingRunRequest request;
    request.run = SizingRun::Actuator;
    request.brakeDuringDwell = brakeDuringDwell;
    RunSearch(request, callingWindow);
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
    ui::ShowModal(details);
    delete details;
}

} // namespace search

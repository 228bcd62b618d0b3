// The window half of the search runs: the sizing window's search statement, the progress window, the
// results window that takes over, and the details windows.
#include "search/SearchCode.h"

#include "foundation/errors/ErrorReport.h"
#include "database/Databases.h"
#include "database/MechanismProject.h"
#include "engineering/RowValues.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "search/ResultColumns.h"
#include "search/windows/RunNotices.h"
#include "search/windows/SearchWindows.h"
#include "search/SearchLoop.h"
#include "search/SystemCalculations.h"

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

void RunSearch(const QString &procedure, QWidget *callingWindow, ResultKind kind, const QString &resultsWindow,
               const std::function<CalcOutcome(SystemCalculator &, dao::Recordset &)> &calculate)
{
    errors::Guard(procedure, [&] {
        std::optional<MechanismInputs> mechanism = CurrentMechanismOrMessage(MechanismParts::Profile);
        if (!mechanism)
            return;
        const QString filterSql = callingWindow ? callingWindow->property("SearchFilterSQL").toString() : QString();
        // The search lets the window events run (progress, Cancel): the sizing window may be gone after it.
        const QPointer<QWidget> caller(callingWindow);
        SearchRunReport report;
        {
            const std::unique_ptr<SearchProgress> progress = OpenSearchProgress();
            report = RunSearchRows(kind, filterSql, std::move(*mechanism), *progress, calculate);
        }
        if (report.notice) {
            ShowNotice(*report.notice);
            return;
        }
        if (!report.cancelled && (caller || !callingWindow))
            ShowResultsWindow(resultsWindow, caller);
    });
}

} // namespace

void LinearSearchRun(QWidget *callingWindow)
{
    RunSearch(QStringLiteral("LinearSearchRun"), callingWindow, ResultKind::LinearMotor,
              QStringLiteral("frmLinearSearchResults"),
              [](SystemCalculator &calc, dao::Recordset &row) { return calc.LinearComplex(row, false); });
}

void ActuatorSearchRun(bool brakeDuringDwell, QWidget *callingWindow)
{
    RunSearch(QStringLiteral("ActuatorSearchRun"), callingWindow, ResultKind::Actuator,
              QStringLiteral("frmActuatorSearchResults"), [brakeDuringDwell](SystemCalculator &calc, dao::Recordset &row) {
                  return calc.Actuator(row, brakeDuringDwell, false);
              });
}

void SearchDetailsShow(std::int32_t systemId, bool usesProfile, bool stepper)
{
    QWidget *details =
        ui::OpenWindow(stepper ? QStringLiteral("frmStepSearchDetails") : QStringLiteral("frmSearchDetails"));
    if (!details)
        return;
    SharedDatabases &d = Databases();
    details->setProperty("UsesProfile", usesProfile);
    details->setProperty("SelectedSystem", systemId);
    // The mechanism's own project: tblProjects stays where the tree left it for a mechanism without one.
    details->setProperty("strCurrentProjectName", database::MechanismProjectName(Shared(d.tblLeadScrews)));
    details->setProperty("strCurrentMechanismName", Shared(d.tblLeadScrews).Get(QStringLiteral("MechName")).toString());
    ui::ShowModal(details);
    delete details;
}

} // namespace search

// The two search runs the engine owns (linear motors, electric cylinders) and the details opener.
#include "search/SearchCode.h"

#include "common/errors/ErrorReport.h"
#include "common/state/AppState.h"
#include "common/texts/mdlInternational.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowRegistry.h"
#include "search/SearchLoop.h"
#include "search/SearchProgress.h"
#include "search/WaitCursor.h"

#include <QVariant>
#include <QWidget>

namespace SearchCode {

namespace {

using Equations::RowValues::Shared;

// Positions tblLeadScrews on the current mechanism; tells the user when it is gone.
bool SeekCurrentMechanism()
{
    dao::Recordset &mechanisms = Shared(Databases().tblLeadScrews);
    mechanisms.SetIndex(QStringLiteral("Primary"));
    mechanisms.Seek(QStringLiteral("="), {Current().CurrentMechID});
    if (!mechanisms.NoMatch())
        return true;
    ui::MsgBox(mdlInternational::LoadLanguageString(2622), ui::Buttons::OK, mdlInternational::LoadLanguageString(2593));
    return false;
}

// Opens rsSearchResults from the calling window's search statement; false (and released) when it selects
// no system.
bool OpenSearchResults(QWidget *callingWindow)
{
    SharedDatabases &d = Databases();
    d.rsSearchResults.reset();
    const QString sql = callingWindow ? callingWindow->property("SearchFilterSQL").toString() : QString();
    d.rsSearchResults = Shared(d.dbSystems).OpenRecordset(sql, dao::RecordsetType::Dynaset);
    if (d.rsSearchResults->RecordCount() > 0)
        return true;
    ui::MsgBox(mdlInternational::LoadLanguageString(2591), ui::Buttons::OK, mdlInternational::LoadLanguageString(2592));
    d.rsSearchResults.reset();
    return false;
}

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
    mdlErrorHandling::Guard(procedure, [&] {
        if (!SeekCurrentMechanism() || !OpenSearchResults(callingWindow))
            return;
        bool completed = false;
        {
            WaitCursor hourglass;
            SystemCalculator calculator(MechanismParts::Profile, CalcSetting::SearchRun);
            const std::unique_ptr<SearchProgress> progress = OpenSearchProgress();
            SharedDatabases &d = Databases();
            const SearchRunReport report = RunOverRows(
                Shared(d.dbSystems), *d.rsSearchResults, kind, *progress,
                [&](dao::Recordset &row) { return calculate(calculator, row); });
            completed = !report.cancelled;
        }
        if (completed)
            ShowResultsWindow(resultsWindow, callingWindow);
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
    details->setProperty("strCurrentProjectName",
                         Shared(d.tblProjects).Get(QStringLiteral("PROJECTNAME")).toString());
    details->setProperty("strCurrentMechanismName", Shared(d.tblLeadScrews).Get(QStringLiteral("MechName")).toString());
    ui::ShowModal(details);
    delete details;
}

} // namespace SearchCode

/*
 * Lists the step systems found by the search and lets the user store, inspect, plot or print the
 * selected one. Load prepares the shared step tables and the sort, then calls ResultsFill, which
 * rebuilds the list from the session's filter, the sort choice and the show-all box. The button
 * handlers work on the selected row. A save hands the writing of the search filters to
 * StoreSelection and goes on to the profile points and the header only when that succeeds.
 */
#include "search/windows/frmStepSearchResults.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/lists/ColorListView.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/SearchCriteria.h"
#include "search/sizing/SizingSession.h"
#include "search/sizing/StepResults.h"

#include <QCheckBox>
#include <QPushButton>

namespace search {

using texts::LoadLanguageString;
using search::Session;

frmStepSearchResults::frmStepSearchResults(QWidget *parent)
    : ResultsWindow({QStringLiteral("frmStepSearchResults"),
                     QStringLiteral("Step search results"),
                     true,
                     {{QColor(0, 255, 0), QStringLiteral("Meets or exceeds all criteria")},
                      {QColor(255, 255, 0), QStringLiteral("Meets requirements except for inertia ratio")},
                      {QColor(255, 0, 0), QStringLiteral("Fails to meet one or more requirements")}},
                     LoadLanguageString(2144),
                     {{QStringLiteral("System - Motor / Amplifier"), QStringLiteral("MA"), false},
                      {QStringLiteral("Torque"), QStringLiteral("CTQ")},
                      {QStringLiteral("Max Speed"), QStringLiteral("MS")},
                      {QStringLiteral("JI/Jm"), QStringLiteral("IR")}},
                     InstructionsNaming(LoadLanguageString(2684)),
                     QStringLiteral("Show all systems"),
                     {QStringLiteral("cmdReports"), QStringLiteral("cmdPrintSearchResults"),
                      QStringLiteral("cmdNTCurve"), QStringLiteral("cmdDetails"), QStringLiteral("cmdSaveSelection"),
                      QStringLiteral("cmdMotorSpecs"), QStringLiteral("cmdAmpSpecs")},
                     QString()},
                    parent)
{
    Button(QStringLiteral("cmdReports"))->setToolTip(QStringLiteral("Reports"));
}

void frmStepSearchResults::Load()
{
    database::SharedDatabases &d = Databases();
    // A DAO table can Seek only on an index already chosen, so the three shared tables get theirs
    // before the first fill.
    engineering::row_values::Shared(d.tblStepMotors).SetIndex(QStringLiteral("MotorID"));
    engineering::row_values::Shared(d.tblStepAmps).SetIndex(QStringLiteral("AmpID"));
    engineering::row_values::Shared(d.tblStepSystems).SetIndex(QStringLiteral("Primary"));
    loaded_ = true;
    // Both sort fields go back to 0 together, so the first fill does not take up a column sorted
    // on earlier.
    sortChoice_ = lastSortChoice_ = 0;
    ResultsFill();
}

int frmStepSearchResults::SortChoiceOf(const QString &columnKey) const { return search::StepSortChoice(columnKey); }

void frmStepSearchResults::ResultsFill()
{
    // Emptied first, since a refill would otherwise add its rows below those of the previous fill.
    lvResults_->clear();
    lvResults_->SetBandsShown(false);
    const search::SizingSession &s = Session();
    // The show-all box is read at each fill, so ticking it changes the list only once ResultsFill
    // runs again.
    AddRows(search::ReadStepResults(Session().SearchFilterSQL(), sortChoice_,
                                    {s.family.IncludeObsolete, s.family.PreferredOnly, chkShowAll_->isChecked()}));
    FinishFill();
}

void frmStepSearchResults::RowClick(bool)
{
    // With no row selected there is no system id to look up, so nothing is judged or shown.
    if (!SelectedRow())
        return;
    ShowSelection(search::SelectResultRow(SelectedSystemId(), search::RowRules{true, true, false}));
}

bool frmStepSearchResults::SearchCriteriaSave()
{
    // The result goes back through the callback in cmdSaveSelection_Click, which lets
    // StoreSelection learn that the filters could not be written.
    return errors::Guard(QStringLiteral("SearchCriteriaSave"),
                         [this] { search::SaveStepCriteria(Mechanism(), Session().filters); });
}

void frmStepSearchResults::cmdSaveSelection_Click()
{
    if (!StoreSelection(Databases().tblStepSystems,
                        {-1, search::StepSelectionColumns(), logComplexSearch(), std::nullopt, true},
                        [this] { return SearchCriteriaSave(); }))
        return;
    // The profile points take the torques of the chosen system, as a servo or gearmotor selection gives them,
    // also when the search ignored the profile: they would otherwise keep those of an earlier selection.
    if (const std::optional<texts::Notice> notice = search::StepSystemProfileRecalculate(StoredSelection()))
        texts::ShowNotice(*notice);
    // Filled last, so that the header is built after the profile points were recalculated, whether
    // or not a notice was shown.
    HeaderFill();
}

void frmStepSearchResults::cmdDetails_Click()
{
    // The details window recomputes the system with or without the profile, so the row is judged
    // again when it returns true.
    if (ShowSelectedDetails(QStringLiteral("frmStepSearchDetails"), true))
        RowClick(true);
}

void frmStepSearchResults::cmdNTCurve_Click()
{
    ui::BusyPointer hourglass;
    // A negative id stands for no selection; the busy pointer object ends with the method on this
    // path too.
    if (SelectedSystemId() < 0)
        return;
    ShowCurve(QStringLiteral("frmStepLargeNTCurve"), {.showPeakPoints = true});
}

void frmStepSearchResults::cmdPrintSearchResults_Click() { PrintSummary(QStringLiteral("STEPSRCHSMRY.RPT")); }

} // namespace search

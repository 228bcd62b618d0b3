/*
 * Lists the gearmotor systems found by a search, evaluates the clicked one and stores the chosen
 * one with the mechanism. The session supplies the WHERE clause and the filters for reading the
 * rows, and the same filters go into the stored criteria and the curve's derating. Saving has a
 * fixed order: store the selection, recalculate the profile for it, then refresh the header.
 */
#include "search/windows/frmGearmotorSearchResults.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/lists/ColorListView.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/GearmotorResults.h"
#include "search/sizing/SearchCriteria.h"
#include "search/sizing/SizingSession.h"

#include <QCheckBox>
#include <QPushButton>

namespace search {

using texts::LoadLanguageString;
using search::Session;

frmGearmotorSearchResults::frmGearmotorSearchResults(QWidget *parent)
    : ResultsWindow(
          {QStringLiteral("frmGearmotorSearchResults"),
           LoadLanguageString(2340),
           true,
           {{QColor(0, 255, 0), QStringLiteral("Meets or exceeds all criteria")},
            {QColor(255, 255, 0), QStringLiteral("Meets performance requirements except inertia ratio")},
            {QColor(255, 0, 255), QStringLiteral("Meets requirements except amplifier time constant")},
            {QColor(255, 0, 0), QStringLiteral("Fails to meet one or more performance requirements")}},
           LoadLanguageString(2144),
           {{QStringLiteral("System - Motor / Amplifier"), QStringLiteral("MA"), false},
            {QStringLiteral("Cont. Tq."), QStringLiteral("CTQ")},
            {QStringLiteral("Peak Tq."), QStringLiteral("PTQ")},
            {QStringLiteral("Accel Tq."), QStringLiteral("ACCEL")},
            {QStringLiteral("Teqm"), QStringLiteral("TEQM")},
            {QStringLiteral("Max Speed"), QStringLiteral("MS")},
            {QStringLiteral("Power"), QStringLiteral("POWER")},
            {QStringLiteral("JI/Jm"), QStringLiteral("IR")}},
           Instructions(),
           QStringLiteral("Show all systems"),
           {QStringLiteral("cmdReports"), QStringLiteral("cmdSizePS"), QStringLiteral("cmdPrintSearchResults"),
            QStringLiteral("cmdNTCurve"), QStringLiteral("cmdDetails"), QStringLiteral("cmdSaveSelection"),
            QStringLiteral("cmdMotorSpecs"), QStringLiteral("cmdAmpSpecs")},
           QString()},
          parent)
{
    Button(QStringLiteral("cmdReports"))->setToolTip(QStringLiteral("Reports"));
}

void frmGearmotorSearchResults::Load()
{
    ResultsWindow::Load();
    // Sizing stays unusable while the mechanism has no selection; cmdSaveSelection_Click enables
    // it later without loading the window again.
    SetButtonUsable(QStringLiteral("cmdSizePS"), MechanismHasSelection());
}

int frmGearmotorSearchResults::SortChoiceOf(const QString &columnKey) const
{
    // Turns the key given to a column in the constructor, such as PTQ for Peak Tq., into a sort
    // number. A key changed there has to be known to GearmotorSortChoice as well.
    return search::GearmotorSortChoice(columnKey);
}

void frmGearmotorSearchResults::ResultsFill()
{
    lvResults_->clear();
    lvResults_->SetBandsShown(false);
    // The order is part of the read: sortChoice_ goes in with the WHERE clause, and the list is
    // not sorted here afterwards.
    AddRows(search::ReadGearmotorResults(Session().WhereClause(), sortChoice_,
                                         search::GearmotorOptions(Session().filters, chkShowAll_->isChecked())));
    FinishFill();
}

// The refresh argument is ignored: each call with a selected row evaluates it anew, which is what
// cmdDetails_Click asks for after the details window.
void frmGearmotorSearchResults::RowClick(bool)
{
    if (!SelectedRow())
        return;
    ShowSelection(search::SelectResultRow(SelectedSystemId(), search::RowRules{}));
}

bool frmGearmotorSearchResults::SearchCriteriaSave()
{
    return errors::Guard(QStringLiteral("SearchCriteriaSave"),
                         [this] { search::SaveGearmotorCriteria(Mechanism(), Session().filters); });
}

void frmGearmotorSearchResults::cmdSaveSelection_Click()
{
    // A false result ends the save here, so sizing is not enabled and no profile is recalculated.
    // The criteria are handed over as a callback, whose result tells StoreSelection whether saving
    // them worked.
    if (!StoreSelection(Databases().tblSystems,
                        {-1, search::RotarySelectionColumns(), logComplexSearch(), std::nullopt, false},
                        [this] { return SearchCriteriaSave(); }))
        return;
    SetButtonUsable(QStringLiteral("cmdSizePS"), true);
    // Needs the selection to be stored already, since it works on StoredSelection(). A returned
    // notice is shown but does not undo the save, and the header is refreshed either way.
    if (const std::optional<texts::Notice> notice = search::ServoSystemProfileRecalculate(StoredSelection()))
        texts::ShowNotice(*notice);
    HeaderFill();
}

void frmGearmotorSearchResults::cmdDetails_Click()
{
    if (ShowSelectedDetails(QStringLiteral("frmGearmotorSearchDetails"), true))
        RowClick(true);
}

void frmGearmotorSearchResults::cmdNTCurve_Click()
{
    const int derating = search::GearmotorCurveDerating(Session().filters);
    ui::BusyPointer hourglass;
    if (SelectedSystemId() < 0)
        return;
    // The derating is captured by value and set on the curve window as a property by name, so this
    // code does not depend on that window's class.
    ShowCurve(QStringLiteral("frmLargeNTCurve"), {.showPeakPoints = true},
              [derating](QWidget *curve) { curve->setProperty("CurrentDeratingChosen", derating); });
}

void frmGearmotorSearchResults::cmdPrintSearchResults_Click() { PrintSummary(QStringLiteral("SRCHSMRY.RPT")); }

} // namespace search

/*
 * Lists linear-motor systems, sorts them within the list, checks the clicked one and stores the
 * chosen one. A fill copies the family and filter settings from the session, reads and sorts the
 * rows, and disables the row buttons, which RowClick enables. The show-all state lives in both a
 * field and a check box, and setShowAllRecords keeps the two together. Loading the window or
 * clearing the box with no row to show turns show-all on; leaving the window turns it off.
 */
#include "search/windows/frmLinearSearchResults.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/ui/Dialogs.h"
#include "platform/windows/ui/WindowRegistry.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/ReturnKey.h"
#include "common/windows/lists/ColorListView.h"
#include "common/windows/lists/ColorRows.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/LinearResults.h"
#include "search/sizing/SizingSession.h"
#include "catalog_lookups/SystemPresence.h"
#include "reports/windows/builders/MechanismReportsPrint.h"

#include <QCheckBox>
#include <QPushButton>

namespace search {

using texts::LoadLanguageString;
using search::Session;

namespace {

// The six visible columns take indexes 0 to 5 and the five key columns 6 to 10, so sortColumn_,
// which starts at 7, means TempRiseSort. The order must stay in step with LinearSortColumn and
// with the heading index used in Load.
std::vector<ResultsWindow::Column> LinearColumns()
{
    std::vector<ResultsWindow::Column> columns = {
        {QStringLiteral("System"), QStringLiteral("MA"), false}, {QStringLiteral("Bus VDC"), QStringLiteral("BUSV")},
        {QStringLiteral("°C Rise"), QStringLiteral("TEMPRISE")}, {QStringLiteral("Fc"), QStringLiteral("ContForce")},
        {QStringLiteral("Fp"), QStringLiteral("PeakForce")},     {QStringLiteral("Nmax"), QStringLiteral("MaxSpeed")}};
    for (const char *key : {"BusVSort", "TempRiseSort", "FcSort", "FpSort", "NmaxSort"})
        columns.push_back({QLatin1String(key), QLatin1String(key), false, true});
    return columns;
}

} // namespace

frmLinearSearchResults::frmLinearSearchResults(QWidget *parent)
    : ResultsWindow(
          {QStringLiteral("frmLinearSearchResults"),
           LoadLanguageString(2133),
           false,
           {{QColor(0, 255, 0), LoadLanguageString(2138)},
            {QColor(255, 0, 0), LoadLanguageString(2139)},
            {QColor(0, 0, 255), QStringLiteral("Meets performance requirements except for filters")}},
           LoadLanguageString(2144),
           LinearColumns(),
           Instructions(),
           LoadLanguageString(2134),
           {QStringLiteral("cmdReports"), QStringLiteral("cmdSizePS"), QStringLiteral("cmdPrintSearchResults"),
            QStringLiteral("cmdNTCurve"), QStringLiteral("cmdDetails"), QStringLiteral("cmdSaveSelection"),
            QStringLiteral("cmdMotorSpecs"), QStringLiteral("cmdAmpSpecs")},
           QString()},
          parent)
{
    Button(QStringLiteral("cmdNTCurve"))->setToolTip(QStringLiteral("View performance curve"));
    Button(QStringLiteral("cmdPrintSearchResults"))->setToolTip(QString());
    Button(QStringLiteral("cmdExit"))->setToolTip(QString());
    // The picture buttons of this window have no key handling: Return on them does nothing.
    for (QPushButton *button : findChildren<QPushButton *>())
        windows::ReturnIgnoredSet(button);
    SetRowButtonsUsable(false);
}

void frmLinearSearchResults::Load()
{
    lvResults_->headerItem()->setText(2, Flags().DegreesAvailable ? QStringLiteral("°C Rise")
                                                                  : QStringLiteral("deg C Rise"));
    ResultsWindow::Load();
    SetButtonUsable(QStringLiteral("cmdSizePS"), MechanismHasSelection());
    // The count is taken after the base class has loaded, so a list that is still empty is filled
    // again with show-all on instead of opening blank.
    if (lvResults_->topLevelItemCount() == 0)
        setShowAllRecords(true);
}

void frmLinearSearchResults::setShowAllRecords(bool value)
{
    // Ticking the box below re-enters this method through the box's handler; without the flag the
    // list would be filled twice for one change.
    if (settingShowAll_)
        return;
    settingShowAll_ = true;
    errors::Guard(QStringLiteral("ShowAllRecords"), [&] {
        showAllRecords_ = value;
        chkShowAll_->setChecked(value); // its handler sets the property again, which is ignored
        ResultsFill();
    });
    settingShowAll_ = false;
}

void frmLinearSearchResults::ShowAllClicked()
{
    if (chkShowAll_->isChecked()) {
        setShowAllRecords(true);
        return;
    }
    // With no passing system this call leaves the list empty, the count is 0, and the second call
    // ticks the box and fills again. The second call gets through because the first has already
    // released settingShowAll_.
    setShowAllRecords(false);
    if (lvResults_->topLevelItemCount() == 0)
        setShowAllRecords(true); // the box cannot be cleared while no system passes
}

void frmLinearSearchResults::ResultsFill()
{
    lvResults_->SetBandsShown(false);
    lvResults_->clear();
    const search::SizingSession &s = Session();
    search::LinearResultOptions o;
    o.includeObsolete = s.family.IncludeObsolete;
    o.preferredOnly = s.family.PreferredOnly;
    o.busVoltageFilter = s.filters.BusVoltageFilterActive;
    o.busVoltsLimit = s.filters.BusVoltsLimit;
    o.tempRiseFilter = s.filters.TempRiseFilterActive;
    o.tempRiseLimit = s.filters.TempRiseLimit;
    o.showAllRecords = showAllRecords_;
    o.showAll = chkShowAll_->isChecked();
    AddRows(search::ReadLinearResults(Session().SearchFilterSQL(), o));
    // Sorting comes first, so StartRowSelect works on the final order. The buttons go off before
    // it, so that a row click it causes can enable them again.
    lvResults_->sortItems(sortColumn_, sortOrder_);
    SetRowButtonsUsable(false);
    StartRowSelect();
}

void frmLinearSearchResults::SortBy(const QString &columnKey)
{
    static const QStringList keys = {QStringLiteral("MA"),        QStringLiteral("BUSV"),
                                     QStringLiteral("TEMPRISE"),  QStringLiteral("ContForce"),
                                     QStringLiteral("PeakForce"), QStringLiteral("MaxSpeed")};
    const int visible = static_cast<int>(keys.indexOf(columnKey));
    if (visible < 0)
        return;
    // A visible column is sorted by its key column: Fc is index 3 here and its FcSort sits at 8.
    // Clicking the same column reverses the order; another column keeps the current order, so
    // descending on Fc stays descending on Fp.
    const int column = search::LinearSortColumn(visible);
    if (column == sortColumn_)
        sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else
        sortColumn_ = column;
    lvResults_->sortItems(sortColumn_, sortOrder_);
    lists::ListViewPaintPicture(lvResults_);
}

void frmLinearSearchResults::RowClick(bool)
{
    if (!SelectedRow())
        return;
    // Everything is enabled first, because buttons may still be off from the previous row; the
    // message below then takes away what this row does not allow.
    for (const char *name :
         {"cmdMotorSpecs", "cmdAmpSpecs", "cmdNTCurve", "cmdDetails", "cmdSaveSelection", "cmdReports"})
        SetButtonUsable(QLatin1String(name), true);
    const search::RowSelection s = search::SelectResultRow(SelectedSystemId(), search::RowRules{false, false, false});
    if (s.message == 2586)
        SetButtonUsable(QStringLiteral("cmdMotorSpecs"), false);
    if (s.message == 2594)
        SetButtonUsable(QStringLiteral("cmdAmpSpecs"), false);
    // Messages 2586 and 2594 each switch off one button above and still go on to the message box.
    // 2602 switches off the row buttons and shows the ListedSystemGone notice instead.
    if (s.message == 2602) {
        SetRowButtonsUsable(false);
        texts::ShowNotice(catalog_lookups::ListedSystemGone());
    } else if (s.message) {
        ui::MsgBox(LoadLanguageString(s.message), ui::Buttons::OK, LoadLanguageString(2593));
    }
}

void frmLinearSearchResults::cmdSaveSelection_Click()
{
    // A linear motor is never a step system: the flag a former step selection left is cleared.
    if (!StoreSelection(Databases().tblSystems, {-1, search::RotarySelectionColumns(), true, std::nullopt, false}, {}))
        return;
    // The force at every point stored with the selection, as the cylinder's selection stores it.
    if (const std::optional<texts::Notice> notice = search::LinearSystemProfileRecalculate(StoredSelection(), true))
        texts::ShowNotice(*notice);
    HeaderFill();
    SetButtonUsable(QStringLiteral("cmdSizePS"), true);
}

void frmLinearSearchResults::cmdDetails_Click()
{
    ShowSelectedDetails(QStringLiteral("frmLinearSearchDetails"), false);
}

void frmLinearSearchResults::cmdNTCurve_Click()
{
    ui::BusyPointer hourglass;
    if (SelectedSystemId() < 0)
        return;
    ShowCurve(QStringLiteral("frmLargeNFCurve"), {.showPeakPoints = true, .maxSpeedPoint = true});
}

void frmLinearSearchResults::cmdReports_Click() { reports::MechanismReportsPrint(this, MechID()); }

void frmLinearSearchResults::cmdPrintSearchResults_Click() { PrintSummary(QStringLiteral("LINRSMRY.RPT")); }

void frmLinearSearchResults::cmdExit_Click()
{
    // The calling window is taken before the link to it is cleared. Resetting show-all fills the
    // list again, which is done after hide so that it is not seen. A list left empty by this stays
    // empty until Load turns show-all on.
    QObject *back = frmCallingForm();
    hide();
    setShowAllRecords(false);
    setFrmCallingForm(nullptr);
    Leave(back);
}

} // namespace search

/*
 * Lists the actuator systems found for a mechanism and acts on the selected one. Load settles
 * whether the mechanism runs a profile or a duty cycle, and ResultsFill turns the session's
 * actuator filters into the rows shown. The button handlers then store the selected system, open
 * its details or curve, or show its actuator. Several of them move the position of shared
 * recordsets, so a seek has to come before the fields of a row are read.
 */
#include "search/windows/frmActuatorSearchResults.h"

#include "foundation/errors/ErrorReport.h"
#include "foundation/state/AppState.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/win/WinServices.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/lists/ColorListView.h"
#include "common/windows/lists/ListHelpers.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/ActuatorResults.h"
#include "search/sizing/ResultRows.h"
#include "search/sizing/SizingSession.h"
#include "catalog_lookups/SystemPresence.h"
#include "catalog_lookups/windows/RecordWindows.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>

namespace search {

using texts::LoadLanguageString;
using search::Session;

// The button names listed here are the keys that Button() is given below, so renaming one means
// changing both places.
frmActuatorSearchResults::frmActuatorSearchResults(QWidget *parent)
    : ResultsWindow(
          {QStringLiteral("frmActuatorSearchResults"),
           QStringLiteral("Search Results"),
           true,
           {{QColor(0, 255, 0), QStringLiteral("Meets or exceeds all criteria")},
            {QColor(255, 0, 0), QStringLiteral("Fails to meet one or more performance requirements")},
            {QColor(255, 255, 0), QStringLiteral("Meets all criteria except 1M\" life")}},
           LoadLanguageString(2144),
           {{QStringLiteral("System - Motor / Amplifier"), QStringLiteral("MA"), false},
            {QStringLiteral("Fc"), QStringLiteral("CTQ")},
            {QStringLiteral("Fp"), QStringLiteral("PTQ")},
            {QStringLiteral("NMax"), QStringLiteral("MS")},
            {QStringLiteral("1M\" (25km)"), QStringLiteral("LIFE")},
            {QStringLiteral("% Duty OK"), QStringLiteral("DUTY"), false},
            {QStringLiteral("Stroke Length OK"), QString(), false}},
           Instructions(),
           QStringLiteral("Show all systems"),
           {QStringLiteral("cmdReports"), QStringLiteral("cmdSizePS"), QStringLiteral("cmdPrintSearchResults"),
            QStringLiteral("cmdNTCurve"), QStringLiteral("cmdDetails"), QStringLiteral("cmdSaveSelection"),
            QStringLiteral("cmdMotorSpecs"), QStringLiteral("cmdAmpSpecs"), QStringLiteral("cmdActuatorSpecs")},
           QStringLiteral("Due to variation in applications, life of Rida leadscrews can not be easily predicted or "
                          "guaranteed.")},
          parent)
{
    Button(QStringLiteral("cmdPrintSearchResults"))->setText(LoadLanguageString(2266));
    Button(QStringLiteral("cmdPrintSearchResults"))->setToolTip(QStringLiteral("Copy search results to clipboard"));
    connect(Button(QStringLiteral("cmdActuatorSpecs")), &QPushButton::clicked, this, [this] {
        RunGuarded("cmdActuatorSpecs_Click", [this] {
            // The order matters: a selection is required first, then the open catalog, and only
            // then is the system looked up in it. A failed condition skips the rest.
            if (SelectedSystemId() >= 0 && SearchedCatalogOpen() && SelectedSystemPresent())
                ActuatorShow();
        });
    });
}

void frmActuatorSearchResults::Load()
{
    // The profile kind: a duviri profile, or a duty cycle (also when the mechanism has no profile row).
    dao::Recordset &profiles = engineering::row_values::Shared(Databases().tblProfiles);
    // The flag is read only after the seek found the mechanism's row. A row with
    // logDefinedByDutyCycle false gives true (a profile); a row with it true, or no row, gives
    // false (a duty cycle). It is set before the base class loads, so that ProfileCaption already
    // answers for this mechanism.
    setLogComplexSearch(search::row_read::SeekId(profiles, MechID()) &&
                        !search::row_read::Flag(profiles, "logDefinedByDutyCycle"));
    ResultsWindow::Load();
}

QString frmActuatorSearchResults::ProfileCaption() const
{
    return logComplexSearch() ? QStringLiteral("With Duviri Profile") : QStringLiteral("With Duty Cycle");
}

int frmActuatorSearchResults::SortChoiceOf(const QString &columnKey) const
{
    return search::ActuatorSortKey(columnKey);
}

void frmActuatorSearchResults::ResultsFill()
{
    // Emptied first, since the rows are added anew on each fill.
    lvResults_->clear();
    lvResults_->SetBandsShown(false);
    const search::ActuatorSearchState &a = Session().actuator;
    // The options come from the session's search state, except showAll, which follows this
    // window's own check box. The filter SQL is also rebuilt from that state here, so a fill
    // reflects the session as it stands now.
    search::ActuatorResultOptions o;
    o.includeObsolete = a.IncludeObsolete;
    o.preferredOnly = a.PreferredOnly;
    o.millionInchesRequired = a.MillionInchesRequired;
    o.motorMountFilter = a.MotorMountFilter;
    o.voltageFilter = a.VoltageFilterActive;
    o.showAll = chkShowAll_->isChecked();
    AddRows(search::ReadActuatorResults(MechID(), search::ActuatorSearchFilterSQL(a), sortChoice_, o));
    FinishFill();
}

void frmActuatorSearchResults::RowClick(bool refresh)
{
    if (!SelectedRow())
        return;
    // The last rule is the opposite of refresh: RowClick(true), as called after the details
    // window, passes false, and RowClick(false) passes true.
    ShowSelection(search::SelectResultRow(SelectedSystemId(), search::RowRules{false, true, !refresh}));
}

bool frmActuatorSearchResults::SearchCriteriaSave()
{
    // The result tells StoreSelection, which receives this method as a callback, whether the
    // criteria were saved; an error is reported by the guard and gives false.
    return errors::Guard(QStringLiteral("SearchCriteriaSave"),
                         [this] { search::SaveActuatorCriteria(Mechanism(), Session().actuator); });
}

void frmActuatorSearchResults::cmdSaveSelection_Click()
{
    // When the selection was not stored, neither the recalculation nor the header update runs.
    if (!StoreSelection(Databases().tblSystems,
                        {-1, search::RotarySelectionColumns(), logComplexSearch(), std::nullopt, false},
                        [this] { return SearchCriteriaSave(); }))
        return;
    // Works on the stored selection, so it has to follow StoreSelection. A notice comes back only
    // when there is something to tell the user, and the header is refilled in either case.
    if (const std::optional<texts::Notice> notice = search::LinearSystemProfileRecalculate(StoredSelection(), true))
        texts::ShowNotice(*notice);
    HeaderFill();
}

void frmActuatorSearchResults::cmdDetails_Click()
{
    // The row's display is refreshed only when the details call reports success.
    if (ShowSelectedDetails(QStringLiteral("frmActuatorSearchDetails"), false))
        RowClick(true);
}

void frmActuatorSearchResults::cmdNTCurve_Click()
{
    // Lives until the method returns, so the early exits release it too.
    ui::BusyPointer hourglass;
    const std::int32_t systemId = SelectedSystemId();
    if (systemId < 0)
        return;
    database::SharedDatabases &d = Databases();
    dao::Recordset &systems = engineering::row_values::Shared(d.tblSystems);
    // This seek also positions the shared systems recordset on the selected row; the actuator id
    // read below comes from that position.
    if (!search::row_read::SeekId(systems, systemId)) {
        texts::ShowNotice(catalog_lookups::ListedSystemGone());
        return;
    }
    dao::Recordset &actuators = engineering::row_values::Shared(d.tblActuators);
    // The index must be chosen before the seek, which looks the id up through it.
    actuators.SetIndex(QStringLiteral("lngActuatorID"));
    if (!search::row_read::SeekId(actuators, search::row_read::Id(systems, "lngActuatorID"))) {
        ui::MsgBox(
            QStringLiteral("Unable to display performance curve.\r\nActuator for this system could not be found."),
            ui::Buttons::OK, QStringLiteral("Actuator not found"), ui::Icon::Information);
        return;
    }
    ShowCurve(QStringLiteral("frmLargeActuatorNFCurve"),
              {.showPeakPoints = true, .maxSpeedPoint = true, .showingSearchResult = true});
}

bool frmActuatorSearchResults::ActuatorShow()
{
    bool shown = false;
    // Should the lookup raise an error, shown keeps its initial false. The namespace qualifier is
    // needed because this member has the same name and would hide the catalog function.
    errors::Guard(QStringLiteral("ActuatorShow in mdlCode"),
                  [&] { shown = catalog_lookups::ActuatorShow(SelectedSystemId()); });
    return shown;
}

void frmActuatorSearchResults::cmdPrintSearchResults_Click() { lists::ListViewCopy(lvResults_); }

void frmActuatorSearchResults::cmdExit_Click() { Leave(frmCallingForm()); }

} // namespace search

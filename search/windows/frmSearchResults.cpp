/*
 * Sets up the shared results window for servo searches and supplies what is particular to them:
 * how rows are read, what a click evaluates, and how a choice is stored. The session's filters
 * drive the query and the row options, and they are also used when criteria are saved or a curve
 * is derated. Saving comes in a fixed order: the selection is stored first, and only then are the
 * profile recalculated and the header refilled.
 */
#include "search/windows/frmSearchResults.h"

#include "foundation/errors/ErrorReport.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "platform/ui/Dialogs.h"
#include "common/texts/LanguageStrings.h"
#include "common/windows/lists/ColorListView.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "search/SingleSystemProcedures.h"
#include "search/sizing/SearchCriteria.h"
#include "search/sizing/ServoResults.h"
#include "search/sizing/SizingSession.h"

#include <QCheckBox>
#include <QPushButton>

namespace search {

using texts::LoadLanguageString;
using search::Session;

// The command names given here are those that SetButtonUsable is called with further down, so
// renaming one means changing both places.
frmSearchResults::frmSearchResults(QWidget *parent)
    : ResultsWindow(
          {QStringLiteral("frmSearchResults"),
           LoadLanguageString(2340),
           true,
           {{QColor(0, 255, 0), QStringLiteral("Meets or exceeds all criteria")},
            {QColor(255, 255, 0), QStringLiteral("Meets performance requirements except for inertia ratio")},
            {QColor(255, 0, 255), QStringLiteral("Meets requirements except amplifier time constant")},
            {QColor(255, 0, 0), QStringLiteral("Fails to meet one or more performance requirements")}},
           LoadLanguageString(2144),
           {{QStringLiteral("System - Motor / Amplifier"), QStringLiteral("MA"), false},
            {QStringLiteral("Cont. Tq."), QStringLiteral("CTQ")},
            {QStringLiteral("Peak Tq."), QStringLiteral("PTQ")},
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
{}

void frmSearchResults::Load()
{
    // The base load runs first, and the button states are adjusted on top of it. cmdSizePS becomes
    // usable only if the mechanism already has a selection; otherwise cmdSaveSelection_Click turns
    // it on.
    ResultsWindow::Load();
    SetButtonUsable(QStringLiteral("cmdSizePS"), MechanismHasSelection());
    if (MotorOnlySearch())
        SetButtonUsable(QStringLiteral("cmdAmpSpecs"), false);
}

void frmSearchResults::ResultsFill()
{
    // Old rows go first, so a refill with another sort choice or filter starts from an empty list.
    lvResults_->clear();
    lvResults_->SetBandsShown(false);
    const search::SizingSession &s = Session();
    // The options are gathered anew on each fill, so filters changed in the session since the last
    // one take effect. Only showAll comes from this window's own check box.
    search::ResultOptions options;
    options.includeObsolete = s.family.IncludeObsolete;
    options.preferredOnly = s.family.PreferredOnly;
    options.dcServoMode = s.filters.DCServoMode;
    options.brake = s.filters.BrakeFilterActive;
    options.feedback = s.filters.FeedbackFilterActive;
    options.shaftSeal = s.filters.ShaftSealFilterActive;
    options.voltage = s.filters.VoltageFilterActive;
    options.feedbackCode = s.filters.SelectedFeedbackFilter;
    options.showAll = chkShowAll_->isChecked();
    AddRows(search::ReadServoResults(Session().SearchFilterSQL(), sortChoice_, options));
    FinishFill();
}

void frmSearchResults::RowClick(bool refresh)
{
    if (!SelectedRow())
        return;
    // The second argument is true only for a plain click in a motor-only search. With refresh set
    // it is false even there, which is the case after the details window.
    ShowSelection(search::SelectResultRow(SelectedSystemId(), refresh), MotorOnlySearch() && !refresh);
}

// --- selection -----------------------------------------------------------------------------------------------

bool frmSearchResults::SearchCriteriaSave()
{
    // The guard's result is the return value, so an error while saving becomes false for
    // StoreSelection, which receives this method as a callback.
    return errors::Guard(QStringLiteral("SearchCriteriaSave"),
                         [this] { search::SaveServoCriteria(Mechanism(), Session().filters); });
}

void frmSearchResults::cmdSaveSelection_Click()
{
    // If nothing was stored, the method ends here, leaving the button, the profile and the header
    // as they were.
    if (!StoreSelection(
            Databases().tblSystems,
            {-1, search::RotarySelectionColumns(), logComplexSearch(), Session().searchIgnoresProfile, false},
            [this] { return SearchCriteriaSave(); }))
        return;
    SetButtonUsable(QStringLiteral("cmdSizePS"), true);
    // Reads the selection back after it was stored, so the recalculation works on the new system
    // and not the former one. A notice is shown only if one is returned.
    if (const std::optional<texts::Notice> notice = search::ServoSystemProfileRecalculate(StoredSelection()))
        texts::ShowNotice(*notice);
    HeaderFill();
}

// --- the other commands ---------------------------------------------------------------------------------------

void frmSearchResults::cmdDetails_Click()
{
    // The details window recomputes the system and writes the results into its catalog row, so the
    // row is evaluated again with refresh afterwards.
    if (ShowSelectedDetails(QStringLiteral("frmSearchDetails"), true))
        RowClick(true);
}

void frmSearchResults::cmdNTCurve_Click()
{
    ui::BusyPointer hourglass;
    if (SelectedSystemId() < 0)
        return;
    // Worked out before the curve window is opened and captured by value, so the callback does not
    // depend on this function's locals. The callback sets it as a named property, which spares
    // this code from knowing the curve window's class.
    const int derating = search::ServoCurveDerating(SelectedRowText(), Session().filters);
    ShowCurve(QStringLiteral("frmLargeNTCurve"), {.showPeakPoints = true},
              [derating](QWidget *curve) { curve->setProperty("CurrentDeratingChosen", derating); });
}

void frmSearchResults::cmdPrintSearchResults_Click() { PrintSummary(QStringLiteral("SRCHSMRY.RPT")); }

} // namespace search

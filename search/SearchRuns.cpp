// The engine half of the search runs: the current mechanism, the rows of the search statement, and the
// evaluation of every row.
#include "search/SearchCode.h"

#include "foundation/state/AppState.h"
#include "common/texts/mdlInternational.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "search/SearchLoop.h"
#include "search/SearchProgress.h"
#include "search/SystemCalculations.h"

namespace search {

namespace {

using engineering::row_values::Shared;

// Positions tblLeadScrews on the current mechanism; tells the user when it is gone.
bool SeekCurrentMechanism()
{
    dao::Recordset &mechanisms = Shared(Databases().tblLeadScrews);
    mechanisms.SetIndex(QStringLiteral("Primary"));
    mechanisms.Seek(QStringLiteral("="), {Current().CurrentMechID});
    if (!mechanisms.NoMatch())
        return true;
    ui::MsgBox(texts::LoadLanguageString(2622), ui::Buttons::OK, texts::LoadLanguageString(2593));
    return false;
}

// Opens rsSearchResults from the search statement; false (and released) when it selects no system.
bool OpenSearchResults(const QString &filterSql)
{
    SharedDatabases &d = Databases();
    d.rsSearchResults.reset();
    d.rsSearchResults = Shared(d.dbSystems).OpenRecordset(filterSql, dao::RecordsetType::Dynaset);
    if (d.rsSearchResults->RecordCount() > 0)
        return true;
    ui::MsgBox(texts::LoadLanguageString(2591), ui::Buttons::OK, texts::LoadLanguageString(2592));
    d.rsSearchResults.reset();
    return false;
}

} // namespace

bool RunSearchRows(ResultKind kind, const QString &filterSql, SearchProgress &progress,
                   const std::function<CalcOutcome(SystemCalculator &, dao::Recordset &)> &calculate)
{
    if (!SeekCurrentMechanism() || !OpenSearchResults(filterSql))
        return false;
    ui::BusyPointer hourglass;
    SystemCalculator calculator(MechanismParts::Profile, CalcSetting::SearchRun);
    SharedDatabases &d = Databases();
    const SearchRunReport report =
        RunOverRows(Shared(d.dbSystems), *d.rsSearchResults, kind, progress,
                    [&](dao::Recordset &row) { return calculate(calculator, row); });
    return !report.cancelled;
}

} // namespace search

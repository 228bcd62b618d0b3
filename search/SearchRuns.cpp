// The engine half of the linear-motor and actuator search runs: the rows of the search statement and the
// evaluation of every row against the mechanism the window read.
#include "search/SearchCode.h"

#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "search/SearchLoop.h"
#include "search/SearchProgress.h"
#include "search/SystemCalculations.h"

#include <utility>

namespace search {

SearchRunReport RunSearchRows(ResultKind kind, const QString &filterSql, MechanismInputs mechanism,
                              SearchProgress &progress,
                              const std::function<CalcOutcome(SystemCalculator &, dao::Recordset &)> &calculate)
{
    using engineering::row_values::Shared;
    SharedDatabases &d = Databases();
    d.rsSearchResults.reset();
    d.rsSearchResults = Shared(d.dbSystems).OpenRecordset(filterSql, dao::RecordsetType::Dynaset);
    if (d.rsSearchResults->RecordCount() == 0) {
        d.rsSearchResults.reset();
        SearchRunReport report;
        report.notice = kNoSystemsSelected;
        return report;
    }
    ui::BusyPointer hourglass;
    SystemCalculator calculator(std::move(mechanism), CalcSetting::SearchRun);
    return RunOverRows(Shared(d.dbSystems), *d.rsSearchResults, kind, progress,
                       [&](dao::Recordset &row) { return calculate(calculator, row); });
}

} // namespace search

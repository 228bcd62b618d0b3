/*
 * Lists the results of a step search by running the search's SQL again with a sort order and
 * turning the kept rows into display rows. Rows are dropped first by product status and then,
 * unless all are wanted, by failing class. The database does the sorting, so the list keeps the
 * order in which the rows are read.
 */
#include "search/sizing/StepResults.h"

#include "platform/dao/Database.h"
#include "database/Databases.h"
#include "engineering/RowValues.h"
#include "search/sizing/ResultRows.h"

namespace search {

int StepSortChoice(const QString &key)
{
    if (key == QLatin1String("CTQ"))
        return 0;
    if (key == QLatin1String("MS"))
        return 2;
    if (key == QLatin1String("MA"))
        return 4;
    if (key == QLatin1String("IR"))
        return 5;
    return -1;
}

QString StepResultsQuery(const QString &searchSql, int sortChoice)
{
    // The torque ratio is the fallback: choice 0 and any unknown choice, such as the -1 of
    // StepSortChoice, sort by it.
    QString term = QStringLiteral("[sngRatioTc]");
    if (sortChoice == 2)
        term = QStringLiteral("[sngRatioN]");
    else if (sortChoice == 4)
        term = QStringLiteral("[SystemName] COLLATE NOCASE");
    else if (sortChoice == 5)
        term = QStringLiteral("[sngRatioJ]");
    return searchSql + QStringLiteral(" ORDER BY ") + term;
}

ResultClass StepClassOf(bool torque, bool speed, bool inertia)
{
    if (torque && speed && inertia)
        return ResultClass::Pass;
    // Inertia alone may fail without failing the system: torque and speed passing gives
    // ExceptInertia, while torque and inertia without speed gives Fail.
    if (torque && speed)
        return ResultClass::ExceptInertia;
    return ResultClass::Fail;
}

bool StatusListed(bool obsolete, bool legacy, bool includeObsolete, bool preferredOnly)
{
    // includeObsolete overrides preferredOnly. A legacy system under preferredOnly is dropped, but
    // is listed once obsolete products are included.
    return includeObsolete || (!obsolete && !(preferredOnly && legacy));
}

std::vector<ResultRow> ReadStepResults(const QString &searchSql, int sortChoice, const StepResultOptions &o)
{
    database::SharedDatabases &d = Databases();
    // The previous recordset is released before the new one opens. The new one stays open in
    // rsSearchResults after the return, even when it has no rows.
    d.rsSearchResults.reset();
    d.rsSearchResults = engineering::row_values::Shared(d.dbSystems)
                            .OpenRecordset(StepResultsQuery(searchSql, sortChoice), dao::RecordsetType::Dynaset);
    dao::Recordset &rows = *d.rsSearchResults;
    std::vector<ResultRow> result;
    if (rows.RecordCount() == 0)
        return result;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        if (!StatusListed(row_read::Flag(rows, "logObsolete"), row_read::Flag(rows, "logLegacy"), o.includeObsolete,
                          o.preferredOnly))
            continue;
        ResultRow row;
        row.resultClass = StepClassOf(row_read::Flag(rows, "logMarratSvTc"), row_read::Flag(rows, "logMarratSvN"),
                                      row_read::Flag(rows, "logMarratSvJ"));
        if (row.resultClass == ResultClass::Fail && !o.showAll)
            continue;
        row.systemId = dao::ToLong(rows.Get(QStringLiteral("SystemID")));
        row.name = row_read::Text(rows, "SystemName");
        row.cells = {MarginText(rows.Get(QStringLiteral("sngRatioTc"))),
                     MarginText(rows.Get(QStringLiteral("sngRatioN"))),
                     InertiaRatioText(rows.Get(QStringLiteral("sngRatioJ")))};
        // Works on the finished cells, so it has to come after they are filled.
        row_read::FiguresBlanked(rows, row.cells);
        result.push_back(std::move(row));
    }
    return result;
}

} // namespace search

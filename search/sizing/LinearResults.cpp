/*
 * Turns the rows of a finished linear-motor search into list rows. ReadLinearResults opens the
 * shared recordset, drops rows by product status, computes bus voltage and temperature rise from
 * the row, and lets LinearClassOf decide whether the row is listed and in which band. The cells
 * are then laid out as five figures followed by five sort keys, an order that LinearSortColumn and
 * the blanking of cells by position both rely on.
 */
#include "search/sizing/LinearResults.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Database.h"
#include "common/format/NumberFormat.h"
#include "common/format/NumberText.h"
#include "database/Databases.h"
#include "engineering/DriveRequirements.h"
#include "engineering/RowValues.h"
#include "search/sizing/ResultRows.h"
#include "search/sizing/ServoResults.h"
#include "search/sizing/StepResults.h"

#include <cmath>

namespace search {

// Null counts as 0 and fails. A ratio of 0.994 rounds to 99 and fails, while 0.995 rounds to 100
// and passes.
bool LinearRatioPasses(const QVariant &ratio)
{
    const double r = dao::IsNull(ratio) ? 0.0 : static_cast<double>(dao::ToSingle(ratio));
    return std::lround(r * 100.0) >= 100;
}

// The offset keeps small negative values in text order: -20 gives 099980, which sorts before
// 100085 for 85.
QString LinearSortKey(double value) { return format::Picture(value + 100000.0, QStringLiteral("000000")); }

std::optional<ResultClass> LinearClassOf(bool ratiosPass, bool filterFailed, const LinearResultOptions &o)
{
    // The filter test comes first, so a row that fails both a filter and a ratio needs both
    // options on to be listed, and is then red, not blue.
    if (filterFailed && !o.showAllRecords)
        return std::nullopt;
    if (ratiosPass)
        return filterFailed ? ResultClass::ExceptFilters : ResultClass::Pass;
    if (!o.showAll)
        return std::nullopt;
    return ResultClass::Fail;
}

// Only an AppError becomes an empty result; any other exception still reaches the caller.
std::optional<float> LinearBusVoltageOf(dao::Recordset &systemRow)
{
    try {
        return engineering::eqnLinearBusVoltageReqd(systemRow);
    } catch (const errors::AppError &) {
        return std::nullopt;
    }
}

// Column 0 is the name, so cell 0 stands in column 1 and its key, cell 5, in column 6.
int LinearSortColumn(int visibleColumn) { return visibleColumn == 0 ? 0 : visibleColumn + 5; }

std::vector<ResultRow> ReadLinearResults(const QString &searchSql, const LinearResultOptions &o)
{
    database::SharedDatabases &d = Databases();
    d.rsSearchResults.reset();
    d.rsSearchResults =
        engineering::row_values::Shared(d.dbSystems).OpenRecordset(searchSql, dao::RecordsetType::Dynaset);
    dao::Recordset &rows = *d.rsSearchResults;
    std::vector<ResultRow> result;
    if (rows.RecordCount() == 0)
        return result;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        if (!StatusListed(row_read::Flag(rows, "logObsolete"), row_read::Flag(rows, "logLegacy"), o.includeObsolete,
                          o.preferredOnly))
            continue;
        // A row the search could not evaluate has no required figures to compute a voltage or a rise from: it
        // is listed as failing, with empty cells, and no filter is judged on it.
        const bool evaluated = row_read::RowEvaluated(rows);
        const std::optional<float> tempRise = evaluated ? std::optional<float>(engineering::eqnTempRise(rows))
                                                        : std::nullopt;
        const std::optional<float> busVolts = evaluated ? LinearBusVoltageOf(rows) : std::nullopt;
        // A missing voltage counts as failed here, but filterFailed ignores this for a row that
        // was not evaluated.
        const bool busFailed = !busVolts || *busVolts > static_cast<float>(o.busVoltsLimit);
        // The evaluated test also guards the dereference of tempRise. A value equal to its limit
        // passes.
        const bool filterFailed = evaluated && ((o.busVoltageFilter && busFailed) ||
                                                (o.tempRiseFilter && *tempRise > static_cast<float>(o.tempRiseLimit)));
        const QVariant tc = rows.Get(QStringLiteral("sngRatioTc"));
        const QVariant tp = rows.Get(QStringLiteral("sngRatioTp"));
        const QVariant n = rows.Get(QStringLiteral("sngRatioN"));
        const std::optional<ResultClass> band = LinearClassOf(
            LinearRatioPasses(tc) && LinearRatioPasses(tp) && LinearRatioPasses(n), filterFailed, o);
        if (!band)
            continue;
        ResultRow row;
        row.resultClass = *band;
        row.systemId = dao::ToLong(rows.Get(QStringLiteral("SystemID")));
        row.name = row_read::Text(rows, "SystemName");
        // A voltage or margin that cannot be shown leaves its cell and its sort key empty.
        const std::optional<double> values[5] = {busVolts, tempRise, MarginOf(tc), MarginOf(tp), MarginOf(n)};
        const char *const pictures[5] = {"###0", "###0", "##0", "##0", "##0"};
        for (int i = 0; i < 5; ++i)
            row.cells << (values[i] ? format::Picture(*values[i], QLatin1String(pictures[i])) : QString());
        for (const std::optional<double> &value : values)
            row.cells << (value ? LinearSortKey(*value) : QString());
        row_read::FiguresBlanked(rows, row.cells, 2, 4); // the margins and their sort keys
        row_read::FiguresBlanked(rows, row.cells, 7, 9);
        result.push_back(std::move(row));
    }
    return result;
}

} // namespace search

#include "search/SearchLoop.h"

#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "search/SearchProgress.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace search {

namespace {

// Ends the progress window however the loop ends.
class ProgressShown {
public:
    explicit ProgressShown(SearchProgress &progress) : progress_(progress) { progress_.Begin(); }
    ~ProgressShown() { progress_.End(); }
    ProgressShown(const ProgressShown &) = delete;
    ProgressShown &operator=(const ProgressShown &) = delete;

private:
    SearchProgress &progress_;
};

RowReport ReportOf(dao::Recordset &row, const CalcOutcome &outcome)
{
    RowReport report;
    const dao::Value id = row.Get(QStringLiteral("SystemID"));
    report.systemId = dao::IsNull(id) ? -1 : dao::ToLong(id);
    report.systemName = outcome.detail;
    report.problem = outcome.problem;
    report.evaluated = outcome.written;
    report.error = outcome.error;
    return report;
}

// An error of the row's own figures, as opposed to the database failing: the program's arithmetic and unit
// errors, and the value conversions of a field (a number too large, text where a number belongs, a Null).
bool IsRowFailure(const errors::AppError &error)
{
    if (!dynamic_cast<const dao::DaoError *>(&error))
        return true;
    const std::int32_t number = error.Number();
    return number == dao::Err::Overflow || number == dao::Err::TypeMismatch || number == dao::Err::InvalidUseOfNull;
}

// The calculation of the current row; an error of the row's own figures becomes a failed row.
CalcOutcome CalculateRow(dao::Recordset &row, const RowCalculation &calculate)
{
    try {
        return calculate(row);
    } catch (const errors::AppError &error) {
        if (!IsRowFailure(error))
            throw;
        if (row.EditMode() != dao::EditMode::None)
            row.CancelUpdate();
        CalcOutcome failed;
        failed.problem = RowProblem::CalculationFailed;
        const dao::Value name = row.Get(QStringLiteral("SystemName"));
        failed.detail = dao::IsNull(name) ? QString() : name.toString();
        failed.error = error.Description();
        return failed;
    }
}

} // namespace

QString RowProblemText(const RowReport &report)
{
    switch (report.problem) {
    case RowProblem::None: return QString();
    case RowProblem::MotorMissing: return QStringLiteral("Motor not found for ") + report.systemName;
    case RowProblem::DriveMissing: return QStringLiteral("Drive not found for ") + report.systemName;
    case RowProblem::CylinderMissing: return QStringLiteral("Actuator not found for: ") + report.systemName;
    case RowProblem::CurveMissing: return QStringLiteral("Performance curve missing for ") + report.systemName;
    case RowProblem::CalculationFailed:
        return QStringLiteral("Could not be evaluated: ") + report.systemName + QStringLiteral(" (") + report.error +
               QLatin1Char(')');
    }
    return QString();
}

SearchRunReport RunOverRows(dao::Database &database, dao::Recordset &rows, ResultKind kind, SearchProgress &progress,
                            const RowCalculation &calculate)
{
    SearchRunReport report;
    Flags().OperationCancelled = false;
    report.total = rows.RecordCount();
    if (report.total == 0)
        return report;
    rows.MoveFirst();

    ProgressShown shown(progress);
    dao::Transaction transaction(database);
    QElapsedTimer slice;
    slice.start();
    QElapsedTimer gauge;
    gauge.start();
    int shownPercent = -1;
    progress.Advance(0);
    ResultWriter marks;
    while (!rows.Eof()) {
        const CalcOutcome outcome = CalculateRow(rows, calculate);
        if (!outcome.written) {
            marks.NotEvaluated(rows, kind);
            ++report.notEvaluated;
        }
        if (outcome.problem != RowProblem::None)
            report.problems.push_back(ReportOf(rows, outcome));
        ++report.done;
        if (slice.elapsed() >= kSearchEventSliceMs) {
            if (gauge.elapsed() >= kSearchProgressStepMs) {
                const int percent = static_cast<int>(static_cast<long long>(report.done) * 100 / report.total);
                if (percent != shownPercent) {
                    progress.Advance(percent);
                    shownPercent = percent;
                }
                gauge.restart();
            }
            QCoreApplication::processEvents();
            slice.restart();
        }
        if (Flags().OperationCancelled) {
            report.cancelled = true;
            Flags().OperationCancelled = false;
            break;
        }
        rows.MoveNext();
    }
    transaction.Commit();
    return report;
}

} // namespace search

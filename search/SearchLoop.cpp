#include "search/SearchLoop.h"

#include "common/state/AppState.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "search/SearchProgress.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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
    return report;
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
    }
    return QString();
}

SearchRunReport RunOverRows(dao::Database &database, dao::Recordset &rows, ResultKind kind,
                            SearchProgress &progress, const RowCalculation &calculate)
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
    int shownPercent = -1;
    while (!rows.Eof()) {
        const CalcOutcome outcome = calculate(rows);
        if (!outcome.written)
            MarkNotEvaluated(rows, kind);
        if (outcome.problem != RowProblem::None)
            report.problems.push_back(ReportOf(rows, outcome));
        ++report.done;
        const int percent = static_cast<int>(static_cast<long long>(report.done) * 100 / report.total);
        if (percent != shownPercent) {
            progress.Advance(percent);
            shownPercent = percent;
        }
        if (slice.elapsed() >= kSearchEventSliceMs) {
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

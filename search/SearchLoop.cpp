/*
 * Walks the candidate rows of a search, calculates each one and gathers a report, with the results
 * written inside a single transaction. RunOverRows works on the SearchRows interface, and its
 * recordset overload wraps a dao::Recordset in an adapter first. CalculateRow separates errors
 * that fail one row from those that end the run, using IsRowFailure. Cancel arrives through the
 * shared OperationCancelled flag, which window events can set while the loop lets them run. A
 * finished or cancelled run reaches the commit, whereas an escaping exception skips it.
 */
#include "search/SearchLoop.h"

#include "foundation/errors/AppError.h"
#include "foundation/state/AppState.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Transaction.h"
#include "common/texts/Isolated.h"
#include "common/texts/LanguageStrings.h"
#include "search/SearchProgress.h"
#include "search/VectorState.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace search {

namespace {

// Ends the progress window however the loop ends.
class ProgressShown {
public:
    explicit ProgressShown(SearchProgress &progress) : progress_(progress) { progress_.Begin(); }
    ~ProgressShown() { progress_.End(); }
    // A copy would call End a second time on the same window.
    ProgressShown(const ProgressShown &) = delete;
    ProgressShown &operator=(const ProgressShown &) = delete;

private:
    SearchProgress &progress_;
};

// The clock is looked at every few rows: a row takes a few microseconds, so the slice is still kept to
// well under a millisecond, and most rows do without a call of the clock.
constexpr int kRowsBetweenClockLooks = 8;

// Must run while the failed row is still current, because the id is read from it; a Null id is
// reported as -1. The name comes from the outcome's detail, not from the row.
RowReport ReportOf(SearchRows &rows, const CalcOutcome &outcome)
{
    RowReport report;
    const dao::Value id = rows.SystemId();
    report.systemId = dao::IsNull(id) ? -1 : dao::ToLong(id);
    report.systemName = outcome.detail;
    report.problem = outcome.problem;
    report.evaluated = outcome.written;
    report.error = outcome.error;
    return report;
}

// The calculation of the current row; an error of the row's own figures becomes a failed row.
CalcOutcome CalculateRow(SearchRows &rows)
{
    try {
        return rows.Calculate();
    } catch (const errors::AppError &error) {
        // Anything that is not the row's own fault goes on to the caller and ends the run.
        if (!IsRowFailure(error))
            throw;
        // The half-finished edit is dropped first, so that marking the row as not evaluated starts
        // without it.
        rows.CalculationFailed();
        CalcOutcome failed;
        failed.problem = RowProblem::CalculationFailed;
        const dao::Value name = rows.SystemName();
        failed.detail = dao::IsNull(name) ? QString() : name.toString();
        failed.error = error.Description();
        return failed;
    }
}

// The rows of a recordset, each calculated by a function of the row.
class RecordsetRows : public SearchRows {
public:
    // Both arguments are held by reference, so the recordset and the function must outlive this
    // object.
    RecordsetRows(dao::Recordset &rows, const RowCalculation &calculate) : rows_(rows), calculate_(calculate) {}
    int Count() override { return rows_.RecordCount(); }
    void MoveFirst() override { rows_.MoveFirst(); }
    bool AtEnd() override { return rows_.Eof(); }
    void MoveNext() override { rows_.MoveNext(); }
    CalcOutcome Calculate() override { return calculate_(rows_); }
    void CalculationFailed() override
    {
        // A calculation can fail before it has opened an edit, and then there is nothing to
        // cancel.
        if (rows_.EditMode() != dao::EditMode::None)
            rows_.CancelUpdate();
    }
    dao::Value SystemId() override { return rows_.Get(QStringLiteral("SystemID")); }
    dao::Value SystemName() override { return rows_.Get(QStringLiteral("SystemName")); }
    void MarkNotEvaluated(ResultWriter &marks, ResultKind kind) override { marks.NotEvaluated(rows_, kind); }

private:
    dao::Recordset &rows_;
    const RowCalculation &calculate_;
};

} // namespace

bool IsRowFailure(const errors::AppError &error)
{
    // The pointer form of the cast gives null for other error types instead of throwing. Every
    // AppError that is not a DaoError therefore counts as a row failure, and a DaoError does so
    // only with one of the three conversion numbers below.
    if (!dynamic_cast<const dao::DaoError *>(&error))
        return true;
    const std::int32_t number = error.Number();
    return number == dao::Err::Overflow || number == dao::Err::TypeMismatch || number == dao::Err::InvalidUseOfNull;
}

QString RowProblemText(const RowReport &report)
{
    switch (report.problem) {
    case RowProblem::None: return QString();
    case RowProblem::MotorMissing: return texts::LoadLanguageString(3562) + texts::Isolated(report.systemName);
    case RowProblem::DriveMissing: return texts::LoadLanguageString(3563) + texts::Isolated(report.systemName);
    case RowProblem::CylinderMissing: return texts::LoadLanguageString(3560) + texts::Isolated(report.systemName);
    case RowProblem::CalculationFailed:
        // Both values are filled in by one arg call, so a "%2" inside a system name is not taken
        // for a placeholder.
        return texts::LoadLanguageString(3574).arg(texts::Isolated(report.systemName), report.error);
    }
    return QString();
}

SearchRunReport RunOverRows(dao::Database &database, dao::Recordset &rows, ResultKind kind, SearchProgress &progress,
                            const RowCalculation &calculate)
{
    RecordsetRows each(rows, calculate);
    return RunOverRows(database, each, kind, progress);
}

SearchRunReport RunOverRows(dao::Database &database, SearchRows &rows, ResultKind kind, SearchProgress &progress)
{
    SearchRunReport report;
    // Cleared before anything else, so that a cancel left from earlier cannot stop this run after
    // its first row.
    Flags().OperationCancelled = false;
    report.total = rows.Count();
    // Leaves before the progress window opens or a transaction starts, and keeps the total out of
    // the percentage division while it is 0.
    if (report.total == 0)
        return report;
    rows.MoveFirst();

    ProgressShown shown(progress);
    // Declared after the window guard and therefore destroyed before it: when an error escapes,
    // the transaction ends first and the window closes afterwards.
    dao::Transaction transaction(database);
    QElapsedTimer slice;
    slice.start();
    QElapsedTimer gauge;
    gauge.start();
    // No real percentage equals -1, so the first one computed is sent to the gauge.
    int shownPercent = -1;
    progress.Advance(0);
    ResultWriter marks;
    while (!rows.AtEnd()) {
        ClearUpperVectorState(); // the last row's writes may have left them set (VectorState.h)
        const CalcOutcome outcome = CalculateRow(rows);
        // Being unwritten and having a problem are tested separately: the first marks and counts
        // the row, the second lists it.
        if (!outcome.written) {
            rows.MarkNotEvaluated(marks, kind);
            ++report.notEvaluated;
        }
        if (outcome.problem != RowProblem::None)
            report.problems.push_back(ReportOf(rows, outcome));
        ++report.done;
        // The row count is tested first, so the clock is read only on every eighth row. The gauge
        // check sits inside this slice and cannot move more often than events are processed.
        if (report.done % kRowsBetweenClockLooks == 0 && slice.elapsed() >= kSearchEventSliceMs) {
            if (gauge.elapsed() >= kSearchProgressStepMs) {
                // Widened before multiplying, since 30 million rows times 100 exceeds a 32-bit
                // int. The result rounds down: 50 of 180 rows shows 27.
                const int percent = static_cast<int>(static_cast<long long>(report.done) * 100 / report.total);
                if (percent != shownPercent) {
                    progress.Advance(percent);
                    shownPercent = percent;
                }
                gauge.restart();
            }
            // Window handlers run here while the transaction is still open, and a press of Cancel
            // can reach the flag tested below.
            QCoreApplication::processEvents();
            slice.restart();
        }
        // Tested after the row has been counted, so the row just calculated is part of done and
        // keeps its results.
        if (Flags().OperationCancelled) {
            report.cancelled = true;
            Flags().OperationCancelled = false;
            break;
        }
        rows.MoveNext();
    }
    // Reached both at the end of the rows and after the break on cancel.
    transaction.Commit();
    return report;
}

} // namespace search

#pragma once
// The loop every search runs over its candidate rows: the progress window with Cancel, one calculation per
// row, all results written in one transaction, pending window events let through on a time slice (about
// every 30 ms) while Cancel is looked at after every row, the gauge moved a few times a second. A row the
// calculation could not evaluate is marked as failing (ResultWriter::NotEvaluated), counted and listed in the report
// with the reason.
#include "search/ResultColumns.h"
#include "search/SearchNotices.h"
#include "search/SystemCalculations.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao
namespace errors {
class AppError;
}

namespace search {

class SearchProgress;

struct RowReport {
    std::int32_t systemId = -1;
    QString systemName;
    RowProblem problem = RowProblem::None;
    bool evaluated = false; // false: the row was marked as failing
    QString error;          // CalculationFailed: the error's description
};

struct SearchRunReport {
    int total = 0;
    int done = 0;
    int notEvaluated = 0; // rows marked as failing without results of their own
    bool cancelled = false;
    std::vector<RowReport> problems;
    std::optional<texts::Notice> notice; // the run did not start: what the window tells the user
};

// The reason of a problem in words, for the results windows.
QString RowProblemText(const RowReport &report);

// An error of a row's own figures, as opposed to the database failing: the program's arithmetic and unit
// errors, the reasons a row is not evaluated (RowSoundness.h) and the value conversions of a field (a number
// too large, text where a number belongs, a Null). Such an error fails its row only.
bool IsRowFailure(const errors::AppError &error);

using RowCalculation = std::function<CalcOutcome(dao::Recordset &row)>;

// The rows a run goes through, in their order, and the calculation of each: a recordset's rows, or the
// candidates a rotary search read once (RotaryCandidates.h).
class SearchRows {
public:
    virtual ~SearchRows() = default;
    virtual int Count() = 0;
    virtual void MoveFirst() = 0;
    virtual bool AtEnd() = 0;
    virtual void MoveNext() = 0;
    // The calculation of the current row, which writes its results.
    virtual CalcOutcome Calculate() = 0;
    // After the calculation raised: an edit it left in progress is cancelled.
    virtual void CalculationFailed() = 0;
    virtual dao::Value SystemId() = 0;
    virtual dao::Value SystemName() = 0;
    // ResultWriter::NotEvaluated on the current row.
    virtual void MarkNotEvaluated(ResultWriter &marks, ResultKind kind) = 0;
};

// Interval at which pending events are processed during a search.
constexpr int kSearchEventSliceMs = 30;
// Least interval between two moves of the progress gauge.
constexpr int kSearchProgressStepMs = 250;

// Runs the calculation on every row of `rows` (a dynaset on `database`), from the first. Flags().
// OperationCancelled is cleared first and after a cancel. The results are committed at the end, also after
// a cancel (the rows done keep their results). A calculation that raises an error of the row's own figures
// (a unit without conversion, an arithmetic fault, a value that does not fit) fails that row only
// (RowProblem::CalculationFailed). Any other error — the database failing — rolls every row of the run
// back, closes the progress window and reaches the caller.
SearchRunReport RunOverRows(dao::Database &database, dao::Recordset &rows, ResultKind kind, SearchProgress &progress,
                            const RowCalculation &calculate);
// The same over any rows of `database`.
SearchRunReport RunOverRows(dao::Database &database, SearchRows &rows, ResultKind kind, SearchProgress &progress);

} // namespace search

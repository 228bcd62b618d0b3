#pragma once
// Writing a candidate's results into its own row of Systems or StepSystems.
#include "platform/dao/PreparedStatement.h"
#include "platform/dao/Value.h"
#include "search/LinearEvaluation.h"
#include "search/ServoEvaluation.h"
#include "search/StepEvaluation.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace search {

// Which columns a calculation writes.
enum class ServoColumns { Servo, Gearmotor };

// The product kind of a result row, for a row the search could not evaluate.
enum class ResultKind { Servo, Step, LinearMotor, Actuator };

// Writes results into the system row a recordset stands on (Systems, or StepSystems for step results),
// through one prepared "UPDATE ... WHERE rowid = ?" per set of columns, not through the recordset's edit
// buffer: a search writes 13-34 columns into each of thousands of rows, and the recordset's per-row value
// list, lookups by name and change bookkeeping cost more than SQLite's update itself. Values are stored as
// the recordset would store them (a single as a 32-bit float, too large a figure an overflow, yes as -1);
// the recordset, and every other one on the table, sees the new values as after any other write. The
// recordset stays on its row. Keep one writer for the rows of a run.
//
// A search that read its candidates itself names the row by its rowid instead (RowAt): the values are the
// same, and a read-only database raises as a recordset on it would.
class ResultWriter {
public:
    ResultWriter();
    ~ResultWriter();
    ResultWriter(const ResultWriter &) = delete;
    ResultWriter &operator=(const ResultWriter &) = delete;

    // A row of a table of `database`, by its rowid.
    struct RowAt {
        dao::Database &database;
        qint64 rowid;
    };

    void Servo(dao::Recordset &row, const ServoResults &results, ServoColumns columns);
    void Servo(const RowAt &row, const ServoResults &results, ServoColumns columns);
    void Step(dao::Recordset &row, const StepResults &results);
    void Linear(dao::Recordset &row, const ForceFigures &results);
    void Actuator(dao::Recordset &row, const ActuatorResults &results);

    // A row the search could not evaluate (its motor, drive or cylinder is missing, or its figures could not
    // be computed) must keep nothing of an earlier search, which may have been for another mechanism: its
    // pass flags become no (the foldback flag too) and every figure the kind's writer stores becomes Null,
    // which the lists, details, curves and summaries show as no figure. The other columns are left alone.
    void NotEvaluated(dao::Recordset &row, ResultKind kind);
    void NotEvaluated(const RowAt &row, ResultKind kind);

private:
    struct Statement;
    void Begin(dao::Recordset &row, const char *table);
    void Begin(const RowAt &row, const char *table);
    void SetServo(const ServoResults &results, ServoColumns columns);
    void SetNotEvaluated(ResultKind kind);
    void Set(const char *column, float value);
    void Set(const char *column, bool value);
    void SetNull(const char *column);
    void Write();
    void SetRegeneration(const RegenerationFigures &g);
    void SetForceFigures(const ForceFigures &f);
    void SetLinearRegeneration(const RegenerationFigures &g);

    dao::Recordset *row_ = nullptr;     // the recordset whose current row is written, or
    dao::Database *database_ = nullptr; // the database and
    qint64 rowid_ = -1;                 // the rowid of the row written
    const char *table_ = nullptr;
    std::vector<const char *> columns_;   // the row's columns, in the order written
    std::vector<dao::BoundValue> values_; // their values, then the rowid, bound as they stand
    std::vector<std::unique_ptr<Statement>> statements_;
};

} // namespace search

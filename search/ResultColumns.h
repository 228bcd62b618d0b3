#pragma once
// Writing a candidate's results into its own row of Systems or StepSystems.
#include "search/LinearEvaluation.h"
#include "search/ServoEvaluation.h"
#include "search/StepEvaluation.h"
#include "platform/dao/Value.h"

#include <QString>
#include <unordered_map>

namespace dao { class Recordset; }

// Which columns a calculation writes.
enum class ServoColumns { Servo, Gearmotor };

// The product kind of a result row, for a row the search could not evaluate.
enum class ResultKind { Servo, Step, LinearMotor, Actuator };

// Writes results into the current row of a recordset: Edit, the columns, Update; the recordset stays on the
// row. A search writes 13-34 columns into each of thousands of rows, so a writer looks each column's position
// up by name once and writes by position after that: keep one writer for the rows of a run. The positions
// are those of the recordset written last; another recordset is looked up afresh.
class ResultWriter {
public:
    void Servo(dao::Recordset &row, const ServoResults &results, ServoColumns columns);
    void Step(dao::Recordset &row, const StepResults &results);
    void Linear(dao::Recordset &row, const ForceFigures &results);
    void Actuator(dao::Recordset &row, const ActuatorResults &results);

    // A row the search could not evaluate (its motor, drive or cylinder is missing, or its figures could not
    // be computed) must not keep the verdict of an earlier search: its pass flags become no (the foldback
    // flag too), and the ratios the linear-motor and cylinder lists judge by become 0. The other columns are
    // left alone.
    void NotEvaluated(dao::Recordset &row, ResultKind kind);

private:
    void Begin(dao::Recordset &row);
    void Set(const char *column, const dao::Value &value);
    void SetRegeneration(const RegenerationFigures &g);
    void SetForceFigures(const ForceFigures &f);
    void SetLinearRegeneration(const RegenerationFigures &g);

    dao::Recordset *row_ = nullptr;
    QString rowsName_;                                // the statement or table of the recordset looked up
    std::unordered_map<const char *, int> position_;   // by the column name's text in this file
};

// Every column ResultWriter::Servo and NotEvaluated may write to a rotary system's row, comma-separated for a
// SELECT list.
QString ServoResultColumnList();

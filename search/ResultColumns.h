#pragma once
// Writing a candidate's results into its own row of Systems or StepSystems (Edit, the columns, Update;
// the recordset stays on the row).
#include "search/LinearEvaluation.h"
#include "search/ServoEvaluation.h"
#include "search/StepEvaluation.h"

namespace dao { class Recordset; }

// Which columns a calculation writes.
enum class ServoColumns { Servo, Gearmotor };

void WriteServoResults(dao::Recordset &row, const ServoResults &results, ServoColumns columns);
// Every column WriteServoResults and MarkNotEvaluated may write to a rotary system's row, comma-separated
// for a SELECT list.
QString ServoResultColumnList();
void WriteStepResults(dao::Recordset &row, const StepResults &results);
void WriteLinearResults(dao::Recordset &row, const ForceFigures &results);
void WriteActuatorResults(dao::Recordset &row, const ActuatorResults &results);

// The product kind of a result row, for a row the search could not evaluate.
enum class ResultKind { Servo, Step, LinearMotor, Actuator };

// A row the search could not evaluate (its motor, drive or cylinder is missing, or its figures could not be
// computed) must not keep the verdict of an earlier search: its pass flags become no (the foldback flag too),
// and the ratios the linear-motor and cylinder lists judge by become 0. The other columns are left alone.
void MarkNotEvaluated(dao::Recordset &row, ResultKind kind);

#pragma once
// The unit of a speed or a torque (force) a curve row holds. A row without one cannot be placed in any unit:
// the curve is then neither drawn nor used, and the user is told which system's curve it is, in a plain
// message (ErrorNumbers::CurvePointWithoutUnit is told plainly wherever it is reported: no fault of the program).
#include "platform/dao/Value.h"

#include <QString>

#include <cstdint>

namespace catalog {

// The unit as stored; raises CurvePointWithoutUnit, naming the system, when the row has none (Null or blank).
// `curveTable` names the table of the row: the step curves belong to the step systems, every other to the
// systems.
QString CurveRowUnit(const dao::Value &unit, std::int32_t systemId, const QString &curveTable);

// Raises CurvePointWithoutUnit for a row of that system's curve in `curveTable`.
[[noreturn]] void RaiseCurvePointWithoutUnit(std::int32_t systemId, const QString &curveTable);

} // namespace catalog

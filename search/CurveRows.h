#pragma once
// Reading a system's curve rows (ContinuousCurves, PeakCurves, StepCurves, AltTempCurves), each row
// converted from its own units into the units asked for.
#include "search/SpeedCurve.h"

#include <QString>

#include <cstdint>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace search {

// What a row without a speed or a value gives: a point at 0 (the charts and look-ups), or the row's error
// (RowSoundness), as a calculation that evaluates a system against its curve needs.
enum class PointWithoutValue { ReadAsZero, Refused };

// The rows of one system, in the order of the recordset's current index, which must be "SystemID"; the
// recordset is left after the system's last row. A system without rows gives an empty curve.
SpeedCurve ReadSystemCurve(dao::Recordset &curveTable, std::int32_t systemId, const QString &speedUnits,
                           const QString &valueUnits, PointWithoutValue withoutValue = PointWithoutValue::ReadAsZero);

// The same on the step curves: tblStepCurves is switched to its "SystemID" index and left on it.
SpeedCurve ReadStepCurve(dao::Recordset &stepCurves, std::int32_t systemId, const QString &speedUnits,
                         const QString &torqueUnits, PointWithoutValue withoutValue = PointWithoutValue::ReadAsZero);

// The system's alternate-temperature rows of one temperature, by ascending speed (and descending torque
// among equal speeds), read with bound parameters.
SpeedCurve ReadAltTempCurve(dao::Database &catalog, std::int32_t systemId, std::int32_t altTemp,
                            const QString &speedUnits, const QString &torqueUnits);

} // namespace search

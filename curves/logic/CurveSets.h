#pragma once
// Helpers on PerfCurve collections that the actuator window, the curve builder and the export share.
#include "catalog/PerfCurve.h"

#include <QString>

namespace curves {

// Appends a point with these values and units.
void AddPoint(catalog::PerfCurve &curve, float speed, const QString &speedUnits, float force,
              const QString &forceUnits);

// Appends copies of the curve's last point until it holds `count` points; a curve that already has as
// many is left alone. An empty curve has no point to copy: raises 9 when points are wanted.
void PadCurve(catalog::PerfCurve &curve, int count);

// A fresh curve of that system filled from the rows of a curve table (SystemCurveRows.h), in the order of
// the table's "SystemID" index; raises when a row cannot be read (a Null value or unit among them). The
// recordset only names the table: it is not moved.
catalog::PerfCurve LoadedCurve(dao::Recordset &curveTable, std::int32_t systemId, std::int32_t setNumber);

} // namespace curves

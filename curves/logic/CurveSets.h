#pragma once
// Helpers on PerfCurve collections that the actuator window, the curve builder and the export share.
#include "foundation/errors/AppError.h"
#include "catalog/PerfCurve.h"

#include <QString>

namespace curves {

// Appends a point with these values and units.
void AddPoint(catalog::PerfCurve &curve, float speed, const QString &speedUnits, float force,
              const QString &forceUnits);

// Appends copies of the curve's last point until it holds `count` points; a curve that already has as
// many is left alone. An empty curve has no point to copy: raises 9 when points are wanted.
void PadCurve(catalog::PerfCurve &curve, int count);

// What a curve row without a speed or a torque gives: a point at 0, as every chart draws it, or a refusal
// (CurvePointWithoutValue) where curves computed from it are stored.
enum class PointWithoutValue { ReadAsZero, Refused };

// The refusal, naming the system whose curve has such a row.
class CurvePointWithoutValue : public errors::AppError {
public:
    explicit CurvePointWithoutValue(std::int32_t systemId);
    std::int32_t SystemId() const { return systemId_; }

private:
    std::int32_t systemId_;
};

// A fresh curve of that system filled from the rows of a curve table (SystemCurveRows.h), in the order of
// the table's "SystemID" index. A row without a unit raises CurvePointWithoutUnit (catalog/CurveRowUnit.h). The
// recordset only names the table: it is not moved.
catalog::PerfCurve LoadedCurve(dao::Recordset &curveTable, std::int32_t systemId, std::int32_t setNumber,
                               PointWithoutValue withoutValue = PointWithoutValue::ReadAsZero);

} // namespace curves

#include "curves/logic/CurveSets.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Value.h"
#include "curves/logic/SystemCurveRows.h"

#include <memory>

namespace curves {

void AddPoint(catalog::PerfCurve &curve, float speed, const QString &speedUnits, float force, const QString &forceUnits)
{
    auto point = std::make_shared<catalog::SpeedTorquePoint>();
    point->setSngSpeed(speed);
    point->setSngSpeedUnits(speedUnits);
    point->setSngTorque(force);
    point->setSngTorqueUnits(forceUnits);
    point->setSystemID(curve.SystemID());
    curve.Add(point);
}

void PadCurve(catalog::PerfCurve &curve, int count)
{
    if (curve.Count() >= count)
        return;
    if (curve.Count() == 0)
        throw errors::AppError(9, QStringLiteral("Subscript out of range: the curve has no point to repeat"));
    const auto last = curve.Item(curve.Count());
    while (curve.Count() < count)
        AddPoint(curve, last->sngSpeed(), last->sngSpeedUnits(), last->sngTorque(), last->sngTorqueUnits());
}

catalog::PerfCurve LoadedCurve(dao::Recordset &curveTable, std::int32_t systemId, std::int32_t setNumber)
{
    catalog::PerfCurve curve;
    curve.setSystemID(systemId);
    curve.setSetNumber(setNumber);
    SystemCurveRows rows(curveTable, systemId);
    while (rows.Next())
        AddPoint(curve, dao::ToSingle(rows.Speed()), dao::ToText(rows.SpeedUnits()), dao::ToSingle(rows.Torque()),
                 dao::ToText(rows.TorqueUnits()));
    return curve;
}

} // namespace curves

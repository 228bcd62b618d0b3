/*
 * Builds curves in memory, from single points or from the rows of a curve table. The system number
 * has to be set on a curve before points are added, because AddPoint copies it into each new
 * point; LoadedCurve keeps to that order. The caller of LoadedCurve decides whether a Null speed
 * or torque stops the load or counts as 0.
 */
#include "curves/logic/CurveSets.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"
#include "catalog/CurveRowUnit.h"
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
    // A curve that is already long enough is left alone, not shortened.
    if (curve.Count() >= count)
        return;
    if (curve.Count() == 0)
        throw errors::AppError(9, QStringLiteral("Subscript out of range: the curve has no point to repeat"));
    // Items count from 1, so Count() is the index of the last point. Padding 3 points to 5 adds
    // the third one twice.
    const auto last = curve.Item(curve.Count());
    while (curve.Count() < count)
        AddPoint(curve, last->sngSpeed(), last->sngSpeedUnits(), last->sngTorque(), last->sngTorqueUnits());
}

CurvePointWithoutValue::CurvePointWithoutValue(std::int32_t systemId)
    : AppError(dao::Err::InvalidUseOfNull,
               QStringLiteral("The curve of system %1 has a point without a speed or a torque.").arg(systemId)),
      systemId_(systemId)
{}

catalog::PerfCurve LoadedCurve(dao::Recordset &curveTable, std::int32_t systemId, std::int32_t setNumber,
                               PointWithoutValue withoutValue)
{
    catalog::PerfCurve curve;
    curve.setSystemID(systemId);
    curve.setSetNumber(setNumber);
    SystemCurveRows rows(curveTable, systemId);
    const auto number = [&](const dao::Value &value) {
        if (!dao::IsNull(value))
            return dao::ToSingle(value);
        if (withoutValue == PointWithoutValue::Refused)
            throw CurvePointWithoutValue(systemId);
        return 0.0f;
    };
    const QString table = curveTable.Name();
    const auto unit = [&](const dao::Value &value) { return catalog::CurveRowUnit(value, systemId, table); };
    while (rows.Next()) {
        // Values are read before units, so under Refused a row lacking both raises
        // CurvePointWithoutValue.
        const float speed = number(rows.Speed());
        const float torque = number(rows.Torque());
        AddPoint(curve, speed, unit(rows.SpeedUnits()), torque, unit(rows.TorqueUnits()));
    }
    return curve;
}

} // namespace curves

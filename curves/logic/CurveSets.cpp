#include "curves/logic/CurveSets.h"

#include "catalog/CurveTable.h"
#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

#include <memory>

namespace curves {

void AddPoint(PerfCurve &curve, float speed, const QString &speedUnits, float force, const QString &forceUnits)
{
    auto point = std::make_shared<CurvePoint>();
    point->setSngSpeed(speed);
    point->setSngSpeedUnits(speedUnits);
    point->setSngTorque(force);
    point->setSngTorqueUnits(forceUnits);
    point->setSystemID(curve.SystemID());
    curve.Add(point);
}

void PadCurve(PerfCurve &curve, int count)
{
    if (curve.Count() >= count)
        return;
    if (curve.Count() == 0)
        throw AppError(9, QStringLiteral("Subscript out of range: the curve has no point to repeat"));
    const auto last = curve.Item(curve.Count());
    while (curve.Count() < count)
        AddPoint(curve, last->sngSpeed(), last->sngSpeedUnits(), last->sngTorque(), last->sngTorqueUnits());
}

PerfCurve LoadedCurve(dao::Recordset &curveTable, std::int32_t systemId, std::int32_t setNumber)
{
    PerfCurve curve;
    curve.setSystemID(systemId);
    curve.setSetNumber(setNumber);
    curveTable.Seek(QStringLiteral("="), {systemId});
    if (curveTable.NoMatch())
        return curve;
    while (catalog::RowOfSystem(curveTable, systemId)) {
        AddPoint(curve, dao::ToSingle(curveTable.Get(QStringLiteral("sngSpeed"))),
                 dao::ToText(curveTable.Get(QStringLiteral("sngSpeedUnits"))),
                 dao::ToSingle(curveTable.Get(QStringLiteral("sngTorque"))),
                 dao::ToText(curveTable.Get(QStringLiteral("sngTorqueUnits"))));
        curveTable.MoveNext();
    }
    return curve;
}

} // namespace curves

#include "catalog/CurvePoint.h"

#include <utility>

bool CurvePoint::CopyTo(CurvePoint &tmpCurve) const
{
    tmpCurve = *this;
    return true;
}

bool CurvePoint::Swap(CurvePoint &tmpCurve)
{
    std::swap(*this, tmpCurve);
    return true;
}

bool CurvePoint::PointIsSame(const CurvePoint &tmpPoint) const
{
    return speed_ == tmpPoint.speed_ && torque_ == tmpPoint.torque_ && systemId_ == tmpPoint.systemId_
        && speedUnits_ == tmpPoint.speedUnits_ && torqueUnits_ == tmpPoint.torqueUnits_;
}

#include "catalog/PerformanceCurvePoints.h"

void PerformanceCurvePoints::setCurveType(std::int32_t value)
{
    curveType_ = value;
}

const PerformanceCurvePoints::PointPtr &PerformanceCurvePoints::Add(PointPtr &objNewMember, const QString &key)
{
    return points_.Add(std::move(objNewMember), key);
}

#include "catalog/PerformanceCurve.h"

PerformanceCurvePoints &PerformanceCurve::Points()
{
    if (!points_)
        points_ = std::make_unique<PerformanceCurvePoints>();
    return *points_;
}

void PerformanceCurve::setSystemID(std::int32_t value)
{
    systemId_ = value;
    for (const auto &point : Points())
        point->setSystemID(value);
}

#include "catalog/PerformanceCurvePoint.h"

#include "catalog/CatalogServices.h"

float PerformanceCurvePoint::F() const
{
    return CatalogServices::ValueConvert(torque_, torqueUnits_, QStringLiteral("N         "));
}

float PerformanceCurvePoint::N() const
{
    return CatalogServices::ValueConvert(speed_, speedUnits_, QStringLiteral("m/s       "));
}

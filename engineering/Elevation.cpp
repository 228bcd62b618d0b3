#include "engineering/Elevation.h"

#include <cmath>

namespace engineering {
namespace {

// The number of quarter turns, 0 to 3, when the angle is a whole number of them.
bool QuarterTurns(double degrees, int *quarters)
{
    const double turns = degrees / 90.0;
    if (!std::isfinite(turns) || turns != std::trunc(turns))
        return false;
    *quarters = static_cast<int>(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
    return true;
}

} // namespace

double ElevationCos(double degrees, double radians)
{
    static const double cosines[] = {1.0, 0.0, -1.0, 0.0};
    int quarters = 0;
    return QuarterTurns(degrees, &quarters) ? cosines[quarters] : std::cos(radians);
}

double ElevationSin(double degrees, double radians)
{
    static const double sines[] = {0.0, 1.0, 0.0, -1.0};
    int quarters = 0;
    return QuarterTurns(degrees, &quarters) ? sines[quarters] : std::sin(radians);
}

} // namespace engineering

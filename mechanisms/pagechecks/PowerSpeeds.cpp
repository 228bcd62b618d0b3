/*
 * Derives the third of minimum speed, maximum speed and range from the two that are marked. The
 * pairs are tried in a fixed order, and fewer than two marks give a result of kind None.
 */
#include "mechanisms/pagechecks/PowerSpeeds.h"

namespace mechanisms {

int MarkedInputsCount(const SpeedMarks &marks) { return int(marks.minimum) + int(marks.maximum) + int(marks.range); }

SpeedResult SpeedsCalculate(const SpeedMarks &marks, double minimumRpm, double maximumRpm, double range)
{
    // A minimum of 500 and a maximum of 2000 give a range of 4. This pair is tested first, so it
    // would also win if all three were marked.
    if (marks.minimum && marks.maximum)
        return {DerivedSpeed::Range, minimumRpm == 0 ? 0.0 : maximumRpm / minimumRpm};
    if (marks.minimum && marks.range)
        return {DerivedSpeed::Maximum, range * minimumRpm};
    if (marks.maximum && marks.range)
        return {DerivedSpeed::Minimum, range == 0 ? 0.0 : maximumRpm / range};
    return {};
}

} // namespace mechanisms

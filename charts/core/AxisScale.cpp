/*
 * Picks a round step for a chart axis and the whole numbers of steps below and above zero that
 * cover the data. ScaleFor takes a step from AxisStep and lets TryExtent count with it; if the
 * counts do not fit 16 bits, it tries a coarser step through ExtentFor, which raises Overflow when
 * that fails too.
 */
#include "charts/core/AxisScale.h"

#include "charts/core/ChartError.h"

#include <cmath>
#include <limits>
#include <optional>

namespace charts {

// Tries 5, 4 and 3 divisions and takes the factor closest to one of the normalised steps. A range
// of 100 gives 20, 25 and 33.3, normalised to 2, 2.5 and 3.33 with magnitude 10. A zero range gets
// magnitude 1, which avoids the logarithm of zero.
float AxisStep(float range)
{
    constexpr std::array<int, 3> divisions{5, 4, 3};
    std::array<double, 3> magnitude{};
    std::array<float, 3> normalised{};
    for (std::size_t j = 0; j < divisions.size(); ++j) {
        const float raw = range / float(divisions[j]);
        // The quotient of logarithms may fall just below a whole number for an exact power of ten;
        // the normalised step then reaches 10, which the factor 10 matches.
        magnitude[j] = raw == 0 ? 1.0 : std::pow(10.0, std::floor(std::log(double(raw)) / std::log(10.0)));
        normalised[j] = float(raw / magnitude[j]);
    }
    std::size_t bestFactor = 0;
    std::size_t bestDivision = 0;
    float bestDistance = std::abs(kStepFactors[0] - normalised[0]);
    for (std::size_t a = 0; a < kStepFactors.size(); ++a) {
        for (std::size_t j = 0; j < divisions.size(); ++j) {
            const float distance = std::abs(kStepFactors[a] - normalised[j]);
            // Strictly less, so on a tie the earlier factor wins, and within a factor the larger
            // number of divisions.
            if (distance < bestDistance) {
                bestDistance = distance;
                bestFactor = a;
                bestDivision = j;
            }
        }
    }
    return float(kStepFactors[bestFactor] * magnitude[bestDivision]);
}

namespace {

float Multiple(std::int64_t k, float step) { return float(double(k) * double(step)); }

constexpr std::int64_t kCountMin = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t kCountMax = std::numeric_limits<std::int16_t>::max();

std::optional<AxisScale> TryExtent(float step, float lo, float hi)
{
    // Written as !(step > 0) so that a NaN step is refused as well.
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(lo) || !std::isfinite(hi))
        return std::nullopt;
    // Start near the answer, then settle it with the same single-precision products the
    // comparison uses.
    const double highGuess = hi > 0 ? std::ceil(double(hi) / step) : 0.0;
    const double lowGuess = lo < 0 ? std::floor(double(lo) / step) : 0.0;
    // Checked while still a double, because converting a value too large for int64 is undefined;
    // the 2 leaves room for the settling loops.
    if (highGuess > kCountMax + 2 || lowGuess < kCountMin - 2)
        return std::nullopt;

    // With hi 7 and step 2 the guess is 4 and the start 2; the second loop climbs past 4 and 6 to
    // 8, giving 4. Starting at zero or above keeps zero on the axis.
    std::int64_t kHigh = std::max<std::int64_t>(0, std::int64_t(highGuess) - 2);
    while (kHigh > 0 && Multiple(kHigh - 1, step) >= hi)
        --kHigh;
    while (Multiple(kHigh, step) < hi)
        ++kHigh;
    std::int64_t kLow = std::min<std::int64_t>(0, std::int64_t(lowGuess) + 2);
    while (kLow < 0 && Multiple(kLow + 1, step) <= lo)
        ++kLow;
    while (Multiple(kLow, step) > lo)
        --kLow;

    // The whole span must fit 16 bits too, not just each end.
    if (kHigh > kCountMax || kLow < kCountMin || kHigh - kLow > kCountMax)
        return std::nullopt;
    return AxisScale{step, std::int16_t(kLow), std::int16_t(kHigh)};
}

} // namespace

AxisScale ExtentFor(float step, float lo, float hi)
{
    if (auto scale = TryExtent(step, lo, hi))
        return *scale;
    Raise(ErrorNumber::Overflow);
}

AxisScale ScaleFor(float lo, float hi)
{
    const float spread = std::abs(hi - lo);
    if (!std::isfinite(spread))
        Raise(ErrorNumber::Overflow);
    // Values far from zero can fail here: 1000000 to 1000001 has a spread of 1, and a step that
    // fine needs far more than 32767 steps from zero. The extent including zero then gives a
    // coarser step.
    if (auto scale = TryExtent(AxisStep(spread), lo, hi))
        return *scale;
    const float extent = std::max(hi, 0.0f) - std::min(lo, 0.0f);
    return ExtentFor(AxisStep(extent), lo, hi);
}

} // namespace charts

#pragma once
// Axis scaling: the tick step chosen from the spread of the values, and the whole multiples of
// that step that enclose the values and zero. All in single precision, as the charts store values.
#include <array>
#include <cstdint>

namespace charts {

// The multipliers a tick step is made of, times a power of ten.
constexpr std::array<float, 5> kStepFactors{1.0f, 2.0f, 2.5f, 5.0f, 10.0f};

// The tick step for values spread over range (>= 0): the factor times power of ten closest to
// range / 5, range / 4 or range / 3. A range of 0 gives 1.
float AxisStep(float range);

// An axis from kLow * step to kHigh * step; kLow <= 0 <= kHigh, counts of 16 bits.
struct AxisScale {
    float step = 1.0f;
    std::int16_t kLow = 0;
    std::int16_t kHigh = 0;

    float Min() const { return float(kLow) * step; }
    float Max() const { return float(kHigh) * step; }
    float Span() const { return Max() - Min(); }
    std::int32_t Steps() const { return std::int32_t(kHigh) - kLow; }
};

// The multiples of step that enclose lo..hi and 0. Raises 6 (overflow) when a count does not fit
// in 16 bits.
AxisScale ExtentFor(float step, float lo, float hi);

// The scale of an axis that shows lo..hi: the step from the spread hi - lo, extended to whole
// multiples. When those counts would not fit in 16 bits (values far from 0 compared with their
// spread, such as a constant 50000), the step is taken from the extent including 0 instead.
AxisScale ScaleFor(float lo, float hi);

} // namespace charts

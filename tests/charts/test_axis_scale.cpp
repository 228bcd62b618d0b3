/*
 * Pins down how an axis is divided: AxisStep picks a step for a range, and ScaleFor turns a low
 * and a high value into that step plus the whole multiples kLow and kHigh that enclose the values
 * and zero. The tables cover ordinary ranges, constants and values far from zero, and the last
 * test covers extents that cannot be counted.
 */
#include "charts/core/AxisScale.h"
#include "charts/core/ChartError.h"

#include <gtest/gtest.h>

#include <limits>

using namespace charts;

// For example, 1234 / 250 is about 4.9 steps and 3000 / 1000 is 3. A range of 0 has no such
// quotient and gets step 1.
TEST(AxisStep, IsAFactorTimesAPowerOfTenClosestToAThirdToAFifthOfTheRange)
{
    const struct {
        float range;
        float step;
    } cases[] = {
        {0, 1},   {0.3f, 0.1f}, {1, 0.2f},   {7, 2.5f},   {10, 2},      {12, 2.5f},
        {45, 10}, {100, 20},    {1234, 250}, {2500, 500}, {3000, 1000}, {6000, 2000},
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(AxisStep(c.range), c.step) << "range " << c.range;
}

// In the first row the step 2 comes from the spread of 10, not from the distance to zero, so kHigh
// is 1010 / 2 = 505.
TEST(ScaleFor, EnclosesTheValuesAndZeroInWholeSteps)
{
    const struct {
        float lo, hi, step;
        int kLow, kHigh;
    } cases[] = {
        {1000, 1010, 2, 0, 505},                      // positive data start at 0
        {-10, 30, 10, -1, 3},                         // the torque example
        {3000, 3000, 1, 0, 3000},                     // a constant: step 1 up to the value
        {0, 0, 1, 0, 0},                              // no data: the single multiple 0
        {-1, 3, 1, -1, 3},        {-5, -2, 1, -5, 0}, // negative data end at 0
    };
    for (const auto &c : cases) {
        const AxisScale scale = ScaleFor(c.lo, c.hi);
        EXPECT_FLOAT_EQ(scale.step, c.step) << c.lo << ".." << c.hi;
        EXPECT_EQ(scale.kLow, c.kLow) << c.lo << ".." << c.hi;
        EXPECT_EQ(scale.kHigh, c.kHigh) << c.lo << ".." << c.hi;
    }
}

// With step 1, as the constant 3000 gets above, 32768 would need one multiple more than a signed
// 16-bit count holds. The step must grow so that at most ten steps reach zero.
TEST(ScaleFor, ValuesFarFromZeroTakeTheStepFromTheExtentInsteadOfOverflowing)
{
    const struct {
        float lo, hi;
    } cases[] = {{50000, 50000}, {-70000, -70000}, {1e9f, 1e9f + 64}, {32768, 32768}};
    for (const auto &c : cases) {
        const AxisScale scale = ScaleFor(c.lo, c.hi);
        EXPECT_LE(scale.Min(), std::min(c.lo, 0.0f));
        EXPECT_GE(scale.Max(), std::max(c.hi, 0.0f));
        EXPECT_LE(scale.Steps(), 10) << c.lo << ".." << c.hi;
    }
}

TEST(ScaleFor, StepsThatCannotBeCountedRaiseOverflow)
{
    const float huge = std::numeric_limits<float>::max();
    try {
        ScaleFor(-huge, huge); // the spread itself is beyond single precision
        FAIL() << "expected overflow";
    } catch (const ChartError &e) {
        EXPECT_EQ(e.number, ErrorNumber::Overflow);
    }
    // 40000 multiples of 1 are beyond 32767, the largest signed 16-bit number.
    EXPECT_THROW(ExtentFor(1, 0, 40000), ChartError);
}

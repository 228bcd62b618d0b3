// Electric-cylinder stroke, catalog length and screw limits.
#include "foundation/errors/AppError.h"
#include "engineering/ScrewLimits.h"

#include <gtest/gtest.h>

using namespace engineering;

namespace {

// The series tests pass limitSwitches as true, so with Series' 20 mm adder a 300 mm stroke asks
// for 320 mm.
StrokeRequest Stroke(float mm, bool limitSwitches, bool trunnion)
{
    StrokeRequest r;
    r.strokeMm = mm;
    r.limitSwitches = limitSwitches;
    r.trunnion = trunnion;
    return r;
}

ActuatorScrew Series(float min, float step, float max)
{
    ActuatorScrew s;
    s.minLengthMm = min;
    s.lengthStepMm = step;
    s.maxLengthMm = max;
    s.limitSwitchAdderMm = 20.0f;
    return s;
}

// Adders go on before the pivot factor multiplies: (300 + 20) x 1.5 = 480, and with the DB adder
// (300 + 20 + 25) x 1.5 = 517.5. Adding 25 after the factor would give 505.
TEST(StrokeLength, AddersAndPivotFactor)
{
    ActuatorScrew screw;
    screw.limitSwitchAdderMm = 20.0f;
    screw.pivotEndFactor = 1.5f;
    screw.strokeDBAdderMm = 25.0f;
    EXPECT_FLOAT_EQ(StrokeLength(Stroke(300, true, false), screw), 320.0f);
    EXPECT_FLOAT_EQ(StrokeLength(Stroke(300, true, true), screw), 480.0f);
    EXPECT_FLOAT_EQ(StrokeLength(Stroke(300, false, false), screw), 300.0f);
    EXPECT_FLOAT_EQ(StrokeLengthDB(Stroke(300, true, true), screw), 517.5f);
}

TEST(ActuatorLength, FirstLengthOfTheSeriesThatCovers)
{
    // The first target, 320, is met at 350. Past the 300 mm stroke limit the DB adder raises the
    // target and the search goes on from there: 345 is already covered, 360 needs 400.
    ActuatorScrew limited = Series(100, 50, 1000);
    limited.strokeLimitMm = 300.0f;
    ActuatorScrew adder25 = limited;
    adder25.strokeDBAdderMm = 25.0f;
    ActuatorScrew adder40 = limited;
    adder40.strokeDBAdderMm = 40.0f;
    ActuatorScrew nullRow; // every length field at its Null default: 0, step 1, up to 1000
    struct Case {
        const char *name;
        ActuatorScrew screw;
        float stroke;
        float expected;
    } cases[] = {
        {"series 100 + 50k", Series(100, 50, 1000), 300, 350},
        {"beyond the limit, target 345", adder25, 300, 350},
        {"beyond the limit, target 360 goes on from 350", adder40, 300, 400},
        {"stops at the first length past the maximum", Series(100, 300, 500), 880, 700},
        {"minimum already covers", Series(400, 50, 1000), 300, 400},
        {"Null row steps by 1 mm", nullRow, 279.5f, 280},
        {"Null row stops at 1000", nullRow, 1480, 1000},
    };
    // Reaching the maximum ends the search even with the target unmet: 100, 400, 700 halts at 700
    // for a target of 900. That does not count as stalled.
    for (const Case &c : cases) {
        const ActuatorLengthResult r = ActuatorLength(Stroke(c.stroke, true, false), c.screw);
        EXPECT_FLOAT_EQ(r.lengthMm, c.expected) << c.name;
        EXPECT_FALSE(r.stalled) << c.name;
    }
}

TEST(ActuatorLength, StepWithoutProgressStopsInsteadOfHanging)
{
    // In single precision 100 + 1e-6 is 100 again, so checking for a positive step alone would not
    // catch it.
    for (float step : {0.0f, -50.0f, 1e-6f}) {
        ActuatorScrew screw = Series(100, step, 1000);
        const ActuatorLengthResult r = ActuatorLength(Stroke(300, true, false), screw);
        EXPECT_TRUE(r.stalled) << step;
        EXPECT_FLOAT_EQ(r.lengthMm, 100.0f) << step;
    }
    // The second phase stalls too when the first went past the stroke limit.
    ActuatorScrew screw = Series(400, 0, 1000);
    // The minimum of 400 covers the first target of 320, so the zero step only matters for the
    // second, 300 + 20 + 200 = 520.
    screw.strokeLimitMm = 300.0f;
    screw.strokeDBAdderMm = 200.0f;
    EXPECT_TRUE(ActuatorLength(Stroke(300, true, false), screw).stalled);
}

TEST(ScrewLimits, CriticalSpeedAndColumnLoad)
{
    ActuatorScrew screw;
    screw.criticalSpeedFactor = 1.0f;
    screw.columnLoadFactor = 1.0f;
    screw.rootDiameterMm = 10.0f;
    screw.threadLengthAddMm = 50.0f;
    screw.leadMmPerRev = 10.0f;
    const float critical = MotorCriticalSpeed(500.0f, screw); // free length 550 mm
    EXPECT_NEAR(critical, 3996.69, 0.01);
    // Per minute to per second with a 10 mm lead: 3996.69 x 10 / 60 = 666.12.
    EXPECT_NEAR(CriticalLinearSpeed(critical, screw), 666.12, 0.01);
    EXPECT_NEAR(ScrewColumnLoad(500.0f, screw), 3197.69, 0.01);

    // No stroke and no added thread leave a free length of 0: the critical speed raises an error,
    // the column load returns 0.
    screw.threadLengthAddMm = 0.0f;
    EXPECT_THROW(MotorCriticalSpeed(0.0f, screw), errors::AppError);
    EXPECT_EQ(ScrewColumnLoad(0.0f, screw), 0.0f);
}

} // namespace

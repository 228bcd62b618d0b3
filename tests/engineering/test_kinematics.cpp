// Kinematic formulas of profile segments: worked values, the zero rule, signs and the failures that must
// never become a NaN or an infinite value.
#include "engineering/Kinematics.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engineering;
using testsupport::ErrorOf;

namespace {

// Checks the motion-profile formulas as pure functions: plain numbers go in, with no rows or
// shared state, so the calls can run in any order. Worked results are held in a table of deferred
// calls, each compared within its own tolerance. Two further tests fix the limits: a divisor of 0
// gives 0, while a negative root or a result too large for a float raises an error. Together they
// keep NaN and infinity from reaching a caller.
struct Case {
    const char *name;
    // Held as a callable so that functions with different argument lists fit one table and run
    // inside the loop, where a failure can be named.
    std::function<float()> call;
    double expected;
    // Largest absolute difference allowed, in the unit of the result; 0 demands an exact match.
    double tolerance;
};

} // namespace

TEST(Kinematics, WorkedValues)
{
    // Rotary figures use rev, RPM and rad/s^2, with rev/s^2 where the case says so; linear ones
    // use mm, mm/s and m/s^2. A triangle peaks at twice its mean speed: 1 rev in 1 s means 60 RPM
    // on average and 120 at the peak, reached in 0.5 s, so 4 pi / 0.5 = 8 pi rad/s^2. A trapezoid
    // spends a third of the time on each part: 100 mm in 3 s peaks at 1.5 x 100 / 3 = 50 mm/s,
    // reached in 1 s, so 0.05 m/s^2.
    const Case cases[] = {
        {"triangle rotary 1 rev in 1 s: peak speed", [] { return eqnTriPeakSpeedFromDispTimeRotary(1, 1); }, 120, 1e-4},
        {"triangle rotary 1 rev in 1 s: 8 pi", [] { return eqnTriAccelFromDispTimeRotary(1, 1); }, 25.132742, 1e-5},
        {"triangle linear 100 mm in 1 s: peak speed", [] { return eqnTriPeakSpeedFromDispTimeLinear(100, 1); }, 200,
         1e-4},
        {"triangle linear 100 mm in 1 s: acceleration", [] { return eqnTriAccelFromDispTimeLinear(100, 1); }, 0.4,
         1e-6},
        {"triangle rotary 1 s at 2 pi rad/s^2", [] { return eqnTriPeakSpeedFromAccelTimeRotary(1, 6.2831855f); }, 30,
         1e-4},
        {"trapezoid linear 100 mm in 3 s", [] { return eqnTrapPeakSpeedFromDispTimeLinear(100, 3); }, 50, 1e-5},
        {"trapezoid linear 50 mm/s in 3 s", [] { return eqnTrapAccelFromSpeedTimeLinear(50, 3); }, 0.05, 1e-7},
        {"trapezoid rotary 60 RPM in 3 s, rev/s^2", [] { return eqnTrapAccelFromSpeedTimeRotary(60, 3); }, 1, 1e-6},
        {"trapezoid move time linear", [] { return eqnTrapMoveTimeFromDispSpeed(90, 45, false); }, 3, 1e-6},
        {"trapezoid displacement rotary", [] { return eqnTrapDispFromSpeedTimeRotary(60, 3); }, 2, 1e-6},
        {"end speed of a negative displacement is the root of the absolute value",
         [] { return eqnEndSpeedFromAccelDispLinear(-100, 1, 0); }, 447.2136, 1e-3},
        {"end speed rotary from accel and displacement",
         [] { return eqnEndSpeedFromAccelDispRotary(1, 6.2831855f, 0); }, 84.852814, 1e-3},
        {"end speed rotary from accel and time", [] { return eqnEndSpeedFromAccelTimeRotary(6.2831855f, 1, 10); }, 70,
         1e-4},
        {"end speed linear from displacement and time", [] { return eqnEndSpeedFromDispTimeLinear(100, 1, 50); }, 150,
         1e-4},
        {"segment time linear from speeds and accel", [] { return eqnSegmentTimeFromSpeedsAccel(0, 100, 0.1f, false); },
         1, 1e-6},
        {"segment time rotary from speeds and accel",
         [] { return eqnSegmentTimeFromSpeedsAccel(0, 60, 6.2831855f, true); }, 1, 1e-6},
        {"segment time falls below zero for a slowing segment",
         [] { return eqnSegmentTimeFromSpeedsAccel(100, 0, 0.1f, false); }, -1, 1e-6},
        {"segment time from displacement and mean speed",
         [] { return eqnSegmentTimeFromDispSpeeds(50, 0, 100, false); }, 1, 1e-6},
        {"rotary segment accel in rev/s^2", [] { return eqnSegmentAccelFromSpeedsTimeRotary(1, 0, 60); }, 1, 1e-6},
        {"segment displacement rotary", [] { return eqnSegmentDispFromSpeedsTimeRotary(2, 0, 60); }, 1, 1e-6},
        {"var-trap move time", [] { return eqnVarTrapMoveTime(0.5f, 100, 100, false); }, 1.5, 1e-6},
        {"var-trap accel time", [] { return eqnVarTrapAccelTime(150, 100, 100, false); }, 0.5, 1e-6},
        {"ramp displacement", [] { return eqnRampDispLinear(100, 0.5f); }, 25, 1e-6},
        {"traverse displacement", [] { return eqnTraverseDisp(100, 25); }, 50, 1e-6},
        {"traverse is negative when the ramps are longer", [] { return eqnTraverseDisp(100, 75); }, -50, 1e-6},
        {"both ramps rotary", [] { return eqnRampsDispFromSpeedAccel(60, 6.2831855f, true); }, 1, 1e-6},
        {"ramp time linear", [] { return eqnAccelTimeFromSpeedAccel(100, 0.2f, false); }, 0.5, 1e-6},
        {"ramp accel rotary, both argument orders",
         [] { return eqnAccelFromAccelTimeSpeedRotary(1, 60) - eqnAccelFromSpeedAccelTimeRotary(60, 1); }, 0, 0},
        {"triangle move time from D and a, rotary", [] { return eqnTriMoveTimeFromDispAccel(1, 25.132742f, true); }, 1,
         1e-6},
        {"triangle peak speed from D and a, rotary", [] { return eqnTriPeakSpeedFromDispAccelRotary(1, 25.132742f); },
         120, 1e-3},
        {"triangle peak speed from D and a, linear",
         [] { return eqnTriPeakSpeedFromDispAccelLinear(100, 0.4f, false); }, 200, 1e-3},
        {"triangle move time from D and v keeps its magnitude",
         [] { return eqnTriMoveTimeFromDispSpeed(-100, 200, false); }, 1, 1e-6},
        {"triangle move time from v and a", [] { return eqnTriMoveTimeFromSpeedAccel(120, 25.132742f, true); }, 1,
         1e-6},
        {"triangle displacement from v and a, rotary", [] { return eqnTriDispFromSpeedAccelRotary(120, 25.132742f); },
         1, 1e-6},
        {"triangle displacement from t and a, rotary", [] { return eqnTriDispFromAccelTimeRotary(1, 25.132742f); }, 1,
         1e-6},
        {"triangle displacement from t and v, linear", [] { return eqnTriDispFromSpeedTimeLinear(1, 200); }, 100, 1e-5},
        {"negative displacement gives a negative speed", [] { return eqnTriPeakSpeedFromDispTimeLinear(-100, 1); },
         -200, 1e-4},
    };
    // The table also pins signs, which differ by function: a displacement of -100 gives a peak
    // speed of -200 but a move time of +1, slowing from 100 to 0 at a positive acceleration gives
    // a time of -1, and ramps of 75 each in a move of 100 leave a traverse of -50.
    for (const Case &c : cases)
        EXPECT_NEAR(c.call(), c.expected, c.tolerance) << c.name;
}

TEST(Kinematics, ZeroDivisorGivesZero)
{
    // The divisor may be computed rather than passed: speeds of 100 and -100 have a mean of 0. The
    // cases with -5 show that the zero check comes before the root, since the negative value would
    // otherwise raise an error.
    const std::function<float()> calls[] = {
        [] { return eqnTriPeakSpeedFromDispTimeRotary(1, 0); },
        [] { return eqnTriAccelFromDispTimeRotary(1, 0); },
        [] { return eqnTriAccelFromSpeedDispLinear(0, 100); },
        [] { return eqnTriMoveTimeFromDispAccel(-5, 0, false); },
        [] { return eqnTriPeakSpeedFromDispAccelLinear(-5, 0, true); },
        [] { return eqnSegmentTimeFromDispSpeeds(100, 100, -100, false); }, // mean speed 0
        [] { return eqnSegmentTimeFromSpeedsAccel(0, 100, 0, true); },
        [] { return eqnVarTrapMoveTime(0.5f, 100, 0, false); },
        [] { return eqnTrapAccelFromSpeedTimeRotary(60, 0); },
        [] { return eqnEndSpeedFromDispTimeRotary(1, 0, 10); },
        [] { return eqnAccelFromSpeedAccelTimeLinear(100, 0); },
        [] { return eqnRampsDispFromSpeedAccel(100, 0, false); },
    };
    // An exact comparison is enough, and a NaN would fail it because NaN equals nothing.
    for (const auto &call : calls)
        EXPECT_EQ(call(), 0.0f);
}

TEST(Kinematics, RootOfANegativeOrAHugeResultIsAnErrorNeverNaN)
{
    // Displacement and acceleration of opposite signs: no triangle exists.
    EXPECT_EQ(ErrorOf([] { return eqnTriMoveTimeFromDispAccel(-1, 1, false); }), ErrorNumbers::InvalidProcedureCall);
    // The sign may sit in either argument: the time is 2 x sqrt(D / a), and D / a is -1 here as in
    // the case above.
    EXPECT_EQ(ErrorOf([] { return eqnTriMoveTimeFromDispAccel(1, -1, true); }), ErrorNumbers::InvalidProcedureCall);
    // The peak speed takes the root of the product of D and a, so opposite signs fail here as
    // well.
    EXPECT_EQ(ErrorOf([] { return eqnTriPeakSpeedFromDispAccelRotary(-1, 1); }), ErrorNumbers::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { return eqnTriPeakSpeedFromDispAccelLinear(1, -1, false); }),
              ErrorNumbers::InvalidProcedureCall);
    // A tiny divisor that is not 0 overflows single precision.
    EXPECT_EQ(ErrorOf([] { return eqnTriPeakSpeedFromDispTimeLinear(3e38f, 1e-30f); }), ErrorNumbers::Overflow);
}

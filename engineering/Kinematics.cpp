/*
 * Solves constant-acceleration motion for one unknown at a time: single segments, triangle moves,
 * 1/3-1/3-1/3 trapezoids and trapezoids with free ramp times. The functions hold no state and can
 * be called in any order; a caller chains them by feeding one result into the next. The usual path
 * is a test for a zero divisor, arithmetic in double with the unit factors (60 for minutes, 2 pi
 * for revs to radians, 1000 for m to mm), then one checked rounding in Out.
 */
#include "engineering/Kinematics.h"

#include "foundation/errors/CheckedMath.h"
#include "engineering/Constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engineering {

namespace {

// The single-precision constants, used as such in double arithmetic.
constexpr double kPiD = kPi;
// The f suffix matters: each literal is rounded to single precision before it widens to double.
// Without it the last digits of results could change.
constexpr double kTwoPi = 6.2831855f;
constexpr double kFourPi = 12.566371f;
constexpr double kEightPi = 25.132742f;

// The single place where results become float, so the range check covers every formula that
// returns through it.
float Out(double x) { return CheckedMath::ToSingle(x); }

// The argument widens before the multiplication, so squaring 1e20 gives 1e40 instead of
// overflowing float, and a tiny nonzero time doesn't square to 0 and become a zero divisor.
double Sq(double x) { return x * x; }

using CheckedMath::Div;
using CheckedMath::Sqrt;

} // namespace

// --- one segment ---------------------------------------------------------------------------------------

double SumWithinRounding(double a, double b)
{
    // Each term carries the rounding of a few single-precision inputs and steps.
    constexpr double kRounding = 8.0 * std::numeric_limits<float>::epsilon();
    // The limit is relative to the larger term, about 9.5e-7 of it. 1000 and -1000.0005 differ by
    // 0.0005, under the limit of 0.00095, and give 0; 1000 and -1000.01 keep their -0.01.
    const double sum = a + b;
    return std::fabs(sum) <= kRounding * std::max(std::fabs(a), std::fabs(b)) ? 0.0 : sum;
}

float eqnEndSpeedFromAccelDispRotary(float D, float a, float Ns)
{
    // The absolute value keeps the root real when deceleration would carry the segment past
    // standstill, so the sign of the end speed is lost. Ns 60, D 1 and a -2 pi give 3600 - 7200 =
    // -3600, returned as 60 RPM.
    return Out(Sqrt(std::fabs(SumWithinRounding(Sq(Ns), 3600.0 * (2.0 * D * a) / kTwoPi))));
}

float eqnEndSpeedFromDispTimeRotary(float D, float t, float Ns)
{
    if (t == 0.0f)
        return 0.0f;
    // The mean speed is D / t, so the end speed is twice that less the start speed. From 600 RPM
    // in 1 s, 5 revs end at 0 and 2 revs at 240 - 600 = -360, a reversal.
    return Out(SumWithinRounding(Div(2.0 * D * 60.0, t), -static_cast<double>(Ns)));
}

float eqnEndSpeedFromAccelTimeRotary(float a, float t, float Ns)
{
    return Out(SumWithinRounding(static_cast<double>(a) * t * 60.0 / kTwoPi, Ns));
}

float eqnEndSpeedFromAccelDispLinear(float D, float a, float vs)
{
    return Out(Sqrt(std::fabs(SumWithinRounding(Sq(vs), 2.0 * D * a * 1000.0))));
}

float eqnEndSpeedFromDispTimeLinear(float D, float t, float vs)
{
    if (t == 0.0f)
        return 0.0f;
    return Out(SumWithinRounding(Div(2.0 * D, t), -static_cast<double>(vs)));
}

float eqnEndSpeedFromAccelTimeLinear(float a, float t, float vs)
{
    return Out(SumWithinRounding(static_cast<double>(a) * t * 1000.0, vs));
}

float eqnSegmentTimeFromDispSpeeds(float D, float vs, float ve, bool rotary)
{
    // Equal and opposite speeds, such as 300 and -300, have a mean of 0 and give 0 whatever D is.
    // The sign isn't tested: D against the mean speed gives a negative time.
    const double mean = vs + (static_cast<double>(ve) - vs) * 0.5;
    if (mean == 0.0)
        return 0.0f;
    return Out(rotary ? Div(D * 60.0, mean) : Div(D, mean));
}

float eqnSegmentTimeFromSpeedsAccel(float vs, float ve, float a, bool rotary)
{
    if (a == 0.0f)
        return 0.0f;
    const double dv = static_cast<double>(ve) - vs;
    return Out(rotary ? Div(dv * kTwoPi, a * 60.0) : Div(dv, a) / 1000.0);
}

float eqnSegmentAccelFromSpeedsTimeRotary(float t, float Ns, float Ne)
{
    if (t == 0.0f)
        return 0.0f;
    // Only minutes are converted, not revs to radians: 0 to 1200 RPM in 2 s is 10 rev/s^2.
    // Multiply by 2 pi before passing it where rad/s^2 is expected.
    return Out(Div(static_cast<double>(Ne) - Ns, t * 60.0));
}

float eqnSegmentAccelFromSpeedsTimeLinear(float t, float vs, float ve)
{
    if (t == 0.0f)
        return 0.0f;
    return Out(Div(static_cast<double>(ve) - vs, t) / 1000.0);
}

float eqnSegmentDispFromSpeedsTimeRotary(float t, float Ns, float Ne)
{
    return Out((Ns + (static_cast<double>(Ne) - Ns) * 0.5) * t / 60.0);
}

float eqnSegmentDispFromSpeedsTimeLinear(float t, float vs, float ve)
{
    return Out((vs + (static_cast<double>(ve) - vs) * 0.5) * t);
}

// --- triangle ------------------------------------------------------------------------------------------

float eqnTriPeakSpeedFromDispTimeRotary(float D, float t)
{
    if (t == 0.0f)
        return 0.0f;
    // A triangle's peak is twice its mean speed: 10 revs in 2 s average 300 RPM and peak at 600.
    return Out(Div(2.0 * D * 60.0, t));
}

float eqnTriPeakSpeedFromDispTimeLinear(float D, float t)
{
    if (t == 0.0f)
        return 0.0f;
    return Out(Div(2.0 * D, t));
}

float eqnTriPeakSpeedFromDispAccelRotary(float D, float a)
{
    // Half the distance is covered while accelerating. D 1 and a 2 pi give 60 RPM. D and a need
    // the same sign, or the root is of a negative number and raises an error.
    return Out(Sqrt(static_cast<double>(D) * a / kTwoPi) * 60.0);
}

float eqnTriPeakSpeedFromDispAccelLinear(float D, float a, bool rotary)
{
    if (!rotary)
        return Out(Sqrt(static_cast<double>(a) * 1000.0 * D));
    if (a == 0.0f)
        return 0.0f;
    return Out(Sqrt(Div(D * kEightPi, a)));
}

float eqnTriPeakSpeedFromAccelTimeRotary(float t, float a) { return Out(60.0 / 2.0 / kPiD / 2.0 * a * t); }

float eqnTriPeakSpeedFromAccelTimeLinear(float t, float a) { return Out(static_cast<double>(a) * 1000.0 * t / 2.0); }

float eqnTriMoveTimeFromDispSpeed(float D, float v, bool rotary)
{
    if (v == 0.0f)
        return 0.0f;
    // The absolute value makes a backward move, with D and v of unlike sign, take positive time.
    return Out(std::fabs(rotary ? Div(2.0 * D * 60.0, v) : Div(2.0 * D, v)));
}

float eqnTriMoveTimeFromDispAccel(float D, float a, bool rotary)
{
    if (a == 0.0f)
        return 0.0f;
    // Comes from D x 2 pi = a t^2 / 4, each half of the time covering half the angle.
    if (rotary)
        return Out(Sqrt(Div(D * 4.0 * 2.0 * kPiD, a)));
    return Out(Sqrt(Div(4.0 * D, a * 1000.0)));
}

float eqnTriMoveTimeFromSpeedAccel(float v, float a, bool rotary)
{
    if (a == 0.0f)
        return 0.0f;
    if (rotary)
        return Out(Div(2.0 * v * kPiD * 2.0 / 60.0, a));
    return Out(Div(2.0 * v, a * 1000.0));
}

float eqnTriAccelFromDispTimeRotary(float D, float t)
{
    if (t == 0.0f)
        return 0.0f;
    return Out(Div(D * 2.0 * kPiD * 4.0, Sq(t)));
}

float eqnTriAccelFromDispTimeLinear(float D, float t)
{
    if (t == 0.0f)
        return 0.0f;
    return Out(Div(D * 4.0, Sq(t)) / 1000.0);
}

float eqnTriAccelFromSpeedDispRotary(float D, float N)
{
    if (D == 0.0f)
        return 0.0f;
    // The result takes the sign of D, as squaring removes that of N.
    return Out(Div(Sq(N) * kTwoPi, D * 3600.0));
}

float eqnTriAccelFromSpeedDispLinear(float D, float v)
{
    if (D == 0.0f)
        return 0.0f;
    return Out(Div(Sq(v), D) / 1000.0);
}

float eqnTriAccelFromSpeedTimeRotary(float t, float N)
{
    if (t == 0.0f)
        return 0.0f;
    return Out(Div(N * kFourPi, t) / 60.0);
}

float eqnTriAccelFromSpeedTimeLinear(float t, float v)
{
    if (t == 0.0f)
        return 0.0f;
    return Out(Div(2.0 * v, t) / 1000.0);
}

float eqnTriDispFromSpeedAccelRotary(float N, float a)
{
    if (a == 0.0f)
        return 0.0f;
    return Out(Div(Sq(N), a) * 2.0 * kPiD / 3600.0);
}

float eqnTriDispFromSpeedAccelLinear(float v, float a)
{
    if (a == 0.0f)
        return 0.0f;
    return Out(Div(Sq(v), a * 1000.0));
}

float eqnTriDispFromAccelTimeRotary(float t, float a) { return Out(Sq(t) * a / 8.0 / kPiD); }

float eqnTriDispFromAccelTimeLinear(float t, float a) { return Out(Sq(t) * (a * 1000.0) / 4.0); }

float eqnTriDispFromSpeedTimeRotary(float t, float N) { return Out(static_cast<double>(t) * N / 2.0 / 60.0); }

float eqnTriDispFromSpeedTimeLinear(float t, float v) { return Out(static_cast<double>(t) * v / 2.0); }

// --- 1/3-1/3-1/3 trapezoid -----------------------------------------------------------------------------

float eqnTrapPeakSpeedFromDispTimeRotary(float D, float t)
{
    if (t == 0.0f)
        return 0.0f;
    // The area under this profile is 2/3 of peak times time, hence the 1.5. 10 revs in 3 s need
    // 300 RPM.
    return Out(Div(D * 1.5 * 60.0, t));
}

float eqnTrapPeakSpeedFromDispTimeLinear(float D, float t)
{
    if (t == 0.0f)
        return 0.0f;
    return Out(Div(D * 3.0, t * 2.0));
}

float eqnTrapMoveTimeFromDispSpeed(float D, float v, bool rotary)
{
    if (v == 0.0f)
        return 0.0f;
    // Signed, unlike the triangle's move time: D and v of opposite sign give a negative time.
    return Out(rotary ? Div(D * 1.5 * 60.0, v) : Div(D * 3.0, v * 2.0));
}

float eqnTrapAccelFromSpeedTimeRotary(float N, float t)
{
    if (t == 0.0f)
        return 0.0f;
    // One ramp lasts t / 3. 300 RPM in a 3 s move is 300 / 60 = 5 rev/s^2, not rad/s^2.
    return Out(Div(N, t / 3.0 * 60.0));
}

float eqnTrapAccelFromSpeedTimeLinear(float v, float t)
{
    if (t == 0.0f)
        return 0.0f;
    return Out(Div(v / 1000.0, t / 3.0));
}

float eqnTrapDispFromSpeedTimeRotary(float N, float t) { return Out(N * 2.0 / 3.0 * t / 60.0); }

float eqnTrapDispFromSpeedTimeLinear(float v, float t) { return Out(static_cast<double>(v) * t * 2.0 / 3.0); }

// --- variable trapezoid and ramps ----------------------------------------------------------------------

float eqnDispFromSpeedTime(float v, float t, bool rotary)
{
    const double d = static_cast<double>(v) * t;
    return Out(std::fabs(rotary ? d / 60.0 : d));
}

float eqnTriDispFromSpeedTime(float t, float v, bool rotary)
{
    const double d = static_cast<double>(t) * v;
    return Out(std::fabs(rotary ? d / 60.0 / 2.0 : d / 2.0));
}

float eqnRampsDispFromSpeedAccel(float v, float a, bool rotary)
{
    if (a == 0.0f)
        return 0.0f;
    // Both ramps together cover as much as a full triangle with the same peak, here made positive.
    // In the linear case 200 mm/s at 2 m/s^2 gives 40000 / 2000 = 20 mm, 10 for each ramp.
    if (rotary)
        return Out(std::fabs(Div(2.0 * Sq(v) * kPiD, a) / 3600.0));
    return Out(std::fabs(Div(Sq(v), a * 1000.0)));
}

float eqnAccelTimeFromSpeedAccel(float v, float a, bool rotary)
{
    if (a == 0.0f)
        return 0.0f;
    if (rotary)
        return Out(std::fabs(Div(2.0 * v * kPiD, a) / 60.0));
    return Out(std::fabs(Div(v, a * 1000.0)));
}

// Differs from its twin only in argument order. Both arguments are float, so swapping them
// compiles without complaint.
float eqnAccelFromAccelTimeSpeedRotary(float ta, float N) { return eqnAccelFromSpeedAccelTimeRotary(N, ta); }

float eqnAccelFromSpeedAccelTimeRotary(float N, float ta)
{
    if (ta == 0.0f)
        return 0.0f;
    // This one is in rad/s^2, unlike the trapezoid's rotary acceleration above.
    return Out(Div(2.0 * N * kPiD, ta) / 60.0);
}

float eqnAccelFromAccelTimeSpeedLinear(float ta, float v) { return eqnAccelFromSpeedAccelTimeLinear(v, ta); }

float eqnAccelFromSpeedAccelTimeLinear(float v, float ta)
{
    if (ta == 0.0f)
        return 0.0f;
    return Out(Div(v, ta * 1000.0));
}

float eqnVarTrapMoveTime(float ta, float D, float v, bool rotary)
{
    if (v == 0.0f)
        return 0.0f;
    // The two ramps together lose one ramp time of full-speed travel, so the move lasts D / v +
    // ta. 10 revs at 600 RPM with ta 0.5 take 1.5 s. Whether the ramps fit into the move isn't
    // tested.
    const double traverse = Div(D, v);
    return Out((rotary ? traverse * 60.0 : traverse) + ta);
}

float eqnVarTrapAccelTime(float Dmax, float D, float v, bool rotary)
{
    if (v == 0.0f)
        return 0.0f;
    // The reverse step: the distance lost against full speed, divided by the speed, is one ramp's
    // time. Dmax 15 and D 10 at 600 RPM give back 0.5 s.
    const double t = Div(static_cast<double>(Dmax) - D, v);
    return Out(std::fabs(rotary ? t * 60.0 : t));
}

float eqnRampDispRotary(float N, float ta) { return Out(static_cast<double>(N) * 0.5 * ta / 60.0); }

float eqnRampDispLinear(float v, float ta) { return Out(static_cast<double>(v) * 0.5 * ta); }

// A negative result means the two ramps need more than the whole move: D 10 with ramps of 6 gives
// -2.
float eqnTraverseDisp(float D, float ramp) { return Out(D - 2.0 * ramp); }

} // namespace engineering

#pragma once
// Kinematics of constant-acceleration profile segments: one small function per missing quantity.
//
// Working units: rotary RPM, revs, sec and rad/s^2 (rev/s^2 where a name says so below); linear mm/s,
// mm, sec and m/s^2. Callers convert into these units first. Intermediate values are double; only the
// result is rounded to single precision. A function whose divisor argument is exactly 0 returns 0
// ("zero rule"); nothing else is tested. A square root of a negative raises AppError 5 and a result
// outside single precision AppError 6: no function ever returns inf or NaN.
//
// Symbols: D displacement, t time, ta one ramp's time, a acceleration, v / N speed, vs / Ns start
// speed, ve / Ne end speed, Dmax displacement at full speed over the move time. In the triangle and
// trapezoid families the speed is the peak speed above the start speed.

namespace engineering {

// --- one segment from a known start speed ----------------------------------------------------------
// The end speeds below are a sum of two terms. Where the terms cancel within the precision of the
// single-precision figures they come from, the sum is exactly 0: an end speed within the rounding of 0 is
// 0, never a trace that reverses the segment and splits off a part of no length.
double SumWithinRounding(double a, double b);
float eqnEndSpeedFromAccelDispRotary(float D, float a, float Ns); // sqrt|Ns^2 + 3600*2*D*a/2pi|
float eqnEndSpeedFromDispTimeRotary(float D, float t, float Ns);  // zero rule t
float eqnEndSpeedFromAccelTimeRotary(float a, float t, float Ns);
float eqnEndSpeedFromAccelDispLinear(float D, float a, float vs); // sqrt|vs^2 + 2*D*a*1000|
float eqnEndSpeedFromDispTimeLinear(float D, float t, float vs);  // zero rule t
float eqnEndSpeedFromAccelTimeLinear(float a, float t, float vs);
float eqnSegmentTimeFromDispSpeeds(float D, float vs, float ve, bool rotary);  // zero rule: mean speed
float eqnSegmentTimeFromSpeedsAccel(float vs, float ve, float a, bool rotary); // zero rule a
float eqnSegmentAccelFromSpeedsTimeRotary(float t, float Ns, float Ne);        // rev/s^2; zero rule t
float eqnSegmentAccelFromSpeedsTimeLinear(float t, float vs, float ve);        // zero rule t
float eqnSegmentDispFromSpeedsTimeRotary(float t, float Ns, float Ne);
float eqnSegmentDispFromSpeedsTimeLinear(float t, float vs, float ve);

// --- triangle move: half the time accelerating, half decelerating ----------------------------------
float eqnTriPeakSpeedFromDispTimeRotary(float D, float t); // zero rule t
float eqnTriPeakSpeedFromDispTimeLinear(float D, float t); // zero rule t
float eqnTriPeakSpeedFromDispAccelRotary(float D, float a);
// With rotary set: sqrt(D * 8pi / a), 0 when a is 0 (rotary callers use the Rotary twin).
float eqnTriPeakSpeedFromDispAccelLinear(float D, float a, bool rotary);
float eqnTriPeakSpeedFromAccelTimeRotary(float t, float a);
float eqnTriPeakSpeedFromAccelTimeLinear(float t, float a);
float eqnTriMoveTimeFromDispSpeed(float D, float v, bool rotary);  // |...|; zero rule v
float eqnTriMoveTimeFromDispAccel(float D, float a, bool rotary);  // zero rule a
float eqnTriMoveTimeFromSpeedAccel(float v, float a, bool rotary); // zero rule a
float eqnTriAccelFromDispTimeRotary(float D, float t);             // zero rule t
float eqnTriAccelFromDispTimeLinear(float D, float t);             // zero rule t
float eqnTriAccelFromSpeedDispRotary(float D, float N);            // zero rule D
float eqnTriAccelFromSpeedDispLinear(float D, float v);            // zero rule D
float eqnTriAccelFromSpeedTimeRotary(float t, float N);            // zero rule t
float eqnTriAccelFromSpeedTimeLinear(float t, float v);            // zero rule t
float eqnTriDispFromSpeedAccelRotary(float N, float a);            // zero rule a
float eqnTriDispFromSpeedAccelLinear(float v, float a);            // zero rule a
float eqnTriDispFromAccelTimeRotary(float t, float a);
float eqnTriDispFromAccelTimeLinear(float t, float a);
float eqnTriDispFromSpeedTimeRotary(float t, float N);
float eqnTriDispFromSpeedTimeLinear(float t, float v);

// --- 1/3-1/3-1/3 trapezoid -------------------------------------------------------------------------
float eqnTrapPeakSpeedFromDispTimeRotary(float D, float t);        // zero rule t
float eqnTrapPeakSpeedFromDispTimeLinear(float D, float t);        // zero rule t
float eqnTrapMoveTimeFromDispSpeed(float D, float v, bool rotary); // zero rule v
float eqnTrapAccelFromSpeedTimeRotary(float N, float t);           // rev/s^2; zero rule t
float eqnTrapAccelFromSpeedTimeLinear(float v, float t);           // zero rule t
float eqnTrapDispFromSpeedTimeRotary(float N, float t);
float eqnTrapDispFromSpeedTimeLinear(float v, float t);

// --- variable trapezoid and ramps ------------------------------------------------------------------
float eqnDispFromSpeedTime(float v, float t, bool rotary);            // |v*t| (/60 rotary)
float eqnTriDispFromSpeedTime(float t, float v, bool rotary);         // |t*v/2| (/60 rotary)
float eqnRampsDispFromSpeedAccel(float v, float a, bool rotary);      // both ramps; zero rule a
float eqnAccelTimeFromSpeedAccel(float v, float a, bool rotary);      // zero rule a
float eqnAccelFromAccelTimeSpeedRotary(float ta, float N);            // zero rule ta
float eqnAccelFromSpeedAccelTimeRotary(float N, float ta);            // zero rule ta
float eqnAccelFromAccelTimeSpeedLinear(float ta, float v);            // zero rule ta
float eqnAccelFromSpeedAccelTimeLinear(float v, float ta);            // zero rule ta
float eqnVarTrapMoveTime(float ta, float D, float v, bool rotary);    // zero rule v
float eqnVarTrapAccelTime(float Dmax, float D, float v, bool rotary); // zero rule v
float eqnRampDispRotary(float N, float ta);
float eqnRampDispLinear(float v, float ta);
float eqnTraverseDisp(float D, float ramp); // may be negative: not tested

} // namespace engineering

#pragma once
// The per-axis figures of power supply sizing, from values already read and converted: SI units, rotary
// speeds in rpm (angular speed = rpm / 9.55), linear speeds in m/s. A zero divisor gives 0 for the
// quantity concerned, never inf or NaN.
#include "search/SpeedCurve.h"

#include <optional>

namespace power {

// Fraction of rated power each axis draws under "Estimated machine tool duty", by the number of axes:
// 1 -> 0.6, 2 -> 0.38, 3-5 -> 0.3, 6-8 -> 0.28, none or more than 8 -> 0.
float MachineToolDutyFraction(int axes);

// Continuous power over rated power; 0 when the rated power is 0.
float PowerFraction(float power, float ratedPower);

// The fraction of rated power the supply gives an axis whose load asks for `worked`: 0 where the load returns
// power (a fraction below 0), which adds nothing the supply must give and never lowers what the other axes
// draw from it.
float SupplyFraction(float worked);

// The moving mass of a linear motor axis per coil plus the coil's own mass.
struct LinearMasses {
    float slideKg = 0.0f;
    float payloadKg = 0.0f;
    float counterweightKg = 0.0f;
    int coilCount = 1;
    float coilMassKg = 0.0f;
};

// Deceleration from speed v (m/s) at the peak force; 0 when the force is 0.
float DecelTimeLinear(const LinearMasses &masses, float speed, float peakForce);

// What a linear motor's row gives of its rating: the rated speed (m/s), the peak force at that speed (N)
// and the rated power (W); 0 where a field is empty.
struct LinearRatingFields {
    float ratedSpeed = 0.0f;
    float peakForceAtRatedSpeed = 0.0f;
    float ratedPower = 0.0f;
};

// The rated speed of a linear motor: its own, else the speed its rated power is given at (P / F); none
// when the row gives neither, and then no figure that rests on it can be worked.
std::optional<float> LinearRatedSpeed(const LinearRatingFields &motor);

// The rated power of a linear motor: the peak force at rated speed times the rated speed, else the rated
// power of the row; none when the row gives neither.
std::optional<float> LinearRatedPower(const LinearRatingFields &motor);

// The winding: torque (force) constant and the resistance of the motor, split over three phases.
struct Winding {
    float torqueConstant = 0.0f;
    float resistance = 0.0f;
};

// Winding loss while the current of torque T flows: 3 (T / Kt)^2 x Rm / 2; 0 when Kt is 0.
float WindingLoss(float torque, const Winding &winding);

// Energy of a deceleration of a linear axis (J), negative when energy flows back to the drive; 0 when Kt
// is 0. From vMax (m/s) at the force F; loadForce = F_fr - F_g + F_cb + F_add.
float JoulesRegenLinear(float force, float vMax, float loadForce, float decelTime, const Winding &winding);

// Peak regeneration power (W): |T x n| (divided by 9.55 on a rotary axis) minus the winding loss.
// The braking product is taken as given when `absolute` is false. 0 when Kt is 0, and 0 when the winding
// takes in all the braking power: an axis never draws power from the resistor.
float RegenPeakWatts(float torque, float speed, bool rotary, bool absolute, const Winding &winding);

// One stop of a rotary axis from nMax (rpm) at full braking: at every speed on the way down the motor brakes
// with the torque its peak curve gives there, T(n), so where the curve is higher than at nMax (below a
// corner speed) it stops harder and may return more power than at nMax. Time, energy and peak are those of
// this one stop, worked over the curve's straight pieces:
//   time   = sum of (J_L + J_m) dn / (T(n) x 9.55)
//   energy = -(kinetic energy at nMax - winding loss at T(n) over the stop - loadTorque x speed over the
//             stop), loadTorque = T_add + T_fr - T_g + T_cb; 0 when Kt is 0
//   peak   = the highest T(n) x n / 9.55 - winding loss at T(n) over the stop, never below 0
// With a torque that is the same at every speed: t = J n / (T 9.55), E = -(J w^2 / 2 - t loss - T_L w t / 2),
// peak = T nMax / 9.55 - loss. None when the curve gives no braking torque somewhere from standstill up to
// nMax (a curve that ends below it, or reaches 0), since the axis would never stop at that torque.
struct RotaryStop {
    float time = 0.0f;
    float joules = 0.0f;
    float peakWatts = 0.0f;
};
std::optional<RotaryStop> RotaryStopOnPeakCurve(const search::SpeedCurve &peakCurve, float nMax, float loadInertia,
                                                float motorInertia, float loadTorque, const Winding &winding);

// Whether the drive's bus capacitors take in what the axis regenerates, so that none of it reaches the
// resistor: |energy| <= the capacitor energy. The energy is the one stored from the axis's profile where the
// axis is judged by its profile; else that of its own deceleration, not 0, which every capacitor would take.
bool CapacitorsAbsorb(std::optional<float> profileJoules, float decelJoules, float capacitorJoules);

// The largest bleeder resistance that takes the peak power at the bus voltage: V^2 / |P|; 0 when P is 0.
float MaxResistanceCompute(float peakWatts, float busVoltage);

// The energy an axis leaves to dissipate, as an amount: what its deceleration returns (a negative energy), and
// 0 where it returns nothing, never less.
float EnergyLeftToDissipate(float joules);

} // namespace power

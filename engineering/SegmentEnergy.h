#pragma once
// Energy a motor exchanges with its drive during one profile segment: positive is drawn from the
// drive, negative is returned to it (regenerated). Rotary: rpm and N-m; linear: m/s and N.

namespace engineering {

// The winding figures of the motor under evaluation (sngKt, sngRm, sngHeatF; Null heat factor 1.41).
struct Winding {
    float torqueConstant = 0.0f; // N-m/A, or N/A for a linear motor
    float resistance = 0.0f;     // ohm
    float heatFactor = 1.41f;
};

float eqnSegmentEnergy(float dN, float torque, float t, float N, const Winding &winding);
float eqnEnergyPlusCopperLoss(float energy, float torque, float t, const Winding &winding);
float eqnSegmentEnergyLinear(float dv, float force, float t, float v, const Winding &winding);
float eqnEnergyPlusCopperLossLinear(float energy, float force, float t, const Winding &winding);

// The power a load returns to the drive while it brakes at a speed: |load x speed| (divided by 9.55 on a
// rotary axis) less the winding loss of its current, 3 (load / Kt)^2 x Rm / 2; below 0 where the winding
// takes in more than the braking gives. 0 when Kt is 0.
float eqnRegeneratedPower(float load, float speed, bool rotary, const Winding &winding);

// --- On the current motor row (tblMotors): Kt and Rm (and the heat factor at standstill) ------------
// The row is read only where the winding enters: at standstill and in the copper loss.
float eqnSegmentEnergy(float dN, float torque, float t, float N);
float eqnEnergyPlusCopperLoss(float energy, float torque, float t);
float eqnSegmentEnergyLinear(float dv, float force, float t, float v);
float eqnEnergyPlusCopperLossLinear(float energy, float force, float t);

} // namespace engineering

#pragma once
// The load of a linear axis reflected to the motor through a lead (a screw's lead, a pinion's or a
// roll's circumference) and the drive train: the formulas the lead-screw, rack-and-pinion and conveyor
// models share. Inputs are single-precision numbers in SI units; each result is formed in double
// precision and rounded once to a single, as the stored fields hold it. A zero ratio or efficiency in a
// divisor raises (CheckedMath) instead of giving an infinite torque.
#include "mechanisms/loads/LoadRows.h"
#include "mechanisms/loads/ReflectedLoad.h"

namespace mechanisms {

// The single-precision constants of the formulas.
inline constexpr float Pi = 3.1415927f;
inline constexpr float TwoPi = 6.2831855f;
inline constexpr float HalfPi = 1.5707964f;
inline constexpr float Gravity = 9.80665f;

// The forces on the load along the axis.
struct AxisForces {
    float weightN = 0;      // weight that gravity pulls along an inclined axis and that presses on the guide
    float elevationDeg = 0; // degrees from horizontal; 90 is vertical
    float friction = 0;     // coefficient of friction of the guide
    float gibN = 0;         // friction force independent of the weight (gib, belt friction)
    float preloadNm = 0;    // a torque at the screw (nut preload)
    float counterbalancePercent = 0;
    float thrustN = 0; // the process force at the speed at thrust force
    float addedN = 0;  // the continuous force, in every segment
};

struct AxisTorques {
    float tqT = 0, tqTWO = 0;
    float tqAdd = 0, tqAddWO = 0;
    float tqGrav = 0, tqGravWith = 0;
    float tqCb = 0, tqCbWith = 0;
    float tqFrict = 0, tqFrictWO = 0;
    float tqO = 0, tqOWith = 0;
};

// The torques at the motor of forces acting through `leadM` (m/rev) and the drive train.
AxisTorques AxisTorquesCalculate(const AxisForces &forces, float leadM, const mechanisms::DriveTrain &train);

// The inertia of a weight moving `leadM` per revolution, seen at the lead's shaft: L^2 (W / g) / (2 pi)^2.
float LinearInertia(float leadM, float weightN);

// Inertia behind both reducers seen at the motor: j / (Gr1^2 Gr2^2).
float ReflectedInertia(float j, const mechanisms::DriveTrain &train);

// The total inertia at the motor: couplings and reducers where they sit, and the load side (load
// coupling plus `loadSide`) behind both reducers.
float TotalInertia(const mechanisms::DriveTrain &train, float loadSide);

// The motor speed (RPM) of a linear speed (mm/s) through a lead in mm/rev; `leadMm` must not be 0.
float MotorSpeed(float speedMmPerS, float leadMm, const mechanisms::DriveTrain &train);

// A load with the torques `q` and the drive train's inertias and ratios; the kind adds its own inertias.
ReflectedLoad LoadOf(const AxisTorques &q, const mechanisms::DriveTrain &train);

// The two motor speeds of the load; with a lead of 0 they stay 0 and zeroLead is set.
void MotorSpeedsSet(ReflectedLoad &load, float thrustSpeedMmPerS, float maxSpeedMmPerS, float leadMm,
                    const mechanisms::DriveTrain &train);

} // namespace mechanisms

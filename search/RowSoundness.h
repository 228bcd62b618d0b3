#pragma once
// The catalog figures a candidate is evaluated with must be sound: a motor without inertia or maximum speed
// (where the kind of system uses them), a torque or force constant or drive current that a check divides by or
// compares with given as 0, negative or not at all, a missing curve or one of one point, or margins too large
// to be shown would give ordinary-looking margins that mean nothing. Such a row is not evaluated: the check
// raises the row's error (an AppError with the reason), which a search run lists with the row as not evaluated
// while every other row is evaluated (SearchLoop). A curve point without a value is refused where the curve
// is read (CatalogReads).
#include "search/CatalogReads.h"
#include "search/LinearEvaluation.h"
#include "search/SearchChoices.h"
#include "search/ServoEvaluation.h"
#include "search/StepEvaluation.h"

#include <optional>

namespace search {

// A servo or gearmotor system: the motor's inertia and maximum speed, the peak and continuous curves; with the
// drive (the profile's current checks) also the torque constant and the drive's currents.
void CheckServoFigures(const MotorFigures &motor, const std::optional<search::DriveCurrentLimits> &drive,
                       const ServoCurves &curves);

// The ratios of a result must be shown as margins (ratio x 100 - 100) in single precision, and a result must
// require something of the motor (a torque, a force or a speed): one that requires nothing is not evaluated.
void CheckServoResults(const ServoResults &results);

// A step system: the rotor's inertia and the step curve, whose highest speed is the motor's maximum speed.
void CheckStepFigures(float rotorInertia, const SpeedCurve &curve);
void CheckStepResults(const StepResults &results);

// A linear-motor system: the motor's maximum speed (sngNMax), its force constant and its force curves. A
// linear motor has no rotor: its inertia is not asked for.
void CheckLinearFigures(float maxSpeed, const engineering::Winding &winding, const LinearCurves &curves);

// An electric cylinder, rodless actuator or slide: the system's force curves; with the profile (whose copper
// losses take a force to the motor current) also the motor's torque constant, the screw lead and gear ratio.
// The cylinder, not the motor, gives the maximum speed; the cylinder's own inertia carries the load, so the
// motor's inertia is not required.
void CheckActuatorFigures(const engineering::Winding &winding, const CylinderData &cylinder, bool usesProfile,
                          const LinearCurves &curves);

// The force, speed ratios of a linear-motor or cylinder result.
void CheckForceResults(const ForceFigures &forces);

// The reason a curve point without a speed or a value gives.
[[noreturn]] void RaiseCurvePointWithoutValue();

} // namespace search

#pragma once
// The speed-force curves of an electric-cylinder, rodless-actuator or slide system built from the
// speed-torque curves of its matching motor-and-drive system (same motor and drive, a plain type) and
// the screw data of the actuator or slide: converted through lead, ratio and efficiencies, derated, then
// cut by the screw's torque limit, thrust limit and mechanical speed limit. All points are in "mm/s" and
// "N".
#include "catalog/PerfCurve.h"

#include <QString>

#include <cstdint>

namespace curves {

// The generating types: electric cylinders take their screw data from Actuators, rodless actuators and
// slides from Slides.
inline const QString kGeneratingActuator = QStringLiteral("ACTUATOR");
inline const QString kGeneratingRodless = QStringLiteral("RODLESS");
inline const QString kGeneratingSlides = QStringLiteral("SLIDES");

// The screw data as the catalog stores them, with the values a Null field takes.
struct ScrewData {
    float lead = 16; // mm/rev
    float ratio = 1; // motor revolutions per screw revolution
    float effReducer = 1;
    QString screwType = QStringLiteral("lead screw");
    float effScrew = 0.4f;
    float tqFrict = 0; // N-m
    float thrustDerate = 1;
    float tqCoeff = 0; // oz-in
    float tqExp = -1;
    float maxTorque = 0;   // N-m
    float thrustLimit = 0; // N
    float maxSpeed = 0;    // mm/s, the mechanical speed limit
    float km25Load = 0;    // N
};

// The screw efficiency a Null field takes: 0.4 for a screw type of exactly "lead screw", else 0.9.
float DefaultScrewEfficiency(const QString &screwType);

// The screw data of the current row of tblActuators ("ACTUATOR") or tblSlides (other types). A Null
// efficiency takes the default of the screw type for slides as well: an efficiency of 0 would make every
// force 0. Raises 3021 without a current row.
ScrewData ReadScrewData(const QString &generatingType);

struct BuilderCurves {
    std::int32_t matchingSystemId = -1;
    catalog::PerfCurve baseContinuous, basePeak;       // sets 1, 2
    catalog::PerfCurve deratedContinuous, deratedPeak; // sets 1, 2
    catalog::PerfCurve torqueLimit;                    // set 3, 15 points
    catalog::PerfCurve thrustLimit;                    // set 4, 2 points
    catalog::PerfCurve maxSpeedLimit;                  // set 5, 15 points
    catalog::PerfCurve km25Limit;                      // set 6, 15 points; drawn, not applied
    catalog::PerfCurve torqueLimitedContinuous, torqueLimitedPeak;
    catalog::PerfCurve thrustLimitedContinuous, thrustLimitedPeak;
    catalog::PerfCurve resultantContinuous, resultantPeak; // sets 1, 2: the curves that are saved
};

// Speed factor (mm of travel per motor revolution) and force factor (N per N-m of motor torque).
float SpeedFactor(const ScrewData &screw);
float ForceFactor(const ScrewData &screw);

// Builds every set from the matching system's ContinuousCurves and PeakCurves rows (the tables keep their
// indexes). Raises on a lead or ratio of 0, on a unit without conversion and, CurvePointWithoutValue, on a
// row without a speed or a torque; a limit operation that fails is reported under its own name
// ("ApplyTorqueLimitToCurves", ...) and the build goes on.
BuilderCurves GenerateBuilderCurves(std::int32_t matchingSystemId, const ScrewData &screw);

// Stamps the system on both resultant curves, clears their repeated and collinear points (they stay
// cleaned) and replaces the system's ContinuousCurves and PeakCurves rows by them in one transaction; false
// after a failed write (reported), the stored curves then as they were.
bool SaveResultantCurves(BuilderCurves &curves, std::int32_t systemId);

} // namespace curves

#pragma once
// Electric-cylinder stroke, catalog length and the two limits of its screw: critical (whirling)
// speed and column (buckling) load. Lengths in mm.

namespace engineering {

// What the mechanism asks for.
struct StrokeRequest {
    float strokeMm = 0.0f;      // sngStroke converted to mm
    bool limitSwitches = false; // logLimitSW
    bool trunnion = false;      // logTrunion
};

// The cylinder's catalog figures, with the defaults a Null column takes.
struct ActuatorScrew {
    float limitSwitchAdderMm = 0.0f;  // sngLimitSWAdder
    float pivotEndFactor = 1.0f;      // sngPivotEndFactor
    float strokeDBAdderMm = 0.0f;     // sngStrokeDBAdder
    float minLengthMm = 0.0f;         // sngActMinLength
    float maxLengthMm = 1000.0f;      // sngActMaxLength
    float lengthStepMm = 1.0f;        // sngActIncrLength
    float strokeLimitMm = 9999.0f;    // sngStrokeLimit
    float criticalSpeedFactor = 0.0f; // sngCriticalNFactor
    float columnLoadFactor = 0.0f;    // sngFixSFactor
    float rootDiameterMm = 0.0f;      // sngRootDia
    float threadLengthAddMm = 0.0f;   // sngThreadLengthAdd
    float leadMmPerRev = 0.0f;        // sngLead
};

float StrokeLength(const StrokeRequest &request, const ActuatorScrew &screw);
float StrokeLengthDB(const StrokeRequest &request, const ActuatorScrew &screw);

struct ActuatorLengthResult {
    float lengthMm = 0.0f;
    bool stalled = false; // the series made no progress (a step of 0 or less, or too small to count)
};

// The first catalog length of the series that covers the stroke (or reaches the maximum); beyond
// the stroke limit the target grows by the stroke adder and the series goes on from there.
ActuatorLengthResult ActuatorLength(const StrokeRequest &request, const ActuatorScrew &screw);

// Critical speed (rpm) for a free screw length; a free length of 0 raises "Division by zero".
float MotorCriticalSpeed(float actuatorLengthMm, const ActuatorScrew &screw);

// Linear speed at the critical speed (mm/s).
float CriticalLinearSpeed(float criticalSpeedRpm, const ActuatorScrew &screw);

// Column load (N); 0 for a free length of 0.
float ScrewColumnLoad(float actuatorLengthMm, const ActuatorScrew &screw);

// --- On the current rows of tblLeadScrews (the cylinder mechanism) and tblActuators ------------------
StrokeRequest ReadStrokeRequest();
ActuatorScrew ReadActuatorScrew();

float eqnStrokeLength();
// Reports its errors under "eqnStrokeLengthDB" and then gives 0.
float eqnStrokeLengthDB();
// A series that makes no progress is reported under "eqnActuatorLength"; the length reached is returned.
float eqnActuatorLength();
// Reports its errors (a free screw length of 0 among them) under "eqnMotorCriticalSpeed"; then 0.
float eqnMotorCriticalSpeed();
float eqnCriticalLinearSpeed();
float eqnScrewColumnLoad();

} // namespace engineering

#pragma once
// The speed-force curve of a linear motor on a drive, computed from the motor's electrical constants.
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace catalog {
class iLinearMotor;
class PerformanceCurve;
} // namespace catalog

namespace engineering {

// The current (A) the motor can draw at speed (m/s) from busVoltage (V); 0 when it can draw none.
// Failures are reported under "LinearCurrentGivenMotor" and give no value (read as 0).
std::optional<float> LinearCurrentGivenMotor(float speed, const catalog::iLinearMotor &motor, float busVoltage);

// Walks the speed from standstill to 10 m/s in steps of speedStep and returns the corner points of the
// curve (speeds in "m/s", forces in "N", SystemID 0). The current never exceeds currentLimit; with peak
// the force constant may drop to the saturated value Fp / Ip. Errors of the motor's values or of the
// arithmetic raise AppError to the caller. A step that does not advance the speed is reported under
// "LinearCurveCalculate" and gives no curve.
std::unique_ptr<catalog::PerformanceCurve> LinearCurveCalculate(float speedStep, float busVoltage,
                                                                const catalog::iLinearMotor &motor, float currentLimit,
                                                                bool peak);

// The linear-motor curve editor's computation: loads the catalog system with its motor and drive, limits
// the peak and continuous currents to the smaller of the motor's and the drive's ratings, computes the
// peak curve (0.001 m/s steps, 240 V) and saves it into PeakCurves, then, only when that worked, the
// continuous curve into ContinuousCurves. Every failure, a system that cannot be loaded included, is
// reported under procedure and gives false.
bool LinearSystemCurvesSave(std::int32_t systemId, const QString &procedure);

} // namespace engineering

#pragma once
// The peak speed-torque curve of a servo system computed from its motor and drive constants: one point
// per speed step from standstill to the motor's maximum speed, each the smaller of a hot-motor and a
// cold-motor estimate, then a closing point of torque 0 at the maximum speed. Rows are stored in
// PeakCurves with the unit codes "N-m       " and "RPM       ".
//
// The arithmetic is single precision as stored: the speed is a running single-precision sum of steps
// (so the k-th speed may differ in its last digits from k x step), and each formula forms its terms in
// double and rounds where the curve has always been rounded.
#include "common/texts/Notice.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace curves {

// The motor and drive figures the computation reads, as stored (no unit conversion).
struct Constants {
    float ip = 0; // motor peak current
    float dp = 0; // drive peak current
    float kb = 0; // back-EMF constant, per 1000 rpm
    float rm = 0; // winding resistance
    float inductance = 0;
    std::int16_t poleCount = 0;
    float kt = 0;
    float ktFactor = 0; // saturation factor
    float tf = 0;       // friction torque
    float damping = 0;
    float ampTurnsLimit = 0;
    float turnsPerCoil = 0;
    float nMax = 0;
};

struct Point {
    float torque = 0; // N-m
    float speed = 0;  // rpm
};

// Unit codes of the stored rows, padded to the 10 characters of the column.
inline const QString kTorqueUnits = QStringLiteral("N-m       ");
inline const QString kSpeedUnits = QStringLiteral("RPM       ");

// The largest number of points one curve may have: what a chart data set holds.
constexpr int kMaxPoints = 100;

// The voltage-limited phase current at a speed: the positive root of (a I + E)^2 + (b I)^2 = (V / sqrt 2)^2.
// Above the speed where no root exists the current is 0. The cold motor's back-EMF constant is Kb / 1.065,
// the hot motor's resistance 1.4 R. A = 0 (no resistance and no inductance at that speed) raises 11.
float HotCurrent(float busVoltage, float kb, float speed, float resistance, float inductance, std::int16_t poles);
float ColdCurrent(float busVoltage, float kb, float speed, float resistance, float inductance, std::int16_t poles);

// The shaft torque at a current: Kt reduced by the saturation factor above the ampere-turn limit, times
// 0.98, less friction and damping; the cold case also times 1.065. A limit of 0 with a positive current
// raises 11.
float HotTorque(float kt, float current, float ktFactor, float tf, float damping, float turnsPerCoil, float speed,
                float ampTurnsLimit);
float ColdTorque(float kt, float current, float ktFactor, float tf, float damping, float turnsPerCoil, float speed,
                 float ampTurnsLimit);

// The number of rows a step gives (computed points and the closing point), counted up to kMaxPoints + 1;
// 0 for a step of 0 or less.
int RowCount(float nMax, float speedStep);

// Every row of the curve, the closing (nMax, 0) included. Raises AppError from the formulas; the step
// must be greater than 0 (refused with 5 otherwise).
std::vector<Point> Compute(const Constants &constants, float busVoltage, float speedStep);

} // namespace curves

namespace curves {

// The formula routines as the design names them: a failure is reported under the routine's own name and
// gives 0.
float IHotMotor(float busVoltage, float kb, float speed, float resistance, float inductance, std::int16_t poles);
float IColdMotor(float busVoltage, float kb, float speed, float resistance, float inductance, std::int16_t poles);
float TqHotMotor(float kt, float current, float ktFactor, float tf, float damping, float turnsPerCoil, float speed,
                 float ampTurnsLimit);
float TqColdMotor(float kt, float current, float ktFactor, float tf, float damping, float turnsPerCoil, float speed,
                  float ampTurnsLimit);

// What a computation of the curve did: stored it, or not; a refused step comes with the notice that says
// why, for the window to show ("Error", with the exclamation icon).
struct CurveOutcome {
    bool stored = false;
    std::optional<texts::Notice> refusal;
};

// Appends the computed peak curve of the system to PeakCurves. The step is checked first: 0 or less, or
// so small that the curve would hold more points than a chart draws, is refused with its notice and
// nothing happens. A system, motor or drive that is not found stores nothing (no notice, nothing written). The
// points are all computed before a row is written, and the rows go in one transaction, so a failure
// (reported under "BrushlessCurveCompute") writes nothing. tblSystems, tblMotors and tblAmps keep their
// indexes and current rows. It never deletes rows.
CurveOutcome BrushlessCurveCompute(std::int32_t systemId, float busVoltage, float speedStep);

// Deletes every PeakCurves row of the system in one transaction; a failure is reported under
// "PeakCurveClear" and gives no with the rows as they were.
bool PeakCurveClear(std::int32_t systemId);

// Replaces the system's peak curve by a computed one: the step is checked before anything is deleted,
// then the clear and the computation run in one transaction, so a computation that fails or finds no
// system, motor or drive leaves the stored curve as it was.
CurveOutcome PeakCurveRecompute(std::int32_t systemId, float busVoltage, float speedStep);

} // namespace curves

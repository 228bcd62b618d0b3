#pragma once
// A system's stored curves as chart data sets: the points of one curve table row by row, each speed and
// torque (or force) converted from the row's own unit codes into the display units, speed on the
// horizontal axis when asked. A chart keeps one point count for all its sets, so each data set carries the
// count it is drawn with, large enough for the system's other curves; points beyond a curve's own length
// repeat its last point when the set is sent.
//
// The loaders record the step they have reached in `stage`, so that a failure can be reported with it
// ("strStage = Converting speed value"); they raise what the database and the unit conversion raise. Each
// reads the system's rows by a statement keyed by the system (SystemCurveRows.h), in the order of the curve
// tables' "SystemID" index; the tables' shared recordsets are not moved.
#include <QString>

#include <cstdint>
#include <vector>

namespace curves {

struct CurveDataSet {
    std::vector<float> x;
    std::vector<float> y;
    std::int16_t set = 1;
    std::int16_t count = 0; // the chart's point count while this set is sent (raised to 2 when sent)
    std::int32_t symbol = 4;
};

// Data set numbers of the stored curves.
constexpr std::int16_t kContinuousSet = 1;
constexpr std::int16_t kPeakSet = 2;
constexpr std::int16_t kAltTempSet = 3;
constexpr std::int16_t kStepSet = 1;

// No symbol (4) in report mode or outside developer mode; a plus sign at each point (0) otherwise.
std::int32_t CurveSymbol(bool reportMode);

// A row without a unit for its speed or torque raises CurvePointWithoutUnit (catalog/CurveRowUnit.h): no unit
// can be guessed for it. Null values read as 0.
//
// The continuous curve (ContinuousCurves), less a derating given in N-m (converted into the torque
// display unit first); a torque below 0 is drawn at 0. Count: the larger of its own points and the system's
// peak rows.
CurveDataSet ContinuousCurveSet(std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits,
                                bool reportMode, bool speedOnX, float deratingNm, QString &stage);
// The peak curve (PeakCurves). Count: the larger of the system's peak and continuous rows.
CurveDataSet PeakCurveSet(std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits, bool reportMode,
                          bool speedOnX, QString &stage);
// The continuous curve at one alternate temperature (AltTempCurves). Count: the largest of the system's
// peak, continuous and alternate rows.
CurveDataSet AltTempCurveSet(std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits,
                             std::int32_t altTemp, bool reportMode, bool speedOnX, QString &stage);
// The step curve (StepCurves). Count: its own points.
CurveDataSet StepCurveSet(std::int32_t systemId, const QString &speedUnits, const QString &torqueUnits, bool reportMode,
                          bool speedOnX, QString &stage);

// The system's alternate temperature rise: the first AltTemp its AltTempCurves rows list (a Null one
// counts as 80); none (false) when it has no such rows.
bool AltTempOf(std::int32_t systemId, std::int32_t &altTemp);

// Gives every set the largest count among them, so that no set runs on to points it does not have.
void ShareCount(std::vector<CurveDataSet *> sets);

} // namespace curves

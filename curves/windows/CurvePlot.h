#pragma once
// Sending curves to a speed-torque chart control: a loaded data set, one required point, a PerfCurve.
#include "curves/logic/CurveDataSets.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

namespace catalog {
class PerfCurve;
}
namespace charts {
class ChartObject;
}

namespace curves {

// The set's points with its count and symbol (catalog_lookups::CurveGraph: count raised to 2, short curves
// repeat their last point).
void SendDataSet(const CurveDataSet &set, charts::ChartObject &chart);

// One point as data set `set`, repeated up to the chart's present point count, so the chart keeps the
// curves' count.
void SendPoint(float x, float y, std::int16_t set, std::int32_t symbol, charts::ChartObject &chart);

// Plots a curve as its SetNumber in the given units (PerfCurve::GraphCurve); false after its report.
bool SendCurve(catalog::PerfCurve &curve, const QString &speedUnits, const QString &forceUnits, bool speedOnX,
               charts::ChartObject &chart);

// Plots a curve as its SetNumber with `count` points, a shorter curve repeating its last point, without
// adding points to the curve itself. An empty curve sends nothing.
void SendCurveOver(catalog::PerfCurve &curve, const QString &speedUnits, const QString &forceUnits, bool speedOnX,
                   int count, charts::ChartObject &chart);

// Runs a loader; a failure is reported under procedure with the stage reached, and nothing is returned.
std::optional<CurveDataSet> LoadReported(const QString &procedure,
                                         const std::function<CurveDataSet(QString &stage)> &loader);

// Sends the sets that loaded over the largest point count among them.
void SendLoadedSets(std::initializer_list<std::optional<CurveDataSet> *> sets, charts::ChartObject &chart);

// The axis titles of a speed chart: speed and the value ("Torque", "Force") on the axes the choice puts
// them, each bottom title its caption followed by the units and ")" (the value's caption is the string-table
// number valueBottomText).
void SetSpeedAxisTitles(charts::ChartObject &chart, bool speedX, const QString &speedUnits, const QString &valueTitle,
                        std::int32_t valueBottomText, const QString &valueUnits);

// Sets legend, colour and symbol of one data set.
void SetLegend(charts::ChartObject &chart, std::int16_t set, const QString &legend, std::int32_t color,
               std::int32_t symbol);

// The legends of a speed-force chart: the continuous and peak curves (sets 1, 2), the continuous and peak
// forces required (3, 4) and the force at the maximum speed (5).
void SetSpeedForceLegends(charts::ChartObject &chart);

// Colours as the chart takes them (red in the low byte); the desktop's grey text colour.
namespace Colors {
constexpr std::int32_t Black = 0;
constexpr std::int32_t Red = 0x0000FF;
constexpr std::int32_t Green = 0x00FF00;
constexpr std::int32_t Yellow = 0x00FFFF;
constexpr std::int32_t Blue = 0xFF0000;
constexpr std::int32_t Magenta = 0xFF00FF;
constexpr std::int32_t Cyan = 0xFFFF00;
constexpr std::int32_t GrayText = std::int32_t(0x80000011u);
} // namespace Colors

// Point symbols.
namespace Symbols {
constexpr std::int32_t Plus = 0;
constexpr std::int32_t FilledSquare = 2;
constexpr std::int32_t Diamond = 3;
constexpr std::int32_t None = 4;
constexpr std::int32_t RequiredPlus = 9; // drawn as a plus sign
} // namespace Symbols

} // namespace curves

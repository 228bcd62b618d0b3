#pragma once
// Plotting helpers: one data set of (x, y) points handed to a chart control, and the CurveChart a
// performance curve plots through.
#include "catalog/CurveChart.h"
#include "charts/core/ChartInterface.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace charts {
class ChartObject;
}

namespace catalog_lookups {

// Sends numPoints points as set setNumber of the chart (NumPoints, ThisSet, ThisPoint, XPosData,
// GraphData). Point i is xArray[i - 1], yArray[i - 1]. A count below 2 becomes 2 (the caller's variable
// too); when xArray holds fewer points than the count, its last point fills the rest, so the set always
// holds exactly numPoints points. Neither clears nor draws the chart. Errors (a point beyond the
// chart's capacity, a short yArray) are reported under "CurveGraph in mdlCode" with the stage reached;
// the points sent before stay in the chart.
void CurveGraph(const std::vector<float> &xArray, const std::vector<float> &yArray, std::int16_t setNumber,
                std::int16_t &numPoints, charts::ChartObject &ctlGraph,
                const std::optional<charts::AutoValue> &symbolData = std::nullopt);

// A chart control as the target of PerfCurve::GraphCurve.
class ChartControlCurveChart final : public catalog::CurveChart {
public:
    explicit ChartControlCurveChart(charts::ChartObject &chart) : chart_(chart) {}
    void CurveGraph(const std::vector<float> &x, const std::vector<float> &y, std::int16_t setNumber,
                    std::int16_t numPoints) override;

private:
    charts::ChartObject &chart_;
};

} // namespace catalog_lookups

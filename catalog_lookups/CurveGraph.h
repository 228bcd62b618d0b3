#pragma once
// Plotting helpers: one data set of (x, y) points handed to a chart control, the CurveChart a
// performance curve plots through, and the crossing of two straight curve segments.
#include "catalog/CurveChart.h"
#include "charts/core/ChartInterface.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Charts { class ChartObject; }

namespace mdlCode {

// Sends intNumPoints points as set intSetNumber of the chart (NumPoints, ThisSet, ThisPoint, XPosData,
// GraphData). Point i is xArray[i - 1], yArray[i - 1]. A count below 2 becomes 2 (the caller's variable
// too); when xArray holds fewer points than the count, its last point fills the rest, so the set always
// holds exactly intNumPoints points. Neither clears nor draws the chart. Errors (a point beyond the
// chart's capacity, a short yArray) are reported under "CurveGraph in mdlCode" with the stage reached;
// the points sent before stay in the chart.
void CurveGraph(const std::vector<float> &xArray, const std::vector<float> &yArray, std::int16_t intSetNumber,
                std::int16_t &intNumPoints, Charts::ChartObject &ctlGraph,
                const std::optional<Charts::AutoValue> &symbolData = std::nullopt);

// A chart control as the target of PerfCurve::GraphCurve.
class ChartControlCurveChart final : public CurveChart {
public:
    explicit ChartControlCurveChart(Charts::ChartObject &chart) : chart_(chart) {}
    void CurveGraph(const std::vector<float> &x, const std::vector<float> &y, std::int16_t setNumber,
                    std::int16_t numPoints) override;

private:
    Charts::ChartObject &chart_;
};

// Where the segment (X1, Y1)-(X2, Y2) of one curve crosses the segment (X3, Y3)-(X4, Y4) of another,
// in single precision with the tolerance 0.001:
//  - a vertical first segment meets the second's line at X1 when X1 lies within the second's x range
//    (ends included);
//  - a vertical second segment meets the first only at an end point of the first;
//  - otherwise (not parallel) the crossing of the two lines is written to Xi, Yi, and the answer is yes
//    when it lies strictly inside both x ranges.
// Xi and Yi are left unchanged when there is no candidate point. Errors are reported under
// "CurvesIntersect" and answer no.
bool CurvesIntersect(float X1, float Y1, float X2, float Y2, float X3, float Y3, float X4, float Y4, float &Xi,
                     float &Yi);

} // namespace mdlCode

#pragma once
// Where a performance curve is plotted: one data set of a chart control. The chart host implements it
// by handing the arrays to the chart control's plotting routine; tests use a recording fake.
#include <cstdint>
#include <vector>

namespace catalog {

class CurveChart {
public:
    virtual ~CurveChart() = default;
    // Plots numPoints points of x and y (equal length, at least one point) as data set setNumber.
    virtual void CurveGraph(const std::vector<float> &x, const std::vector<float> &y, std::int16_t setNumber,
                            std::int16_t numPoints) = 0;
};

} // namespace catalog

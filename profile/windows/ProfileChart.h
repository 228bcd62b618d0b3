#pragma once
// The profile chart: the profile editor's chart view over a Tracelumenv3 control (the points as a speed
// line over time with the load as a step curve on the right axis), and the fillers that copy value arrays
// into a chart.
#include "profile/ProfileChartView.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace charts {
class ChartObject;
}

namespace profile {

// Loads one set with load values: intNumPoints below 2 becomes 2; arrays shorter than the count repeat
// their last value. When `clearBeyond`, the load of the points after the count is set to 0, so that
// values of a longer profile drawn before do not widen the load axis.
void DuviriCurveGraph(const std::vector<float> &xArray, const std::vector<float> &yArray,
                      const std::vector<float> &sngTorque, std::int16_t intSetNumber, std::int16_t &intNumPoints,
                      charts::ChartObject &ctlGraph, bool clearBeyond = false);
// Loads one set in green, without load values.
void SegmentCurveGraph(const std::vector<float> &xArray, const std::vector<float> &yArray, std::int16_t intSetNumber,
                       std::int16_t &intNumPoints, charts::ChartObject &ctlGraph);

// The profile editor's chart over a chart control (which outlives it).
class ProfileChartControl : public ProfileChartView {
public:
    explicit ProfileChartControl(charts::ChartObject &chart) : chart_(chart) {}

    void CaptionOnlyOff() override;
    void Clear() override;
    void DataReset() override;
    void PlotFailed() override;
    void Captions(const ProfilePlotRequest &request, const QString &loadUnits) override;
    void PlotStart(const ProfilePlotRequest &request, const QString &loadUnits) override;
    void PlotPoints(const ProfilePlotData &data, const QString &loadUnits, const ProfilePlotRequest &request) override;
    void SegmentHighlight(const std::vector<float> &time, const std::vector<float> &speed) override;

private:
    // The axis titles and the load legend; unit arguments are unit codes.
    void CaptionsIn(const QString &speedUnits, const QString &timeUnits, const QString &loadUnits,
                    const ProfilePlotRequest &request);

    charts::ChartObject &chart_;
};

// Empties the chart's data and draws the empty chart.
void ProfileChartClear(charts::ChartObject &chart);
// Empties the chart's data and leaves it in caption-only mode until the next save.
void ProfileChartCaptionOnly(charts::ChartObject &chart);

} // namespace profile

#pragma once
// What the profile editor asks of its chart. The window side implements it over the chart control
// (ProfileChartControl); the re-solve of a stored profile without a window passes none.
#include "profile/ProfilePlotData.h"

#include <QString>

#include <vector>

namespace profile {

class ProfileChartView {
public:
    virtual ~ProfileChartView() = default;

    // Leaves caption-only mode, so that the next drawing shows the profile.
    virtual void CaptionOnlyOff() = 0;
    // Empties the chart's data and draws the empty chart.
    virtual void Clear() = 0;
    // Empties the chart's data; the picture keeps the last drawing.
    virtual void DataReset() = 0;
    // After a failed plot: the data emptied and the picture cleared.
    virtual void PlotFailed() = 0;
    // The axis titles and the load legend of the mechanism, in the window's units (request.speedUnits and
    // timeUnits): the captions of a chart without points. Draws nothing.
    virtual void Captions(const ProfilePlotRequest &request, const QString &loadUnits) = 0;
    // Before the stored points are read: the chart made ready for the profile alone, or for the profile
    // with a stored segment drawn over it (request.twoSets), captioned as Captions does.
    virtual void PlotStart(const ProfilePlotRequest &request, const QString &loadUnits) = 0;
    // The points read, in the chart's units: the speed line and the load steps, drawn unless
    // request.suppressGraph.
    virtual void PlotPoints(const ProfilePlotData &data, const QString &loadUnits,
                            const ProfilePlotRequest &request) = 0;
    // Draws one segment over the profile, highlighted: two points in the chart's time and speed units.
    virtual void SegmentHighlight(const std::vector<float> &time, const std::vector<float> &speed) = 0;
};

} // namespace profile

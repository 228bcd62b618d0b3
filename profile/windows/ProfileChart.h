#pragma once
// The profile chart: the stored points of a mechanism as a speed line over time with the load as a step
// curve on the right axis (a Tracelumenv3 control), and the fillers that copy value arrays into a chart.
#include "engineering/ProfilePoints.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace Charts {
class ChartObject;
}

// The chart's point capacity.
inline constexpr int kChartPointCapacity = 100;

// Loads one set with load values: intNumPoints below 2 becomes 2; arrays shorter than the count repeat
// their last value. When `clearBeyond`, the load of the points after the count is set to 0, so that
// values of a longer profile drawn before do not widen the load axis.
void DuviriCurveGraph(const std::vector<float> &xArray, const std::vector<float> &yArray,
                      const std::vector<float> &sngTorque, std::int16_t intSetNumber, std::int16_t &intNumPoints,
                      Charts::ChartObject &ctlGraph, bool clearBeyond = false);
// Loads one set in green, without load values.
void SegmentCurveGraph(const std::vector<float> &xArray, const std::vector<float> &yArray, std::int16_t intSetNumber,
                       std::int16_t &intNumPoints, Charts::ChartObject &ctlGraph);

struct ProfilePlotRequest {
    std::int32_t mechId = 0;
    bool rotaryTitle = false;     // right title "Tq." (rotary or direct entry) rather than "F"
    bool twoSets = false;         // a custom profile with a stored segment shown over it
    bool suppressGraph = false;   // fill the chart, draw nothing
    QString thrustLoadUnits;      // the load unit list's text: the fallback load unit
    QString torqueLegend = QStringLiteral("Thrust Load");
};

struct ProfilePlotResult {
    bool plotted = false;   // at least one stored point
    QString speedUnits;     // codes of the first point's units; empty without points
    QString timeUnits;
};

// Fills (and unless suppressed draws) the chart from the mechanism's stored points, read into `points`
// with the current mechanism row's load as default. tblProfilePoints is put back on the row it stood
// on. Errors (a unit without conversion, more points than the chart holds) reach the caller. Without a
// chart (nullptr) the points are read and checked alike and nothing is drawn.
ProfilePlotResult ProfilePlotFill(Charts::ChartObject *chart, ProfilePoints &points, const ProfilePlotRequest &request);

// Empties the chart's data and draws the empty chart.
void ProfileChartClear(Charts::ChartObject &chart);
// Empties the chart's data and leaves it in caption-only mode until the next save.
void ProfileChartCaptionOnly(Charts::ChartObject &chart);

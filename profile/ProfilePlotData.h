#pragma once
// What the profile chart draws of a profile's points, apart from the chart control.
#include "engineering/ProfilePoints.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace profile {

class ProfileChartView;

// The chart's point capacity.
inline constexpr int kChartPointCapacity = 100;

// The chart's copy of the points, in the units of the first point (speed and time) and of the load.
struct ProfilePlotData {
    QString speedUnits; // code of the first point's speed unit
    QString timeUnits;  // code of the first point's time unit
    std::vector<float> time;
    std::vector<float> speed;
    std::vector<float> load;
};

// Converts the points. A point without load counts 0, whatever its stored load unit.
ProfilePlotData PlotDataOf(const engineering::ProfilePoints &points, const QString &loadUnits);

struct ProfilePlotRequest {
    std::int32_t mechId = 0;
    bool rotaryTitle = false;   // right title "Tq." (rotary or direct entry) rather than "F"
    bool twoSets = false;       // a custom profile with a stored segment shown over it
    bool suppressGraph = false; // fill the chart, draw nothing
    QString thrustLoadUnits;    // the load unit list's text: the fallback load unit
    QString torqueLegend = QStringLiteral("Thrust Load");
    // Codes of the speed and time units the window shows: the axis captions while there are no points
    // (points are drawn in the units of the first point).
    QString speedUnits;
    QString timeUnits;
};

struct ProfilePlotResult {
    bool plotted = false; // at least one stored point
    QString speedUnits;   // codes of the first point's units; empty without points
    QString timeUnits;
};

// Reads the mechanism's stored points into `points`, with the current mechanism row's load as default,
// and has the chart draw them. tblProfilePoints is put back on the row it stood on. Errors (a unit
// without conversion, more points than the chart holds) reach the caller. Without a chart (nullptr) the
// points are read and checked alike and nothing is drawn.
ProfilePlotResult ProfilePlotFill(ProfileChartView *chart, engineering::ProfilePoints &points,
                                  const ProfilePlotRequest &request);

} // namespace profile

#pragma once
// What the profile chart draws of a profile's points, apart from the chart control.
#include "engineering/ProfilePoints.h"

#include <QString>
#include <vector>

// The chart's copy of the points, in the units of the first point (speed and time) and of the load.
struct ProfilePlotData {
    QString speedUnits;   // code of the first point's speed unit
    QString timeUnits;    // code of the first point's time unit
    std::vector<float> time;
    std::vector<float> speed;
    std::vector<float> load;
};

// Converts the points. A point without load counts 0, whatever its stored load unit.
ProfilePlotData PlotDataOf(const ProfilePoints &points, const QString &loadUnits);

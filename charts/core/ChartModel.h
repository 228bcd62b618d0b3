#pragma once
// Everything one chart control keeps: its kind, settings, data and the plotting transform that the
// axes drawing fixes and the data drawing reads.
#include "charts/core/ChartData.h"
#include "charts/core/ChartKind.h"
#include "charts/core/ChartSettings.h"

#include <cstdint>

namespace charts {

// Pixel of value 0 and pixels per unit of each axis. A point (X, Y) lies at
// (XOrigin + X * XScale, YOrigin - Y * YScale); a torque T at TorqueOrigin - T * TorqueScale.
struct PlotTransform {
    std::int32_t YOrigin = 0;
    std::int32_t XOrigin = 0;
    std::int32_t TorqueOrigin = 0;
    std::int32_t PlotHeight = 0;
    std::int32_t PlotWidth = 0;
    float XScale = 0;
    float YScale = 0;
    float TorqueScale = 0;
};

struct ChartModel {
    explicit ChartModel(ChartKind chartKind) : kind(chartKind), settings(DefaultSettings(chartKind)), data(chartKind) {}

    bool IsSpeedTorque() const { return kind == ChartKind::SpeedTorque; }
    // Smallest and largest value of a table over the sets and points in use.
    float DataMin(PointTable table) const { return data.DataMin(table, settings.NumSets, settings.NumPoints); }
    float DataMax(PointTable table) const { return data.DataMax(table, settings.NumSets, settings.NumPoints); }

    ChartKind kind;
    ChartSettings settings;
    ChartData data;
    PlotTransform transform;
};

} // namespace charts

#pragma once
// The small chart of the curve-entry windows as a chart object: its members by name and by dispatch
// identifier, as the curve plotters (catalog_lookups::CurveGraph) address a chart.
#include "charts/windows/ChartObject.h"

namespace glintplot {
class GlintplotControl;
}

namespace curve_windows {

constexpr const char *kSmallChartClass = "Glintplot.GlintplotControl";

// A chart object over the control; it stays valid as long as the control lives.
charts::ChartObject SmallChartObject(glintplot::GlintplotControl *control);

} // namespace curve_windows

#pragma once
// GraphDraw: the layout, the graph title, the axes, the data sets with their point symbols (and
// the profile chart's torque step curve) and the legend, painted over what the picture holds.

namespace charts {

class Canvas;
struct ChartModel;

// Point symbol codes of a set.
namespace SymbolCode {
constexpr int Plus = 0;
constexpr int Triangle = 1;
constexpr int Square = 2;
constexpr int Diamond = 3;
constexpr int None = 4;
constexpr int ShortLine = 5;
} // namespace SymbolCode

// Draws the chart; nothing while CaptionOnly is set. Errors (counts beyond the tables, an
// overflowing scale) end the drawing where they happen and pass to the caller; what was drawn stays.
void GraphDraw(ChartModel &model, Canvas &canvas, bool skipAxes);

// The torque marker at (x, y) in pixels: a square filled in the torque colour. False after an error.
bool TorqueSymbolDraw(ChartModel &model, Canvas &canvas, float x, float y);

} // namespace charts

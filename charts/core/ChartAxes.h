#pragma once
// The axes of a chart: scales fitted to the data, the plotting transform, grid, axis lines, tick
// marks, number labels and axis titles, and the optional top and right scales.

namespace charts {

class Canvas;
struct ChartModel;

// Draws the axes from the layout outputs and fixes the plotting transform. Raises 9 when the
// counts exceed the tables and 6 when a scale overflows, before anything is drawn.
void AxesDraw(ChartModel &model, Canvas &canvas);

} // namespace charts

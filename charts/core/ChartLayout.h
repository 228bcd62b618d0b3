#pragma once
// The layout of a chart: the bands of the graph title, the top axis, the plot rectangle, the bottom
// labels and title and the legend lines, and the side margins, computed from the fonts, texts,
// options and the size of the drawing surface.
#include <cstdint>

namespace charts {

class Canvas;
struct ChartModel;

// Computes every layout output of the settings. Returns false when a step failed; the outputs
// computed before it keep their new values and the canvas keeps the font of that step.
bool GraphPositionsSet(ChartModel &model, Canvas &canvas);

// Column and line (1-based) of a set's legend entry: two columns up to four sets, three beyond.
void LegendSlot(int numSets, int set, int &column, int &line);

// Width of the left or right axis title block: the wider of the title and "(units)", in the
// axes-title font. 0 after an error.
std::int32_t LeftTitleWidth(ChartModel &model, Canvas &canvas);
std::int32_t RightTitleWidth(ChartModel &model, Canvas &canvas);

// Width of the widest number label of the left or right axis, in the label font. Errors of the
// scaling pass to the caller.
std::int32_t LeftHashWidth(ChartModel &model, Canvas &canvas);
std::int32_t RightHashWidth(ChartModel &model, Canvas &canvas);

} // namespace charts

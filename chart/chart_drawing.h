// Draws a validated chart onto an open PLplot stream: layout, grid, axes,
// curves, category markers, labels and legend.
#pragma once

#include "chart/chart.h"

class plstream;

namespace looprange {

// The stream must be initialised with the chart colour map (chart_style.h).
// line_width is for the data lines, in the device's width units.
void draw_chart(plstream& pls, const Chart& chart, double line_width);

}  // namespace looprange

// Draws a validated chart onto an open PLplot stream: layout, grid, axes,
// curves, category markers, labels and legend.
#ifndef LOOPRANGE_CHART_CHART_DRAWING_H_
#define LOOPRANGE_CHART_CHART_DRAWING_H_

#include "chart/chart.h"

class plstream;

namespace looprange {

// The stream must be initialised with the chart colour map (chart_style.h)
// on a page height_px pixels tall. Throws ChartError when the legend leaves
// no room for the plot, saying how wide a page would have room.
void draw_chart(plstream& pls, const Chart& chart, int height_px);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_CHART_DRAWING_H_

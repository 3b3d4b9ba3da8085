// The colour bar that stands in for the legend entries of many curves: a
// strip of the colour map beside a scale of the curves' quantity, its label
// above, placed right of the plot below the legend of point categories.
#ifndef LOOPRANGE_CHART_COLOUR_BAR_H_
#define LOOPRANGE_CHART_COLOUR_BAR_H_

#include <vector>

#include "chart/axis_scale.h"
#include "chart/chart.h"
#include "chart/chart_style.h"

class plstream;

namespace looprange {

// Whether the chart tells its curves apart by a colour bar: it has a curve
// quantity and more than kMostLegendCurves series.
bool has_colour_bar(const Chart& chart);

// The bar's scale: the series' quantity values widened to round ends, as an
// axis would be. The chart must have a curve quantity and valid values.
AxisScale colour_bar_scale(const Chart& chart);

// The colour of a curve of quantity `value` against the bar's scale.
Rgb colour_bar_colour(const AxisScale& scale, double value);

// Selects `colour` for what is drawn next, by way of kColourMapColour.
void select_colour(plstream& pls, Rgb colour);

// Room the bar takes beside the plot, in character heights: across, with
// its tick labels and label; and the least height it needs, label included.
double colour_bar_width_chars(const Chart& chart, const AxisScale& scale);
constexpr double kColourBarLeastHeight = 8.0;

// Draws the bar with its label's top `top` and the bar's bottom `bottom`
// from the bottom of the page, its left edge `left` from the left; char_x
// and char_y are one character height across and up (all in normalised
// page units). Leaves no tick label function set.
void draw_colour_bar(plstream& pls, const Chart& chart, const AxisScale& scale,
                     double left, double top, double bottom, double char_x,
                     double char_y);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_COLOUR_BAR_H_

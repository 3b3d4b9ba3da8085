// The legend: one line entry per labelled series (unless a colour bar
// stands in for them), then one marker entry per point category that marks
// a point, placed to the right of the plot where it hides no data.
#ifndef LOOPRANGE_CHART_CHART_LEGEND_H_
#define LOOPRANGE_CHART_CHART_LEGEND_H_

#include <string>
#include <vector>

#include "chart/chart.h"

class plstream;

namespace looprange {

struct LegendEntry {
  std::string text;    // as given; escaped when drawn
  int colour;          // colour map 0 index
  int line_style;      // plsty index; 0 for a marker entry
  const char* marker;  // nullptr for a line entry
};

// The entries, series first; `with_series` false leaves them out.
std::vector<LegendEntry> legend_entries(const Chart& chart, bool with_series);

// Legend proportions in character heights of the chart text, so the layout
// can leave room before anything is drawn.
constexpr double kLegendTextScale = 0.9;
constexpr double kLegendSampleChars = 2.5;  // length of a line sample
// Width and height of the legend box; 0 for no entries.
double legend_width_chars(const std::vector<LegendEntry>& entries);
double legend_height_chars(const std::vector<LegendEntry>& entries);
// The height of a legend box of `rows` entries.
double legend_rows_height_chars(std::size_t rows);
// Entries that fit in a box `height_chars` tall.
std::size_t legend_entries_within(double height_chars);

// Gap between the plot frame and the legend box, in character heights.
constexpr double kLegendGap = 1.0;

// Draws the legend in a box with its top left corner `left` across and
// `down` down from the top left of the page; char_x and char_y are one
// character height across and up the page (all in normalised page units).
void draw_legend(plstream& pls, const std::vector<LegendEntry>& entries,
                 double left, double down, double char_x, double char_y,
                 double line_width);

}  // namespace looprange

#endif  // LOOPRANGE_CHART_CHART_LEGEND_H_

#include "chart/chart_legend.h"

#include <plplot/plstream.h>

#include <algorithm>

#include "chart/chart_style.h"
#include "chart/plplot_text.h"

namespace looprange {
namespace {

// Rows, in character heights: PLplot spaces them by the full character
// height, not the legend's smaller text.
constexpr double kTextSpacing = 2.0;
constexpr double kTextOffset = 0.6;  // sample to text, in character widths

// PLplot sizes its own legend box by its measure of the text, which for
// the svg device (no font metrics) comes out up to a quarter wider than the
// text shows, and the box then runs off the page. So the box is drawn here,
// as wide as the layout reserved and as tall as PLplot's rows.
void draw_box(plstream& pls, double left, double top, double width,
              double height) {
  pls.vpor(0.0, 1.0, 0.0, 1.0);
  pls.wind(0.0, 1.0, 0.0, 1.0);
  PLFLT x[] = {left, left + width, left + width, left, left};
  PLFLT y[] = {top, top, top - height, top - height, top};
  pls.col0(kBackgroundColour);
  pls.fill(4, x, y);
  pls.col0(kGridColour);
  pls.line(5, x, y);
}

}  // namespace

std::vector<LegendEntry> legend_entries(const Chart& chart, bool with_series) {
  std::vector<LegendEntry> entries;
  for (std::size_t i = 0; with_series && i < chart.series.size(); ++i) {
    const ChartSeries& series = chart.series[i];
    if (series.label.empty()) continue;
    entries.push_back({series.label, series_colour(chart, i),
                       plplot_line_style(series.line), nullptr});
  }
  std::vector<bool> used(chart.category_names.size(), false);
  for (const ChartSeries& series : chart.series)
    for (std::size_t k : series.categories) used[k] = true;
  for (std::size_t k = 0; k < chart.category_names.size(); ++k)
    if (used[k])
      entries.push_back(
          {chart.category_names[k], category_colour(k), 0, category_marker(k)});
  return entries;
}

double legend_width_chars(const std::vector<LegendEntry>& entries) {
  if (entries.empty()) return 0.0;
  int widest = 0;
  for (const LegendEntry& e : entries)
    widest = std::max(widest, shown_length(escape_plplot_text(e.text)));
  // Sample, gap, text, and a margin inside the box on either side.
  return kLegendSampleChars +
         (kTextOffset + widest * kGlyphWidth + 2.0) * kLegendTextScale;
}

double legend_height_chars(const std::vector<LegendEntry>& entries) {
  return legend_rows_height_chars(entries.size());
}

double legend_rows_height_chars(std::size_t rows) {
  return static_cast<double>(rows) * kTextSpacing;
}

std::size_t legend_entries_within(double height_chars) {
  return height_chars > 0.0
             ? static_cast<std::size_t>(height_chars / kTextSpacing)
             : 0;
}

void draw_legend(plstream& pls, const std::vector<LegendEntry>& entries,
                 double left, double down, double char_x, double char_y,
                 double line_width) {
  if (entries.empty()) return;
  const std::size_t n = entries.size();
  draw_box(pls, left, 1.0 - down, legend_width_chars(entries) * char_x,
           legend_height_chars(entries) * char_y);
  std::vector<std::string> texts;
  std::vector<const char*> text_ptrs, markers;
  std::vector<PLINT> options, text_colours, colours, styles, counts;
  std::vector<PLFLT> widths, marker_scales;
  texts.reserve(n);
  for (const LegendEntry& e : entries) {
    texts.push_back(escape_plplot_text(e.text));
    text_ptrs.push_back(texts.back().c_str());
    options.push_back(e.marker ? PL_LEGEND_SYMBOL : PL_LEGEND_LINE);
    text_colours.push_back(kInkColour);
    colours.push_back(e.colour);
    styles.push_back(e.marker ? 1 : e.line_style);
    widths.push_back(line_width);
    markers.push_back(e.marker ? e.marker : "");
    marker_scales.push_back(kMarkerScale);
    counts.push_back(1);
  }
  PLFLT legend_width = 0.0, legend_height = 0.0;
  pls.legend(&legend_width, &legend_height, 0,
             PL_POSITION_LEFT | PL_POSITION_TOP | PL_POSITION_INSIDE |
                 PL_POSITION_SUBPAGE,
             left, down, kLegendSampleChars * char_x, kBackgroundColour,
             kGridColour, 1, 0, 0, static_cast<PLINT>(n), options.data(),
             kTextOffset, kLegendTextScale, kTextSpacing, 0.0,
             text_colours.data(), text_ptrs.data(), nullptr, nullptr, nullptr,
             nullptr, colours.data(), styles.data(), widths.data(),
             colours.data(), marker_scales.data(), counts.data(),
             markers.data());
}

}  // namespace looprange

#include "chart/colour_bar.h"

#include <plplot/plstream.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "chart/chart_legend.h"
#include "chart/colour_map.h"
#include "chart/plplot_text.h"

namespace looprange {
namespace {

// Proportions in character heights of the chart text; the bar's text is as
// large as the legend's.
constexpr double kBarWidth = 1.5;
constexpr double kLabelRow = 2.0;  // from the label's top to the bar's top
// From the bar's right edge to the end of its tick labels' room: the
// outward ticks, the gap PLplot leaves, and a margin.
constexpr double kTickRoom = 1.6;
// Slices of the colour strip: more than the eye tells apart at any size.
constexpr int kSlices = 128;

double drawing_value(const AxisScale& scale, double value) {
  return scale.log ? std::log10(value) : value;
}

void label_bar_tick(PLINT, PLFLT value, char* label, PLINT length,
                    PLPointer data) {
  const std::string text =
      tick_label(*static_cast<const AxisScale*>(data), value);
  std::snprintf(label, static_cast<std::size_t>(length), "%s", text.c_str());
}

}  // namespace

void select_colour(plstream& pls, Rgb colour) {
  pls.scol0(kColourMapColour, colour.r, colour.g, colour.b);
  pls.col0(kColourMapColour);
}

bool has_colour_bar(const Chart& chart) {
  return chart.curve_quantity && chart.series.size() > kMostLegendCurves;
}

AxisScale colour_bar_scale(const Chart& chart) {
  const auto [lo, hi] =
      std::minmax_element(chart.series.begin(), chart.series.end(),
                          [](const ChartSeries& a, const ChartSeries& b) {
                            return a.quantity_value < b.quantity_value;
                          });
  return make_axis_scale(lo->quantity_value, hi->quantity_value,
                         chart.curve_quantity->log);
}

Rgb colour_bar_colour(const AxisScale& scale, double value) {
  return colour_map((drawing_value(scale, value) - scale.lo) /
                    (scale.hi - scale.lo));
}

double colour_bar_width_chars(const Chart& chart, const AxisScale& scale) {
  const double label =
      shown_length(escape_plplot_text(chart.curve_quantity->label)) *
      kGlyphWidth;
  const double bar =
      kBarWidth + kTickRoom + widest_tick_label(scale) * kDigitWidth;
  return std::max(label, bar) * kLegendTextScale;
}

void draw_colour_bar(plstream& pls, const Chart& chart, const AxisScale& scale,
                     double left, double top, double bottom, double char_x,
                     double char_y) {
  const double bar_top = top - kLabelRow * kLegendTextScale * char_y;
  pls.vpor(left, left + kBarWidth * kLegendTextScale * char_x, bottom, bar_top);
  pls.wind(0.0, 1.0, scale.lo, scale.hi);
  // Each slice reaches halfway into the next, which covers it again: no
  // seam of background shows between them when drawn smoothed.
  const double slice = (scale.hi - scale.lo) / kSlices;
  for (int i = 0; i < kSlices; ++i) {
    const double from = scale.lo + i * slice;
    const double to = std::min(scale.hi, from + 1.5 * slice);
    PLFLT x[] = {0.0, 1.0, 1.0, 0.0};
    PLFLT y[] = {from, from, to, to};
    select_colour(pls, colour_map((i + 0.5) / kSlices));
    pls.fill(4, x, y);
  }
  pls.schr(0.0, kLegendTextScale);  // 0: keep the default height
  pls.col0(kInkColour);
  AxisScale labels = scale;
  pls.slabelfunc(label_bar_tick, &labels);
  PLFLT frame_x[] = {0.0, 1.0, 1.0, 0.0, 0.0};
  PLFLT frame_y[] = {scale.lo, scale.lo, scale.hi, scale.hi, scale.lo};
  pls.line(5, frame_x, frame_y);
  // Ticks and labels on the right only, the ticks pointing outwards ("i")
  // so they hide no colour, the labels upright ("v").
  pls.box("", 0.0, 0, (std::string("cimstvo") + (scale.log ? "l" : "")).c_str(),
          scale.major_step, 0);
  pls.slabelfunc(nullptr, nullptr);
  // mtex offsets count in the current, smaller, character height.
  pls.mtex("t", kLabelRow - 1.0, 0.0, 0.0,
           escape_plplot_text(chart.curve_quantity->label).c_str());
  pls.schr(0.0, 1.0);
}

}  // namespace looprange

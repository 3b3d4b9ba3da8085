#include "chart/chart_drawing.h"

#include <plplot/plstream.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "chart/axis_scale.h"
#include "chart/chart_legend.h"
#include "chart/chart_style.h"
#include "chart/marker_thinning.h"
#include "chart/plplot_text.h"

namespace looprange {
namespace {

struct Scales {
  AxisScale x, y;
};

// Proportions of the subpage (normalised coordinates, 0..1 each way).
struct Layout {
  double char_x, char_y;  // one character height across and up the page
  double left, right, bottom, top;  // viewport edges
};

AxisScale scale_for(const Chart& chart, bool x_axis) {
  double lo = HUGE_VAL, hi = -HUGE_VAL;
  for (const ChartSeries& s : chart.series) {
    const std::vector<double>& values = x_axis ? s.x : s.y;
    const auto [min, max] = std::minmax_element(values.begin(), values.end());
    lo = std::min(lo, *min);
    hi = std::max(hi, *max);
  }
  return make_axis_scale(lo, hi, x_axis ? chart.log_x : chart.log_y);
}

std::vector<double> to_drawing(const std::vector<double>& values, bool log) {
  std::vector<double> out(values);
  if (log)
    for (double& v : out) v = std::log10(v);
  return out;
}

// PLplot calls back for every tick label so ours match the layout's sums.
void label_tick(PLINT axis, PLFLT value, char* label, PLINT length,
                PLPointer data) {
  const Scales& scales = *static_cast<const Scales*>(data);
  const std::string text =
      tick_label(axis == PL_X_AXIS ? scales.x : scales.y, value);
  std::snprintf(label, static_cast<std::size_t>(length), "%s", text.c_str());
}

// Where PLplot's own axis text sits, in character heights from the frame:
// y tick labels end this far left of it, x tick labels are centred this far
// below it. Text is placed by its middle.
constexpr double kYTickGap = 0.6;
constexpr double kXTickCentre = 1.5;
constexpr double kTitleScale = 1.2;
// Below this share of the page width the plot is not worth drawing.
constexpr double kLeastPlotShare = 0.3;

double y_label_offset(const Scales& scales) {
  // The label is about 1.4 characters thick, descenders included.
  return kYTickGap + widest_tick_label(scales.y) * kDigitWidth + 0.4 + 0.7;
}
constexpr double kXLabelOffset = kXTickCentre + 1.5;
// The top tick label stands half a character above the frame: the text
// over the plot keeps clear of it.
constexpr double kSubtitleOffset = 1.6;
double title_offset(const Chart& chart) {  // in base character heights
  return chart.subtitle.empty() ? 1.7 : kSubtitleOffset + 0.5 + 1.0;
}

Layout make_layout(const Chart& chart, const Scales& scales,
                   const std::vector<LegendEntry>& legend, double width_mm,
                   double height_mm, double char_mm) {
  Layout l;
  l.char_x = char_mm / width_mm;
  l.char_y = char_mm / height_mm;
  l.left = (y_label_offset(scales) + 0.7 + 0.5) * l.char_x;
  l.bottom = (kXLabelOffset + 0.5 + 0.6) * l.char_y;
  l.top = 1.0 - (title_offset(chart) + kTitleScale / 2.0 + 0.5) * l.char_y;
  const double legend_chars = legend_width_chars(legend);
  l.right = 1.0 - (legend_chars > 0.0 ? kLegendGap + legend_chars + 0.6 : 1.5) *
                      l.char_x;
  if (l.right - l.left < kLeastPlotShare)
    throw ChartError(
        "the legend is too wide for the chart: shorten the "
        "series labels or make the chart wider");
  if (legend_height_chars(legend) * l.char_y > l.top)
    throw ChartError("the legend has too many entries (" +
                     std::to_string(legend.size()) +
                     ") for the chart: make it taller");
  return l;
}

void draw_grid_and_axes(plstream& pls, const Chart& chart, const Scales& s) {
  const std::string log_x = chart.log_x ? "l" : "";
  const std::string log_y = chart.log_y ? "l" : "";
  // Minor grid only on logarithmic axes, where it marks 2, 3 ... 9.
  pls.col0(kMinorGridColour);
  pls.box((log_x + (chart.log_x ? "h" : "")).c_str(), s.x.major_step, 0,
          (log_y + (chart.log_y ? "h" : "")).c_str(), s.y.major_step, 0);
  pls.col0(kGridColour);
  pls.box((log_x + "g").c_str(), s.x.major_step, 0, (log_y + "g").c_str(),
          s.y.major_step, 0);
  pls.col0(kInkColour);
  pls.box(("bcnsto" + log_x).c_str(), s.x.major_step, 0,
          ("bcnstvo" + log_y).c_str(), s.y.major_step, 0);
}

void draw_curves(plstream& pls, const Chart& chart, double line_width) {
  pls.width(line_width);
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const ChartSeries& s = chart.series[i];
    const std::vector<double> x = to_drawing(s.x, chart.log_x);
    const std::vector<double> y = to_drawing(s.y, chart.log_y);
    pls.col0(series_colour(chart, i));
    pls.lsty(plplot_line_style(s.line));
    pls.line(static_cast<PLINT>(x.size()), x.data(), y.data());
  }
  pls.lsty(1);
}

// Where drawing coordinates land on the page, in character heights.
std::vector<PagePoint> page_points(const std::vector<double>& x,
                                   const std::vector<double>& y,
                                   const Layout& l, const Scales& s) {
  std::vector<PagePoint> points;
  for (std::size_t i = 0; i < x.size(); ++i)
    points.push_back(
        {(x[i] - s.x.lo) / (s.x.hi - s.x.lo) * (l.right - l.left) / l.char_x,
         (y[i] - s.y.lo) / (s.y.hi - s.y.lo) * (l.top - l.bottom) / l.char_y});
  return points;
}

// PLplot clips to the viewport, which would cut markers on the frame in
// half: they are drawn in a viewport one character larger all round, its
// window widened to match so points land where they did.
void draw_markers(plstream& pls, const Chart& chart, const Layout& l,
                  const Scales& s) {
  const double pad_x = 1.0 * l.char_x, pad_y = 1.0 * l.char_y;
  const double units_x = (s.x.hi - s.x.lo) / (l.right - l.left);
  const double units_y = (s.y.hi - s.y.lo) / (l.top - l.bottom);
  pls.vpor(l.left - pad_x, l.right + pad_x, l.bottom - pad_y, l.top + pad_y);
  pls.wind(s.x.lo - pad_x * units_x, s.x.hi + pad_x * units_x,
           s.y.lo - pad_y * units_y, s.y.hi + pad_y * units_y);
  pls.schr(0.0, kMarkerScale);  // 0: keep the default height
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const ChartSeries& series = chart.series[i];
    if (series.categories.empty()) continue;
    const std::vector<double> x = to_drawing(series.x, chart.log_x);
    const std::vector<double> y = to_drawing(series.y, chart.log_y);
    const std::vector<bool> drawn = markers_to_draw(
        page_points(x, y, l, s), series.categories, kMarkerSpacing);
    for (std::size_t p = 0; p < x.size(); ++p) {
      if (!drawn[p]) continue;
      const std::size_t k = series.categories[p];
      pls.col0(category_colour(chart, k));
      pls.string(1, &x[p], &y[p], category_marker(k));
    }
  }
  pls.schr(0.0, 1.0);
  pls.vpor(l.left, l.right, l.bottom, l.top);
  pls.wind(s.x.lo, s.x.hi, s.y.lo, s.y.hi);
}

// Title and subtitle are centred over the plot, but moved in where the
// wider of them would run off the page.
double title_position(const Chart& chart, const Layout& l) {
  const double title_chars =
      std::max(shown_length(escape_plplot_text(chart.title)) * kTitleScale,
               1.0 * shown_length(escape_plplot_text(chart.subtitle)));
  const double half_width = title_chars * kGlyphWidth * l.char_x / 2.0;
  const double margin = 0.5 * l.char_x;
  double centre = (l.left + l.right) / 2.0;
  centre = std::min(centre, 1.0 - margin - half_width);
  centre = std::max(centre, margin + half_width);
  return (centre - l.left) / (l.right - l.left);
}

void draw_labels(plstream& pls, const Chart& chart, const Scales& scales,
                 const Layout& l, double char_mm) {
  pls.col0(kInkColour);
  pls.mtex("b", kXLabelOffset, 0.5, 0.5,
           escape_plplot_text(chart.x_label).c_str());
  pls.mtex("l", y_label_offset(scales), 0.5, 0.5,
           escape_plplot_text(chart.y_label).c_str());
  const double title_at = title_position(chart, l);
  if (!chart.subtitle.empty())
    pls.mtex("t", kSubtitleOffset, title_at, 0.5,
             escape_plplot_text(chart.subtitle).c_str());
  pls.schr(char_mm, kTitleScale);
  // mtex offsets count in the current, now larger, character height.
  pls.mtex("t", title_offset(chart) / kTitleScale, title_at, 0.5,
           escape_plplot_text(chart.title).c_str());
  pls.schr(char_mm, 1.0);
}

}  // namespace

void draw_chart(plstream& pls, const Chart& chart, double line_width) {
  pls.adv(0);
  PLFLT xmin_mm, xmax_mm, ymin_mm, ymax_mm;
  pls.gspa(xmin_mm, xmax_mm, ymin_mm, ymax_mm);
  const double width_mm = xmax_mm - xmin_mm, height_mm = ymax_mm - ymin_mm;
  // Text in proportion to the page, capped by its width for tall pages.
  const double char_mm = std::min(height_mm / 40.0, width_mm / 58.0);
  pls.schr(char_mm, 1.0);

  Scales scales{scale_for(chart, true), scale_for(chart, false)};
  const std::vector<LegendEntry> legend = legend_entries(chart);
  const Layout layout =
      make_layout(chart, scales, legend, width_mm, height_mm, char_mm);

  pls.vpor(layout.left, layout.right, layout.bottom, layout.top);
  pls.wind(scales.x.lo, scales.x.hi, scales.y.lo, scales.y.hi);
  pls.slabelfunc(label_tick, &scales);
  pls.width(std::max(1.0, line_width / 2.0));
  draw_grid_and_axes(pls, chart, scales);
  draw_curves(pls, chart, line_width);
  draw_markers(pls, chart, layout, scales);
  pls.width(std::max(1.0, line_width / 2.0));
  draw_labels(pls, chart, scales, layout, char_mm);
  draw_legend(pls, legend, layout.right + kLegendGap * layout.char_x,
              1.0 - layout.top, layout.char_x, layout.char_y, line_width);
  pls.slabelfunc(nullptr, nullptr);
}

}  // namespace looprange

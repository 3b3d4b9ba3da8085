#include "chart/chart_drawing.h"

#include <plplot/plstream.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "chart/axis_scale.h"
#include "chart/chart_legend.h"
#include "chart/chart_style.h"
#include "chart/colour_bar.h"
#include "chart/marker_thinning.h"
#include "chart/page_measures.h"
#include "chart/plplot_text.h"
#include "chart/subtitle_lines.h"

namespace looprange {
namespace {

struct Scales {
  AxisScale x, y;
  bool categories = false;  // the x axis's
};

// What stands right of the plot: the legend, and below it the colour bar
// when the chart has one.
struct Side {
  std::vector<LegendEntry> legend;
  std::optional<AxisScale> bar;
};

Side side_of(const Chart& chart) {
  Side side;
  if (has_colour_bar(chart)) side.bar = colour_bar_scale(chart);
  side.legend = legend_entries(chart, !side.bar);
  return side;
}

// Proportions of the subpage (normalised coordinates, 0..1 each way).
struct Layout {
  double char_x, char_y;  // one character height across and up the page
  double left, right, bottom, top;  // viewport edges
  // The subtitle as drawn, escaped for PLplot: a line, or several where it
  // is too long for the page.
  std::vector<std::string> subtitle;
  // Rows of the x axis's category names: 2 where a name is wider than its
  // category's share of the axis, every other name then a row lower.
  int category_rows = 1;
  // The legend below the plot, in columns, where beside it it would leave
  // the plot less than kLeastPlotShareWithLegend of the width.
  bool legend_below = false;
  std::size_t legend_columns = 1;
  std::size_t legend_rows = 0;
  double footer = 0.0;  // its line's height, character heights; 0: none
};

AxisScale scale_for(const Chart& chart, bool x_axis) {
  // Categories stand at whole positions, each half a step clear of the
  // frame, a tick and a grid line each.
  if (x_axis && !chart.x_categories.empty())
    return AxisScale{.lo = -0.5,
                     .hi = static_cast<double>(chart.x_categories.size()) - 0.5,
                     .major_step = 1.0};
  if (x_axis && chart.x_step && chart.x_span && !chart.log_x)
    return AxisScale{.lo = chart.x_span->first,
                     .hi = chart.x_span->second,
                     .major_step = *chart.x_step};
  double lo = HUGE_VAL, hi = -HUGE_VAL;
  for (const ChartSeries& s : chart.series) {
    const std::vector<double>& values = x_axis ? s.x : s.y;
    const auto [min, max] = std::minmax_element(values.begin(), values.end());
    lo = std::min(lo, *min);
    hi = std::max(hi, *max);
  }
  if (x_axis && chart.x_span) {
    lo = std::min(lo, chart.x_span->first);
    hi = std::max(hi, chart.x_span->second);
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
// A legend beside the plot leaves it at least this share of the width;
// a wider one goes below the plot.
constexpr double kLeastPlotShareWithLegend = 0.65;

double y_label_offset(const Scales& scales) {
  // The label is about 1.4 characters thick, descenders included.
  return kYTickGap + widest_tick_label(scales.y) * kDigitWidth + 0.4 + 0.7;
}
constexpr double kXLabelOffset = kXTickCentre + 1.5;
constexpr double kCategoryRowStep = 1.2;
double x_label_offset(const Layout& l) {
  return kXLabelOffset + (l.category_rows - 1) * kCategoryRowStep;
}
// The top tick label stands half a character above the frame: the text
// over the plot keeps clear of it.
constexpr double kSubtitleOffset = 1.6;
constexpr double kSubtitleLineStep = 1.25;
double title_offset(const Layout& l) {  // in base character heights
  if (l.subtitle.empty()) return 1.7;
  const double lines = static_cast<double>(l.subtitle.size());
  return kSubtitleOffset + (lines - 1.0) * kSubtitleLineStep + 0.5 + 1.0;
}

// The legend box may reach down to this far above the bottom of the page,
// in character heights.
constexpr double kLegendBottomMargin = 0.5;
// The footer's line at the page's bottom, in character heights, and its
// text's size.
constexpr double kFooterChars = 1.1;
constexpr double kFooterScale = 0.65;

// A legend too wide for the page leaves too little of it to the plot; a
// wider page has room, since text scales with the height: the least width
// that does is worked out from the height, in pixels.
// `below_chars`, where the legend fits below the plot in the page's height,
// is the page width in characters one column of it needs; else 0.
ChartError legend_too_wide(double margins_chars, double below_chars,
                           int height_px) {
  double page_chars = margins_chars / (1.0 - kLeastPlotShare);
  if (below_chars > 0.0) page_chars = std::min(page_chars, below_chars);
  const double width_px = std::ceil(page_chars * height_px / kPageHeightChars);
  if (width_px > kMaxChartSide_px)
    return ChartError{
        "the legend is too wide for the chart: shorten the series labels"};
  return ChartError{"the legend is too wide for the chart: make it at least " +
                    std::to_string(static_cast<int>(width_px)) +
                    " pixels wide"};
}

Layout make_layout(const Chart& chart, const Scales& scales, const Side& side,
                   double width_mm, double height_mm, double char_mm,
                   int height_px) {
  Layout l;
  l.char_x = char_mm / width_mm;
  l.char_y = char_mm / height_mm;
  // A character's width of margin either side.
  l.subtitle = subtitle_lines(
      chart.subtitle, (1.0 - 2.0 * l.char_x) / (kGlyphWidth * l.char_x));
  l.left = (y_label_offset(scales) + 0.7 + 0.5) * l.char_x;
  l.bottom = (kXLabelOffset + 0.5 + 0.6) * l.char_y;
  l.footer = chart.footer.empty() ? 0.0 : kFooterChars;
  l.bottom += l.footer * l.char_y;
  l.top = 1.0 - (title_offset(l) + kTitleScale / 2.0 + 0.5) * l.char_y;
  const double side_chars =
      std::max(legend_width_chars(side.legend),
               side.bar ? colour_bar_width_chars(chart, *side.bar) : 0.0);
  const double right_chars =
      side_chars > 0.0 ? kLegendGap + side_chars + 0.6 : 1.5;
  // Without a colour bar, on a page whose text scales with its height (a
  // wide page: a narrow one keeps the legend beside the plot, as its text
  // shrinks with the width), a legend that would take too much of the
  // width goes below the plot, in as many columns as fit across the page,
  // where the rows leave the plot its share of the height.
  const double legend_chars = legend_width_chars(side.legend);
  const bool text_by_height = l.char_y * kPageHeightChars > 1.0 - 1e-9;
  double below_chars = 0.0;
  if (!side.bar && legend_chars > 0.0 && text_by_height &&
      1.0 - right_chars * l.char_x - l.left < kLeastPlotShareWithLegend) {
    const double across = (1.0 - 2.0 * l.char_x) / l.char_x;
    const auto columns = static_cast<std::size_t>((across + kLegendGap) /
                                                  (legend_chars + kLegendGap));
    const std::size_t n = side.legend.size();
    const std::size_t rows = (n + std::max<std::size_t>(columns, 1) - 1) /
                             std::max<std::size_t>(columns, 1);
    const double bottom =
        l.bottom +
        (legend_rows_height_chars(rows) + kLegendBottomMargin) * l.char_y;
    if (l.top - bottom >= kLeastPlotShare) {
      // One column of it across the page, with a character either side.
      below_chars = legend_chars + 2.0;
      if (columns >= 1) {
        l.legend_below = true;
        l.legend_columns = std::min(columns, n);
        l.legend_rows = rows;
        l.bottom = bottom;
      }
    }
  }
  // With nothing beside it, the plot keeps room for half its last x tick
  // label, which is centred on the frame.
  const double clear_chars =
      1.0 + widest_tick_label(scales.x) * kDigitWidth / 2.0;
  l.right = 1.0 - (l.legend_below ? clear_chars : right_chars) * l.char_x;
  if (l.right - l.left < kLeastPlotShare)
    throw legend_too_wide(l.left / l.char_x + right_chars, below_chars,
                          height_px);
  if (!chart.x_categories.empty()) {
    double widest = 0.0;
    for (const std::string& name : chart.x_categories)
      widest = std::max(widest,
                        shown_length(escape_plplot_text(name)) * kGlyphWidth);
    const double share = (l.right - l.left) / l.char_x /
                         static_cast<double>(chart.x_categories.size());
    // A character's gap between neighbours.
    if (widest + 1.0 > share) {
      l.category_rows = 2;
      l.bottom += kCategoryRowStep * l.char_y;
    }
  }
  // Text scales with the page's height, or with its width when that is
  // narrower (draw_chart): either way as many legend entries fit on a page
  // of any size.
  const double legend_room =
      side.bar
          ? (l.top - l.bottom) / l.char_y - kLegendGap - kColourBarLeastHeight
          : l.top / l.char_y - kLegendBottomMargin - l.footer;
  const std::size_t fit = legend_entries_within(legend_room);
  if (!l.legend_below && side.legend.size() > fit)
    throw ChartError{"the legend has too many entries (" +
                     std::to_string(side.legend.size()) +
                     ") for the chart: at most " + std::to_string(fit) +
                     " fit beside it"};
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
  // Categories have no minor ticks between them, and their names are
  // drawn with the labels.
  const std::string x_ticks = s.categories ? "bcto" : "bcnsto";
  pls.box((x_ticks + log_x).c_str(), s.x.major_step, 0,
          ("bcnstvo" + log_y).c_str(), s.y.major_step, 0);
}

// Lines take palette colours, or with a colour bar the colour of their
// quantity's value along the colour map.
void draw_curves(plstream& pls, const Chart& chart, const Side& side,
                 double line_width) {
  pls.width(line_width);
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const ChartSeries& s = chart.series[i];
    const std::vector<double> x = to_drawing(s.x, chart.log_x);
    const std::vector<double> y = to_drawing(s.y, chart.log_y);
    if (side.bar) {
      select_colour(pls, colour_bar_colour(*side.bar, s.quantity_value));
    } else {
      pls.col0(series_colour(chart, i));
    }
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
  DrawnMarkers others(kMarkerCrowding);
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const ChartSeries& series = chart.series[i];
    if (series.categories.empty()) continue;
    const std::vector<double> x = to_drawing(series.x, chart.log_x);
    const std::vector<double> y = to_drawing(series.y, chart.log_y);
    const std::vector<PagePoint> page = page_points(x, y, l, s);
    const std::vector<bool> drawn =
        markers_to_draw(page, series.categories, kMarkerSpacing);
    for (std::size_t p = 0; p < x.size(); ++p) {
      const std::size_t k = series.categories[p];
      if (!drawn[p] || others.crowd(page[p], k, i)) continue;
      others.add(page[p], k, i);
      pls.col0(category_colour(k));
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
  double title_chars =
      shown_length(escape_plplot_text(chart.title)) * kTitleScale;
  for (const std::string& line : l.subtitle)
    title_chars = std::max(title_chars, 1.0 * shown_length(line));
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
  pls.mtex("b", x_label_offset(l), 0.5, 0.5,
           escape_plplot_text(chart.x_label).c_str());
  // Category names are drawn here rather than as tick labels, so that
  // they can take two rows.
  for (std::size_t i = 0; i < chart.x_categories.size(); ++i) {
    const double at =
        (static_cast<double>(i) - scales.x.lo) / (scales.x.hi - scales.x.lo);
    const double row = static_cast<double>(i % l.category_rows);
    pls.mtex("b", kXTickCentre + row * kCategoryRowStep, at, 0.5,
             escape_plplot_text(chart.x_categories[i]).c_str());
  }
  pls.mtex("l", y_label_offset(scales), 0.5, 0.5,
           escape_plplot_text(chart.y_label).c_str());
  const double title_at = title_position(chart, l);
  for (std::size_t i = 0; i < l.subtitle.size(); ++i) {
    const double below = static_cast<double>(l.subtitle.size() - 1 - i);
    pls.mtex("t", kSubtitleOffset + below * kSubtitleLineStep, title_at, 0.5,
             l.subtitle[i].c_str());
  }
  pls.schr(char_mm, kTitleScale);
  // mtex offsets count in the current, now larger, character height.
  pls.mtex("t", title_offset(l) / kTitleScale, title_at, 0.5,
           escape_plplot_text(chart.title).c_str());
  pls.schr(char_mm, 1.0);
}

}  // namespace

void draw_chart(plstream& pls, const Chart& chart, int height_px) {
  const PageMeasures page = start_page(pls, height_px);
  const double line_width = page.line_width, char_mm = page.char_mm;

  Scales scales{scale_for(chart, true), scale_for(chart, false),
                !chart.x_categories.empty()};
  const Side side = side_of(chart);
  const Layout layout = make_layout(chart, scales, side, page.width_mm,
                                    page.height_mm, char_mm, height_px);

  pls.vpor(layout.left, layout.right, layout.bottom, layout.top);
  pls.wind(scales.x.lo, scales.x.hi, scales.y.lo, scales.y.hi);
  pls.slabelfunc(label_tick, &scales);
  pls.width(std::max(1.0, line_width / 2.0));
  draw_grid_and_axes(pls, chart, scales);
  draw_curves(pls, chart, side, line_width);
  draw_markers(pls, chart, layout, scales);
  pls.width(std::max(1.0, line_width / 2.0));
  draw_labels(pls, chart, scales, layout, char_mm);
  const double side_left = layout.right + kLegendGap * layout.char_x;
  if (layout.legend_below) {
    // Columns of the entries in their order, from the plot's left edge,
    // their top as far above the page's bottom as the rows need.
    const double column =
        (legend_width_chars(side.legend) + kLegendGap) * layout.char_x;
    const double top = (layout.footer + kLegendBottomMargin +
                        legend_rows_height_chars(layout.legend_rows)) *
                       layout.char_y;
    for (std::size_t c = 0; c < layout.legend_columns; ++c) {
      const std::size_t first = c * layout.legend_rows;
      if (first >= side.legend.size()) break;
      const std::vector<LegendEntry> entries(
          side.legend.begin() + static_cast<std::ptrdiff_t>(first),
          side.legend.begin() +
              static_cast<std::ptrdiff_t>(
                  std::min(first + layout.legend_rows, side.legend.size())));
      draw_legend(pls, entries, layout.char_x + static_cast<double>(c) * column,
                  1.0 - top, layout.char_x, layout.char_y, line_width);
    }
  } else {
    draw_legend(pls, side.legend, side_left, 1.0 - layout.top, layout.char_x,
                layout.char_y, line_width);
  }
  pls.slabelfunc(nullptr, nullptr);
  if (side.bar) {
    const double legend_chars = legend_height_chars(side.legend);
    const double bar_top =
        layout.top -
        (legend_chars > 0.0 ? legend_chars + kLegendGap : 0.0) * layout.char_y;
    draw_colour_bar(pls, chart, *side.bar, side_left, bar_top, layout.bottom,
                    layout.char_x, layout.char_y);
  }
  if (!chart.footer.empty()) {
    // In page coordinates, right-aligned a character from the corner.
    pls.vpor(0.0, 1.0, 0.0, 1.0);
    pls.wind(0.0, 1.0, 0.0, 1.0);
    pls.col0(kInkColour);
    pls.schr(char_mm, kFooterScale);
    pls.ptex(1.0 - layout.char_x, 0.35 * layout.char_y, 1.0, 0.0, 1.0,
             escape_plplot_text(chart.footer).c_str());
    pls.schr(char_mm, 1.0);
  }
}

}  // namespace looprange

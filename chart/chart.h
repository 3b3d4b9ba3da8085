// Line charts written to SVG or PNG files: a plain description of what to
// show (Chart) and one call that draws it (render_chart). Drawing uses
// PLplot; nothing of PLplot shows in this header.
#ifndef LOOPRANGE_CHART_CHART_H_
#define LOOPRANGE_CHART_CHART_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace looprange {

// Thrown for anything that keeps a chart from being written: an unknown
// file format, data that cannot be drawn (Kind::chart), or a file that
// cannot be written, the chart itself fine (Kind::write: a missing or
// read-only folder, a full disk).
struct ChartError {
  std::string message;
  enum class Kind { chart, write };
  Kind kind = Kind::chart;
};

inline ChartError chart_write_error(std::string message) {
  return {std::move(message), ChartError::Kind::write};
}

enum class LineStyle { solid, dashed };

// One curve. Points are joined in the order given.
struct ChartSeries {
  std::string label;  // legend text; empty: the series gets no legend entry
  std::vector<double> x;
  std::vector<double> y;  // same length as x
  LineStyle line = LineStyle::solid;
  // Palette slot for the line colour. Unset: the series' position in
  // Chart::series. Give two series the same slot to draw one quantity in
  // two parts (say, solid where measured and dashed where extrapolated).
  std::optional<std::size_t> colour;
  // Empty, or one index into Chart::category_names per point. Each point is
  // then marked with its category's marker, and each category that marks a
  // point gets a legend entry.
  std::vector<std::size_t> categories;
  // The curve's value of Chart::curve_quantity, in the unit of its label;
  // unused without one.
  double quantity_value = 0.0;
};

// The quantity whose values the curves stand for (say, the second input of
// a sweep), for telling many curves apart by a colour map.
struct CurveQuantity {
  std::string label;  // name and unit, e.g. "field-limit (dBµA/m)"
  bool log = false;   // values spaced by ratio: a logarithmic colour bar
};

struct Chart {
  std::string title;
  // Optional, under the title; broken after its commas into more lines
  // where it is too long for the page.
  std::string subtitle;
  std::string x_label;  // quantity and unit, e.g. "Frequency (MHz)"
  std::string y_label;
  bool log_x = false;  // logarithmic axes need all values > 0
  bool log_y = false;
  // Values the x axis spans whatever the data, {lo, hi} with lo <= hi (a
  // fixed range that curves need not all reach); unset: the data's range.
  std::optional<std::pair<double, double>> x_span;
  // With x_span, on a linear axis: the axis spans exactly x_span, labelled
  // every x_step (the 4-hour blocks of a day); unset: steps of 1, 2 or 5.
  std::optional<double> x_step;
  // Names of the x axis's categories, or none. With them the x axis is a
  // row of categories: category i stands at x = i (from 0) with its name
  // for a tick label, and x values are positions 0 to size() - 1; log_x
  // and x_span do not apply.
  std::vector<std::string> x_categories;
  std::vector<ChartSeries> series;
  // Names of the point categories (e.g. propagation regimes). Category k
  // has the same colour and marker on every chart (chart_style.h), and no
  // line takes that colour.
  std::vector<std::string> category_names;
  // With more than kMostLegendCurves series, each is coloured along a
  // continuous colour map by its quantity_value, and one colour bar labelled
  // with the quantity stands in for their legend entries.
  std::optional<CurveQuantity> curve_quantity;
  // Optional, in small text at the page's bottom right: what made the
  // chart and when.
  std::string footer;
};

// Up to this many curves get a colour and a legend entry each: distinct
// colours from a palette, and a legend that fits beside the plot on a chart
// of any size, with an entry for each point category as well.
constexpr std::size_t kMostLegendCurves = 8;

// The most curves a chart draws: past a few hundred the curves merge into
// one colour band anyway, and the work and the file grow with each.
constexpr std::size_t kMostChartCurves = 1000;

// The most points a chart draws, over all its curves: a thousand curves of
// a thousand points; an SVG of them is some 20 MB, and past that a chart
// shows no more than a finer sweep would.
constexpr std::size_t kMostChartPoints = 1'000'000;

// The longest text a chart draws (its title, a label, a line of its
// subtitle), counted as chart_text_length() counts: PLplot's SVG driver
// copies a text into a buffer of about a thousand characters without
// checking the length, and writes past its end from 1026 on.
constexpr int kMostChartTextChars = 1000;

// The length of `text` as PLplot takes it: each UTF-8 character once, and
// '#' twice (PLplot reads it as the start of an escape, and is handed it
// doubled).
int chart_text_length(std::string_view text);

// The sizes render_chart accepts, for each side.
constexpr int kMinChartSide_px = 200;
constexpr int kMaxChartSide_px = 20000;

// Writes the chart to path; `format` ("svg" or "png") picks the format, or
// when empty the extension does (.svg or .png, either case). Sizes are in
// pixels, for SVG too, each side within the bounds above; text scales with the
// height. All values must be finite, and every text well-formed UTF-8 of at
// most kMostChartTextChars (the subtitle is broken into lines that are).
// Throws ChartError with a message fit to show a user (of Kind::write when
// the file could not be written), and then leaves whatever was at path as it
// was. Not thread-safe: PLplot keeps global state.
void render_chart(const Chart& chart, const std::string& path, int width_px,
                  int height_px, std::string_view format = {});

}  // namespace looprange

#endif  // LOOPRANGE_CHART_CHART_H_

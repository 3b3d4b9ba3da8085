#include "chart/chart_validation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "chart/plplot_text.h"
#include "chart/utf8_text.h"

namespace looprange {
namespace {

std::string format_value(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string series_name(const ChartSeries& series, std::size_t index) {
  return series.label.empty() ? "series " + std::to_string(index + 1)
                              : "series '" + series.label + "'";
}

void check_values(const std::vector<double>& values, char axis, bool log,
                  const std::string& name) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string where = name + ", point " + std::to_string(i + 1) + ": " +
                              axis + " = " + format_value(values[i]);
    if (!std::isfinite(values[i]))
      throw ChartError{where + " is not a finite number"};
    if (log && values[i] <= 0.0)
      throw ChartError{where + " cannot go on a logarithmic " + axis + " axis"};
  }
}

void check_categories(const ChartSeries& series, std::size_t name_count,
                      const std::string& name) {
  if (series.categories.empty()) return;
  if (series.categories.size() != series.x.size())
    throw ChartError{name + " has " + std::to_string(series.x.size()) +
                     " points but categories for " +
                     std::to_string(series.categories.size())};
  for (std::size_t i = 0; i < series.categories.size(); ++i)
    if (series.categories[i] >= name_count)
      throw ChartError{name + ", point " + std::to_string(i + 1) +
                       ": category " + std::to_string(series.categories[i]) +
                       " has no name (" + std::to_string(name_count) +
                       " category names given)"};
}

void check_quantity_value(const Chart& chart, const ChartSeries& series,
                          const std::string& name) {
  if (!chart.curve_quantity) return;
  const double value = series.quantity_value;
  const std::string where =
      name + ": " + chart.curve_quantity->label + " = " + format_value(value);
  if (!std::isfinite(value))
    throw ChartError{where + " is not a finite number"};
  if (chart.curve_quantity->log && value <= 0.0)
    throw ChartError{where + " cannot go on a logarithmic colour bar"};
}

// Axis arithmetic works on max - min, which must not overflow.
void check_span(const Chart& chart, bool x_axis) {
  double lo = HUGE_VAL, hi = -HUGE_VAL;
  for (const ChartSeries& s : chart.series)
    for (double v : x_axis ? s.x : s.y) {
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  if (x_axis && chart.x_span) {
    lo = std::min(lo, chart.x_span->first);
    hi = std::max(hi, chart.x_span->second);
  }
  if (!std::isfinite(hi - lo))
    throw ChartError{std::string("the ") + (x_axis ? "x" : "y") +
                     " values span too wide a range to draw (" +
                     format_value(lo) + " to " + format_value(hi) + ")"};
}

void require_utf8(std::string_view text, const std::string& what) {
  if (const std::size_t at = first_malformed_utf8(text);
      at != std::string_view::npos)
    throw ChartError{what + " is not UTF-8 text (byte " +
                     std::to_string(at + 1) + " starts no character)"};
}

void check_texts(const Chart& chart) {
  check_chart_text(chart.title, "the title");
  require_utf8(chart.subtitle, "the subtitle");
  check_chart_text(chart.x_label, "the x label");
  check_chart_text(chart.y_label, "the y label");
  for (const std::string& name : chart.x_categories)
    check_chart_text(name, "an x category's name");
  for (std::size_t s = 0; s < chart.series.size(); ++s)
    check_chart_text(chart.series[s].label,
                     "the label of series " + std::to_string(s + 1));
  for (const std::string& name : chart.category_names)
    check_chart_text(name, "a point category's name");
  if (chart.curve_quantity)
    check_chart_text(chart.curve_quantity->label, "the colour bar's label");
}

}  // namespace

int chart_text_length(std::string_view text) {
  return plplot_length(escape_plplot_text(std::string(text)));
}

void check_chart_text(std::string_view text, const std::string& what) {
  require_utf8(text, what);
  if (const int length = chart_text_length(text); length > kMostChartTextChars)
    throw ChartError{what + " is " + std::to_string(length) +
                     " characters long (a '#' counting as two); at most " +
                     std::to_string(kMostChartTextChars) + " can be drawn"};
}

void validate_chart(const Chart& chart) {
  if (chart.series.empty()) throw ChartError{"the chart has no data to draw"};
  if (chart.series.size() > kMostChartCurves)
    throw ChartError{"the chart has " + std::to_string(chart.series.size()) +
                     " curves; at most " + std::to_string(kMostChartCurves) +
                     " can be drawn"};
  std::size_t points = 0;
  for (const ChartSeries& series : chart.series) points += series.x.size();
  if (points > kMostChartPoints)
    throw ChartError{"the chart has " + std::to_string(points) +
                     " points; at most " + std::to_string(kMostChartPoints) +
                     " can be drawn"};
  for (std::size_t s = 0; s < chart.series.size(); ++s) {
    const ChartSeries& series = chart.series[s];
    const std::string name = series_name(series, s);
    if (series.x.empty()) throw ChartError{name + " has no points"};
    if (series.x.size() != series.y.size())
      throw ChartError{name + " has " + std::to_string(series.x.size()) +
                       " x values but " + std::to_string(series.y.size()) +
                       " y values"};
    check_values(series.x, 'x', chart.log_x, name);
    check_values(series.y, 'y', chart.log_y, name);
    check_categories(series, chart.category_names.size(), name);
    check_quantity_value(chart, series, name);
  }
  if (!chart.x_categories.empty()) {
    if (chart.log_x || chart.x_span)
      throw ChartError{
          "an x axis of categories is neither logarithmic nor spanned"};
    const double last = static_cast<double>(chart.x_categories.size() - 1);
    for (std::size_t s = 0; s < chart.series.size(); ++s)
      for (double x : chart.series[s].x)
        if (!(x >= 0 && x <= last && x == std::floor(x)))
          throw ChartError{series_name(chart.series[s], s) + " has x " +
                           format_value(x) +
                           ", which is no category's position (0 to " +
                           format_value(last) + ")"};
  }
  if (chart.x_span) {
    const auto [lo, hi] = *chart.x_span;
    check_values({lo, hi}, 'x', chart.log_x, "the x span");
    if (!(lo <= hi))
      throw ChartError{"the x span runs from " + format_value(lo) +
                       " down to " + format_value(hi)};
  }
  if (chart.x_step) {
    const auto [lo, hi] = chart.x_span.value_or(std::pair{0.0, 0.0});
    // A step that divides the span into a few labelled ticks.
    if (!chart.x_span || chart.log_x || !(*chart.x_step > 0) || !(lo < hi) ||
        (hi - lo) / *chart.x_step > 100)
      throw ChartError{"an x step needs a linear x span of at most 100 steps"};
  }
  check_span(chart, true);
  check_span(chart, false);
  check_texts(chart);
  if (chart.curve_quantity) {
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const ChartSeries& s : chart.series) {
      lo = std::min(lo, s.quantity_value);
      hi = std::max(hi, s.quantity_value);
    }
    if (!std::isfinite(hi - lo))
      throw ChartError{"the values of " + chart.curve_quantity->label +
                       " span too wide a range to draw (" + format_value(lo) +
                       " to " + format_value(hi) + ")"};
  }
}

}  // namespace looprange

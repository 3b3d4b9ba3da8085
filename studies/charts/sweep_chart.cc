#include "studies/charts/sweep_chart.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "studies/charts/chart_units.h"
#include "studies/messages/errors.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/scenario/regime_names.h"

namespace looprange::studies {
namespace {

// Data spanning a decade or more reads better on a logarithmic axis.
constexpr double kLogAxisSpan = 10.0;

// Either end may be the larger in size, as on an axis that runs through negative values: -8.5 to 2
// gives 8.5.
double largest_magnitude(const SweepAxis& axis) {
  return std::max(std::fabs(axis.from), std::fabs(axis.to));
}

std::string unit_of(const SweepAxis& axis) {
  return std::string(axis.field->input->limits.unit);
}

// What an axis varies, as a chart's axis names it: the input's label, or
// for a named axis what its names are ("Standard ground").
std::string quantity_of(const SweepAxis& axis) {
  const InputDescriptor& input = *axis.field->input;
  if (!axis.named()) return std::string(input.label);
  std::string text(input.names->what);
  // An empty text has no first letter to change. The cast to unsigned char is needed because
  // toupper is undefined for negative values, which a byte of a UTF-8 character can be where char
  // is signed.
  if (!text.empty())
    text[0] =
        static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

// "Frequency" within a sentence: "frequency".
std::string in_sentence(std::string_view quantity) {
  // Only the first byte is lowered; capitals further on, as in a symbol or a name, stay.
  std::string text(quantity);
  if (!text.empty())
    text[0] =
        static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// Fields are compared by address, not by name, so the field passed must be the very object the
// axis points to, not a copy of it.
bool is_swept(const SweepPlan& plan, const ScenarioField& field) {
  for (const SweepAxis& axis : plan.axes)
    if (axis.field == &field) return true;
  return false;
}

// The plan, when its chart is within the chart's limits; checked before
// anything is computed or kept.
const SweepPlan& drawable(const SweepPlan& plan, std::size_t outputs) {
  // Named curves are told apart by colour and legend entry, not along a
  // colour bar.
  if (const SweepAxis* inner = plan.inner();
      inner && inner->named() &&
      inner->count * static_cast<long>(outputs) >
          static_cast<long>(kMostLegendCurves))
    throw input_error(
        "the chart draws a curve for each name of the second --sweep, each "
        "with its colour and legend entry: at most " +
        std::to_string(kMostLegendCurves / outputs) + " names, not " +
        std::to_string(inner->count));
  // Each output has its own curve at each value of the second axis: 4 values and 2 outputs make 8
  // curves.
  const auto curves = static_cast<std::size_t>(plan.inner_count()) * outputs;
  if (curves > kMostChartCurves)
    throw input_error("the chart has " + std::to_string(curves) +
                      " curves; at most " + std::to_string(kMostChartCurves) +
                      " can be drawn");
  // This counts the full grid, as nothing has been computed yet to tell which points will fault or
  // have no value.
  const std::size_t points =
      static_cast<std::size_t>(plan.outer().count) * curves;
  if (points > kMostChartPoints)
    throw input_error("the chart has " + std::to_string(points) +
                      " points; at most " + std::to_string(kMostChartPoints) +
                      " can be drawn");
  // Handing back the same plan lets the constructor run these checks inside its initialiser list,
  // ahead of the allocation of the curves.
  return plan;
}

}  // namespace

std::string fixed_inputs_summary(const SweepPlan& plan) {
  std::vector<std::string> parts;
  for (const ScenarioField& field : scenario_fields()) {
    if (is_swept(plan, field)) continue;
    const InputDescriptor& input = *field.input;
    // The value is a number, a name or a flag. A flag contributes its bare name when it is on; a
    // flag that is off, or a value of none of these kinds, is skipped before it reaches the list,
    // so no stray comma appears.
    const Value value = field_value(plan.fixed, field);
    std::string part(input.name);
    if (const double* number = std::get_if<double>(&value))
      part.append(" ").append(value_with_unit(*number, input.limits.unit));
    else if (const auto* name = std::get_if<std::string_view>(&value))
      part.append(" ").append(*name);
    else if (!std::holds_alternative<bool>(value) || !std::get<bool>(value))
      continue;
    parts.push_back(std::move(part));
  }
  return join(parts, ", ");
}

SweepChart::SweepChart(const SweepPlan& plan, const ResultColumn& output)
    : SweepChart(plan, std::vector<const ResultColumn*>{&output}) {}

// The order of the members in the class matters here. plan_ comes first, so outputs.size() is read
// before the vector is moved from; curves_ and drawn_ come after outputs_ and must take their size
// from the member, since the parameter has been moved from by then.
SweepChart::SweepChart(const SweepPlan& plan,
                       std::vector<const ResultColumn*> outputs)
    : plan_(drawable(plan, outputs.size())),
      outputs_(std::move(outputs)),
      x_scale_(
          chart_unit(unit_of(plan.outer()), largest_magnitude(plan.outer()))
              .scale),
      curves_(static_cast<std::size_t>(plan.inner_count()) * outputs_.size()),
      drawn_(outputs_.size(), 0) {}

SweepChart SweepChart::comparing_curve(const SweepPlan& plan) {
  if (!plan.has_curve())
    throw input_error(
        "--compare-curve: the ground-wave curve needs a receiver at ground "
        "level over a known ground (--ground, --sigma and --epsilon, or "
        "--path), not --E1kW or --airborne");
  if (plan.inner_count() > kMostComparedValues)
    throw input_error("--compare-curve: the second --sweep may have at most " +
                      std::to_string(kMostComparedValues) +
                      " points (two curves each), not " +
                      std::to_string(plan.inner_count()));
  // The order sets the roles: output 0, d_interference, carries the regimes and is what
  // points_drawn() counts; output 1, d_curve, is drawn dashed.
  return SweepChart(plan, {find_number_column("d_interference"),
                           find_number_column("d_curve")});
}

void SweepChart::add(const SweepPoint& point) {
  // A faulted point counts once, however many outputs the chart has.
  if (!point.result) {
    ++faulted_;
    return;
  }
  // The x unit depends on the axis alone and is known from the start. The y values stay in the
  // column's unit, since their chart unit depends on the largest of them.
  const double x = plan_.outer().at(point.outer) / x_scale_;
  for (std::size_t k = 0; k < outputs_.size(); ++k) {
    const Value value = outputs_[k]->value_of(*point.result);
    const double* y = std::get_if<double>(&value);
    // Only this output skips the point, so when comparing, the d_curve of a value may have fewer
    // points than its d_interference.
    if (!y) continue;
    Curve& curve =
        curves_[static_cast<std::size_t>(point.inner) * outputs_.size() + k];
    curve.x.push_back(x);
    curve.y.push_back(*y);
    // Pushed together with x and y, so that entry i of the regimes belongs to point i of the first
    // output.
    if (k == 0) curve.regimes.push_back(point.result->regime);
    ++drawn_[k];
  }
}

long SweepChart::curves_drawn() const {
  return std::count_if(curves_.begin(), curves_.end(),
                       [](const Curve& c) { return !c.x.empty(); });
}

namespace {

constexpr std::string_view kMonthNames[]{"Jan", "Feb", "Mar", "Apr",
                                         "May", "Jun", "Jul", "Aug",
                                         "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view kMonthFullNames[]{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// "January" for month 1: whole months only, as the sweep takes them.
std::string month_name(double month) {
  const auto m = static_cast<std::size_t>(std::lround(month));
  return m >= 1 && m <= 12 ? std::string(kMonthFullNames[m - 1])
                           : value_with_unit(month, "");
}

// Months along the x axis: the row of their names from the first to the
// last swept, each point at its month's place.
void months_by_name(Chart& chart) {
  double first = 12, last = 1;
  for (const ChartSeries& s : chart.series)
    for (double x : s.x) {
      first = std::min(first, x);
      last = std::max(last, x);
    }
  const auto lo = static_cast<std::size_t>(std::lround(first));
  const auto hi = static_cast<std::size_t>(std::lround(last));
  for (std::size_t m = lo; m <= hi && m <= 12; ++m)
    chart.x_categories.emplace_back(kMonthNames[m - 1]);
  for (ChartSeries& s : chart.series)
    for (double& x : s.x) x -= static_cast<double>(lo);
  chart.x_label = "Month";
}

// P.372 gives the noise of a 4-hour block of local time: each point is
// drawn as a step across its block, 0-4 h ... 20-24 h.
void hours_as_blocks(Chart& chart) {
  constexpr double kBlock_h = 4;
  for (ChartSeries& s : chart.series) {
    std::vector<double> x, y;
    std::vector<std::size_t> categories;
    for (std::size_t i = 0; i < s.x.size(); ++i) {
      const double start = std::floor(s.x[i] / kBlock_h) * kBlock_h;
      x.insert(x.end(), {start, start + kBlock_h});
      y.insert(y.end(), {s.y[i], s.y[i]});
      if (!s.categories.empty())
        categories.insert(categories.end(), {s.categories[i], s.categories[i]});
    }
    s.x = std::move(x);
    s.y = std::move(y);
    s.categories = std::move(categories);
  }
  chart.x_span = std::pair{0.0, 24.0};
  chart.x_step = kBlock_h;
  chart.x_label = "Local hour, in P.372's 4-hour blocks (h)";
}

}  // namespace

ChartSeries SweepChart::series_of(std::size_t j, std::size_t k, double y_scale,
                                  double inner_scale) const {
  const Curve& curve = curves_[j * outputs_.size() + k];
  ChartSeries series;
  if (const SweepAxis* inner = plan_.inner()) {
    const double value = inner->at(static_cast<long>(j));
    series.label =
        inner->field->input == &kMonth
            ? month_name(value)
            : std::string(inner->field->input->name) + " " +
                  (inner->named() ? std::string(inner->names[j])
                                  : value_with_unit(value, unit_of(*inner)));
    if (k > 0) series.label += ", curve";
    series.quantity_value = value / inner_scale;
  } else if (comparing()) {
    series.label =
        k == 0 ? "slope model (d_interference)" : "ground-wave curve (d_curve)";
  }
  if (comparing()) {
    // One colour per value of the second input, the curve's range dashed;
    // with one input, a colour for each range as well.
    series.colour = plan_.inner() ? j : k;
    if (k > 0) series.line = LineStyle::dashed;
  }
  series.x = curve.x;
  for (double y : curve.y) series.y.push_back(y / y_scale);
  for (Regime r : curve.regimes) series.categories.push_back(regime_index(r));
  return series;
}

Chart SweepChart::finish() const {
  const ResultColumn& output = *outputs_.front();
  if (drawn_.front() == 0) {
    if (faulted_ > 0)
      throw input_error("none of the " + std::to_string(faulted_) +
                        " sweep points could be computed: nothing to draw");
    throw input_error(refusal_message(kOutputValue, InputNaming::option,
                                      std::string(output.key) +
                                          " does not apply to this scenario: "
                                          "nothing to draw"));
  }
  if (comparing() && drawn_[1] == 0)
    throw input_error(
        "--compare-curve: no sweep point has a d_curve (see the notes of "
        "sweep): nothing to compare");
  const SweepAxis& outer = plan_.outer();
  const SweepAxis* inner = plan_.inner();

  double y_lo = HUGE_VAL, y_hi = -HUGE_VAL, y_largest = 0;
  for (const Curve& curve : curves_)
    for (double y : curve.y) {
      y_lo = std::min(y_lo, y);
      y_hi = std::max(y_hi, y);
      y_largest = std::max(y_largest, std::fabs(y));
    }
  const ChartUnit x_unit = chart_unit(unit_of(outer), largest_magnitude(outer));
  const ChartUnit y_unit = chart_unit(output.unit, y_largest);

  Chart chart;
  chart.title =
      std::string(output.label) + " against " + in_sentence(quantity_of(outer));
  if (inner) chart.title += ", by " + in_sentence(quantity_of(*inner));
  chart.subtitle = fixed_inputs_summary(plan_);
  chart.x_label = axis_label(quantity_of(outer), x_unit);
  // A named axis is a row of categories, its names in the order given.
  for (std::string_view name : outer.names)
    chart.x_categories.emplace_back(name);
  chart.y_label = axis_label(output.label, y_unit);
  chart.log_x = outer.logarithmic;
  chart.log_y = y_lo > 0 && y_hi >= kLogAxisSpan * y_lo;

  // Every regime is a category, always the same one, so that it has the
  // same marker and colour on every chart; the legend names those seen.
  // Outwards from the loop, so that along a sweep that widens the range the
  // legend reads in the order they appear.
  for (const RegimeNames& names : regime_table())
    chart.category_names.emplace_back(names.law);
  double inner_scale = 1.0;
  if (inner && !inner->named()) {
    const ChartUnit inner_unit =
        chart_unit(unit_of(*inner), largest_magnitude(*inner));
    inner_scale = inner_unit.scale;
    chart.curve_quantity = CurveQuantity{
        axis_label(inner->field->input->name, inner_unit), inner->logarithmic};
  }
  for (std::size_t j = 0; j < static_cast<std::size_t>(plan_.inner_count());
       ++j)
    for (std::size_t k = 0; k < outputs_.size(); ++k)
      if (!curves_[j * outputs_.size() + k].x.empty())
        chart.series.push_back(series_of(j, k, y_unit.scale, inner_scale));
  if (outer.field->input == &kMonth) months_by_name(chart);
  if (outer.field->input == &kLocalHour) hours_as_blocks(chart);
  return chart;
}

}  // namespace looprange::studies

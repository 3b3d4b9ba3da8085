#include "batch/charts/sweep_chart.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "batch/charts/chart_units.h"
#include "batch/command.h"
#include "batch/input/input_table.h"
#include "batch/text_helpers.h"

namespace looprange::batch {
namespace {

// Regimes as the legend lists and names them, each a point category of
// the chart: outwards from the loop, so that along a sweep that widens the
// range the legend reads in the order they appear.
struct RegimeLegend {
  Regime regime;
  std::string_view text;
};
constexpr std::array<RegimeLegend, 4> kRegimeLegends{{
    {Regime::regime_near_inside, "near field, 1/d³"},
    {Regime::regime_near_close, "transition zone, 1/d²"},
    {Regime::regime_20dB, "far field, 20 dB/decade"},
    {Regime::regime_40dB, "ground wave, 40 dB/decade"},
}};

std::size_t category_of(Regime regime) {
  std::size_t category = 0;
  while (category + 1 < kRegimeLegends.size() &&
         kRegimeLegends[category].regime != regime)
    ++category;
  return category;
}

// Data spanning a decade or more reads better on a logarithmic axis.
constexpr double kLogAxisSpan = 10.0;

double largest_magnitude(const SweepAxis& axis) {
  return std::max(std::fabs(axis.from), std::fabs(axis.to));
}

std::string unit_of(const SweepAxis& axis) {
  return std::string(axis.field->input->limits.unit);
}

// "Frequency" within a sentence: "frequency".
std::string in_sentence(std::string_view quantity) {
  std::string text(quantity);
  if (!text.empty())
    text[0] =
        static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

bool is_swept(const SweepPlan& plan, NumberMember input) {
  for (const SweepAxis& axis : plan.axes)
    if (axis.member == input) return true;
  return false;
}

std::string with_unit(const std::optional<double>& value,
                      const InputSpec& input) {
  return value_with_unit(*value, input.limits.unit);
}

// "limit 42 dBµA/m at 10 m", or as much of it as is fixed.
std::string limit_part(const SweepPlan& plan) {
  const ScenarioInputs& in = plan.fixed;
  std::string part = "limit";
  if (in.field_limit) part += " " + with_unit(in.field_limit, kFieldLimit);
  if (!is_swept(plan, &ScenarioInputs::distance)) {
    const std::optional<double> d =
        in.distance.value_or(kDefaultMeasuringDistance);
    part += " at " + with_unit(d, kMeasuringDistance);
  }
  return part == "limit" ? "" : part;
}

void add_ground_parts(const ScenarioInputs& in,
                      std::vector<std::string>& parts) {
  if (in.airborne) parts.push_back("airborne");
  if (in.E1kW) parts.push_back("E1kW " + with_unit(in.E1kW, kE1kW));
  if (in.ground) parts.push_back(std::string(in.ground->name));
  if (in.sigma) parts.push_back("σ " + with_unit(in.sigma, kSigma));
  if (in.epsilon) parts.push_back("εr " + with_unit(in.epsilon, kEpsilon));
}

void add_threshold_parts(const ScenarioInputs& in,
                         std::vector<std::string>& parts) {
  if (in.service_level)
    parts.push_back("service level " +
                    with_unit(in.service_level, kServiceLevel));
  if (in.noise) parts.push_back("noise " + with_unit(in.noise, kNoise));
  if (in.noise_environment)
    parts.push_back(std::string(in.noise_environment->name) + " noise");
}

}  // namespace

std::string fixed_inputs_summary(const SweepPlan& plan) {
  const ScenarioInputs& in = plan.fixed;
  std::vector<std::string> parts;
  if (in.frequency) parts.push_back(with_unit(in.frequency, kFrequency));
  if (std::string limit = limit_part(plan); !limit.empty())
    parts.push_back(std::move(limit));
  add_ground_parts(in, parts);
  add_threshold_parts(in, parts);
  if (in.bandwidth)
    parts.push_back("BW " + with_unit(in.bandwidth, kBandwidth));
  if (in.broadband) parts.push_back("broadband");

  return join(parts, ", ");
}

SweepChart::SweepChart(const SweepPlan& plan, const ResultColumn& output)
    : plan_(plan),
      output_(output),
      x_scale_(
          chart_unit(unit_of(plan.outer()), largest_magnitude(plan.outer()))
              .scale),
      curves_(static_cast<std::size_t>(plan.inner_count())) {}

void SweepChart::add(const SweepPoint& point) {
  if (!point.result) {
    ++faulted_;
    return;
  }
  const Value value = output_.value_of(*point.result);
  const double* y = std::get_if<double>(&value);
  if (!y) return;
  Curve& curve = curves_[static_cast<std::size_t>(point.inner)];
  curve.x.push_back(plan_.outer().at(point.outer) / x_scale_);
  curve.y.push_back(*y);
  curve.regimes.push_back(point.result->regime);
  ++drawn_;
}

long SweepChart::curves_drawn() const {
  return std::count_if(curves_.begin(), curves_.end(),
                       [](const Curve& c) { return !c.x.empty(); });
}

Chart SweepChart::finish() const {
  if (drawn_ == 0) {
    if (faulted_ > 0)
      throw InputError{"none of the " + std::to_string(faulted_) +
                       " sweep points could be computed: nothing to draw"};
    throw InputError{refusal_message(kOutputValue, InputNaming::option,
                                     std::string(output_.key) +
                                         " does not apply to this scenario: "
                                         "nothing to draw")};
  }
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
  const ChartUnit y_unit = chart_unit(output_.unit, y_largest);

  Chart chart;
  chart.title = std::string(output_.label) + " against " +
                in_sentence(outer.field->input->label);
  if (inner) chart.title += ", by " + in_sentence(inner->field->input->label);
  chart.subtitle = fixed_inputs_summary(plan_);
  chart.x_label = axis_label(outer.field->input->label, x_unit);
  chart.y_label = axis_label(output_.label, y_unit);
  chart.log_x = outer.logarithmic;
  chart.log_y = y_lo > 0 && y_hi >= kLogAxisSpan * y_lo;

  // Every regime is a category, always the same one, so that it has the
  // same marker and colour on every chart; the legend names those seen.
  for (const RegimeLegend& legend : kRegimeLegends)
    chart.category_names.emplace_back(legend.text);
  ChartUnit inner_unit;
  if (inner) {
    inner_unit = chart_unit(unit_of(*inner), largest_magnitude(*inner));
    chart.curve_quantity = CurveQuantity{
        axis_label(inner->field->input->name, inner_unit), inner->logarithmic};
  }
  for (std::size_t j = 0; j < curves_.size(); ++j) {
    const Curve& curve = curves_[j];
    if (curve.x.empty()) continue;
    ChartSeries series;
    if (inner) {
      const double value = inner->at(static_cast<long>(j));
      series.label = std::string(inner->field->input->name) + " " +
                     value_with_unit(value, unit_of(*inner));
      series.quantity_value = value / inner_unit.scale;
    }
    series.x = curve.x;
    for (double y : curve.y) series.y.push_back(y / y_unit.scale);
    for (Regime r : curve.regimes) series.categories.push_back(category_of(r));
    chart.series.push_back(std::move(series));
  }
  return chart;
}

}  // namespace looprange::batch

#include "studies/study/sweep_study.h"

#include <optional>

#include "studies/messages/errors.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/options/resolve_scenario.h"
#include "studies/options/scenario_fields.h"
#include "studies/scenario/place_noise_source.h"

namespace looprange::studies {
namespace {

void set_point(ScenarioInputs& inputs, const SweepPlan& plan, long i, long j) {
  plan.outer().set(inputs, i);
  if (const SweepAxis* inner = plan.inner()) inner->set(inputs, j);
}

// The points of an axis that stand for all as far as the scenario's rules
// go: every name of a named axis (a name may break a rule another keeps,
// galactic noise at a place), the first point of a numeric one, whose
// values all stay within the input's limits.
long points_to_check(const SweepAxis* axis) {
  return axis && axis->named() ? axis->count : 1;
}

// The axes of --sweep, each of an input not also given as an option.
std::vector<SweepAxis> read_axes(const InputOptions& options) {
  const std::span<const std::string> texts = options.texts(kSweepAxis);
  const auto refuse = [](std::string_view reason) {
    return input_error(
        refusal_message(kSweepAxis, InputNaming::option, reason));
  };
  if (texts.size() > 2)
    throw refuse("give one or two, not " + std::to_string(texts.size()));
  std::vector<SweepAxis> axes;
  long rows = 1;
  for (const std::string& text : texts) {
    const Checked<SweepAxis> axis = parse_sweep_axis(text);
    if (!axis) throw refuse(axis.reason());
    const InputDescriptor& input = *axis->field->input;
    const std::string name(input.name);
    if (options.given(input))
      throw refuse(name + " is also given as " + option_name(input) +
                   "; sweep it or fix it, not both");
    if (!axes.empty() && axes.front().field == axis->field)
      throw refuse(name + " is swept twice");
    axes.push_back(*axis);
    rows *= axis->count;  // at most kMaxSweepPoints squared: no overflow
  }
  if (axes.size() == 2 && rows > kMaxSweepRows)
    throw refuse(std::to_string(axes.front().count) + " x " +
                 std::to_string(axes.back().count) + " points make " +
                 std::to_string(rows) + " rows; a sweep has at most " +
                 std::to_string(kMaxSweepRows));
  return axes;
}

}  // namespace

ScenarioInputs SweepPlan::point(long i, long j) const {
  ScenarioInputs inputs = fixed;
  set_point(inputs, *this, i, j);
  return inputs;
}

std::span<const InputUse> sweep_options() {
  static const std::vector<InputUse> options = [] {
    std::vector<InputUse> list{{&kSweepAxis, Need::required}};
    for (const InputUse& use : scenario_uses()) list.push_back(use);
    list.push_back({&kP372Data});
    return list;
  }();
  return options;
}

SweepPlan read_sweep(const InputOptions& options) {
  SweepPlan plan;
  plan.axes = read_axes(options);
  plan.fixed = read_scenario_options(options);
  plan.p372_data = options.text(kP372Data);
  // Which inputs are given does not change from point to point, so one
  // check covers a numeric sweep; its points are within the limits. Each
  // name of a named axis is checked.
  for (long i = 0; i < points_to_check(&plan.outer()); ++i)
    for (long j = 0; j < points_to_check(plan.inner()); ++j)
      (void)resolve(plan.point(i, j), InputNaming::option).or_throw();
  return plan;
}

std::string sweep_help(std::string_view more) {
  std::string axes =
      "NAME is an input a sweep can vary: " + listed_names(kSweptFields) +
      ". A number takes COUNT points from FROM to TO, both included, evenly "
      "spaced (lin, the default) or evenly spaced in the logarithm (log); "
      "month and local-hour step in whole numbers (month:1:12:12, or "
      "local-hour:0:20:6 for a point in each 4-hour block). An input that "
      "takes names takes a list of them, NAME:NAME,NAME,... "
      "(ground:sea-average-salinity,land-3ms). With two --sweep the first "
      "varies slowest. --coil, three factors, is no axis: sweep "
      "dipole-moment (m = N*I*A) instead.";
  if (!more.empty()) axes.append(" ").append(more);
  return wrap(axes) + scenario_help();
}

long run_sweep(const SweepPlan& plan,
               const std::function<void(const SweepPoint&)>& visit) {
  ScenarioInputs inputs = plan.fixed;
  CurveCache curves;
  PlaceNoiseSource places(plan.p372_data);
  // The files of the months the sweep takes are read before the first row,
  // so that one that cannot be used is refused as an input, not as a row.
  if (plan.fixed.month) places.month(static_cast<int>(*plan.fixed.month));
  for (const SweepAxis& axis : plan.axes)
    if (axis.member == &ScenarioInputs::month)
      for (long i = 0; i < axis.count; ++i)
        places.month(static_cast<int>(axis.at(i)));
  long faults = 0;
  SweepPoint point;
  for (long i = 0; i < plan.outer().count; ++i) {
    for (long j = 0; j < plan.inner_count(); ++j) {
      set_point(inputs, plan, i, j);
      ++point.row;
      point.outer = i;
      point.inner = j;
      std::optional<ScenarioResult> result;
      // Only the ends of a span reach sigma 0 or epsilon 1: the one point
      // where both meet is refused, the rest computed. A point's presets
      // depend on its values (a mask's limit on the frequency): a refusal
      // of theirs is the point's error.
      const Checked<> ground =
          inputs.sigma ? check_ground_constants(*inputs.sigma, *inputs.epsilon)
                       : Checked<>{};
      const Checked<Scenario> scenario =
          ground ? resolve_checked(inputs, InputNaming::option)
                 : Checked<Scenario>{Refusal{ground.reason()}};
      if (!scenario) {
        point.error = scenario.reason();
        ++faults;
      } else {
        try {
          result = run_scenario(*scenario, curves, &places);
        } catch (const ArithmeticFault& f) {
          point.error = fault_message(f.fault);
          ++faults;
        }
      }
      point.inputs = &inputs;
      point.result = result ? &*result : nullptr;
      visit(point);
      point.error.clear();
    }
  }
  return faults;
}

}  // namespace looprange::studies

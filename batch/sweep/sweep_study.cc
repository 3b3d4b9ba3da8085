#include "batch/sweep/sweep_study.h"

#include <optional>

#include "batch/command.h"
#include "batch/input/scenario_check.h"
#include "batch/input/scenario_fields.h"
#include "batch/text_helpers.h"

namespace looprange::batch {
namespace {

void set_point(ScenarioInputs& inputs, const SweepPlan& plan, long i, long j) {
  inputs.*plan.outer().field->number = plan.outer().at(i);
  if (const SweepAxis* inner = plan.inner())
    inputs.*inner->field->number = inner->at(j);
}

}  // namespace

void SweepOptions::add_to(CLI::App& command) {
  command
      .add_option("--sweep", sweeps_,
                  "NAME:FROM:TO:COUNT[:lin|log]; twice for 2-D")
      ->required()
      ->type_name("AXIS");
  scenario_.add_to(command);
}

std::vector<SweepAxis> SweepOptions::read_axes() const {
  if (sweeps_.size() > 2)
    throw InputError{"--sweep: give one or two, not " +
                     std::to_string(sweeps_.size())};
  std::vector<SweepAxis> axes;
  for (const std::string& text : sweeps_) {
    ParsedSweepAxis parsed = parse_sweep_axis(text);
    if (!parsed.axis) throw InputError{"--sweep: " + parsed.error};
    const std::string name(parsed.axis->field->name);
    if (scenario_.given(name))
      throw InputError{"--sweep: " + name + " is also given as --" + name +
                       "; sweep it or fix it, not both"};
    if (!axes.empty() && axes.front().field == parsed.axis->field)
      throw InputError{"--sweep: " + name + " is swept twice"};
    axes.push_back(*parsed.axis);
  }
  return axes;
}

SweepPlan SweepOptions::read() const {
  SweepPlan plan;
  plan.axes = read_axes();
  plan.fixed = scenario_.read();
  // Which inputs are given does not change from point to point, so one
  // check covers the sweep; the points are within the limits.
  ScenarioInputs first = plan.fixed;
  set_point(first, plan, 0, 0);
  if (auto error = check_scenario(first, FieldNaming::option))
    throw InputError{display_name(error->field, FieldNaming::option) + ": " +
                     error->message};
  return plan;
}

std::string sweep_help(std::string_view more) {
  std::string axes =
      "NAME is a numeric input: " + field_names(FieldKind::number) +
      ". COUNT points from FROM to TO, both included, evenly spaced (lin, "
      "the default) or evenly spaced in the logarithm (log). With two "
      "--sweep the first varies slowest.";
  if (!more.empty()) axes.append(" ").append(more);
  return wrap(axes) + scenario_help();
}

long run_sweep(const SweepPlan& plan,
               const std::function<void(const SweepPoint&)>& visit) {
  ScenarioInputs inputs = plan.fixed;
  CurveCache curves;
  long faults = 0;
  SweepPoint point;
  for (long i = 0; i < plan.outer().count; ++i) {
    for (long j = 0; j < plan.inner_count(); ++j) {
      set_point(inputs, plan, i, j);
      ++point.row;
      point.outer = i;
      point.inner = j;
      std::optional<ScenarioResult> result;
      try {
        result = run_scenario(inputs, curves);
      } catch (const ArithmeticFault& f) {
        point.error = fault_message(f.fault);
        ++faults;
      }
      point.result = result ? &*result : nullptr;
      visit(point);
      point.error.clear();
    }
  }
  return faults;
}

}  // namespace looprange::batch

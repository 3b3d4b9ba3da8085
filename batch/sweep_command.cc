// looprange-batch sweep: one or two inputs over a range, the others fixed.
#include <memory>
#include <vector>

#include "batch/command.h"
#include "batch/help_text.h"
#include "batch/output_format.h"
#include "batch/row_output.h"
#include "batch/scenario_check.h"
#include "batch/scenario_fields.h"
#include "batch/scenario_options.h"
#include "batch/sweep_axis.h"

namespace looprange::batch {
namespace {

struct SweepCommand {
  ScenarioOptions scenario;
  std::vector<std::string> sweeps;
  OutputFormat format = OutputFormat::text;

  std::vector<SweepAxis> read_axes() const {
    if (sweeps.size() > 2)
      throw InputError{"--sweep: give one or two, not " +
                       std::to_string(sweeps.size())};
    std::vector<SweepAxis> axes;
    for (const std::string& text : sweeps) {
      ParsedSweepAxis parsed = parse_sweep_axis(text);
      if (!parsed.axis) throw InputError{"--sweep: " + parsed.error};
      const std::string name(parsed.axis->field->name);
      if (scenario.given(name))
        throw InputError{"--sweep: " + name + " is also given as --" + name +
                         "; sweep it or fix it, not both"};
      if (!axes.empty() && axes.front().field == parsed.axis->field)
        throw InputError{"--sweep: " + name + " is swept twice"};
      axes.push_back(*parsed.axis);
    }
    return axes;
  }

  int run(TextOutput& out) const {
    const std::vector<SweepAxis> axes = read_axes();
    ScenarioInputs inputs = scenario.read();
    const SweepAxis& outer = axes.front();
    const SweepAxis* inner = axes.size() > 1 ? &axes.back() : nullptr;
    const auto set_point = [&](long i, long j) {
      inputs.*outer.field->number = outer.at(i);
      if (inner) inputs.*inner->field->number = inner->at(j);
    };

    // Which inputs are given does not change from point to point, so one
    // check covers the sweep; the points are within the limits.
    set_point(0, 0);
    if (auto error = check_scenario(inputs, FieldNaming::option))
      throw InputError{display_name(error->field, FieldNaming::option) + ": " +
                       error->message};

    RowOutput rows(out, format);
    int status = kExitSuccess;
    long row = 0;
    const long inner_count = inner ? inner->count : 1;
    for (long i = 0; i < outer.count; ++i) {
      for (long j = 0; j < inner_count; ++j) {
        set_point(i, j);
        ++row;
        try {
          rows.add_result(row, run_scenario(inputs));
        } catch (const ArithmeticFault& f) {
          rows.add_error(row, fault_message(f.fault));
          status = kExitBadInput;
        }
      }
    }
    rows.finish();
    if (status != kExitSuccess)
      report_error("some sweep points could not be computed (see their rows)");
    return status;
  }
};

}  // namespace

Command add_sweep_command(CLI::App& program) {
  auto command = std::make_shared<SweepCommand>();
  CLI::App* app = program.add_subcommand(
      "sweep", "One or two inputs over a range, the rest fixed");
  app->add_option("--sweep", command->sweeps,
                  "NAME:FROM:TO:COUNT[:lin|log]; twice for 2-D")
      ->required()
      ->type_name("AXIS");
  command->scenario.add_to(*app);
  add_format_option(*app, command->format);
  app->footer(
      wrap("NAME is a numeric input: " + field_names(FieldKind::number) +
           ". COUNT points from FROM to TO, both included, evenly spaced "
           "(lin, the default) or evenly spaced in the logarithm (log). With "
           "two --sweep the first varies slowest. Rows are numbered from 1 "
           "in the 'row' column.") +
      scenario_help());
  return {app, [command](TextOutput& out) { return command->run(out); }};
}

}  // namespace looprange::batch

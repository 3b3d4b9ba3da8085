// looprange-batch range: one scenario, every input and derived value.
#include <memory>
#include <vector>

#include "batch/command.h"
#include "batch/input/scenario_check.h"
#include "batch/input/scenario_options.h"
#include "batch/output/result_columns.h"
#include "batch/output/result_output.h"
#include "batch/output/scenario_notes.h"

namespace looprange::batch {
namespace {

// Holds what was typed until run() reads, checks, computes and prints it. CLI11 parses straight
// into these fields, so the object must stay at one address from registration until run() has
// finished.
struct RangeCommand {
  ScenarioOptions scenario;
  OutputFormat format = OutputFormat::text;

  int run(TextOutput& out) const {
    const ScenarioInputs inputs = scenario.read();
    // read() has judged each value alone; this decides whether they make a scenario together, so
    // it must come before run_scenario().
    if (auto error = check_scenario(inputs, FieldNaming::option))
      throw InputError{display_name(error->field, FieldNaming::option) + ": " +
                       error->message};
    const ScenarioResult result = run_scenario(inputs);

    std::vector<OutputItem> items;
    for (const ResultColumn& c : result_columns())
      items.push_back({c.key, c.label, c.unit, c.value_of(result)});
    write_single_result(out, format, items, note_lines(result.notes));
    return kExitSuccess;
  }
};

}  // namespace

Command add_range_command(CLI::App& program) {
  // Shared with the returned callable, which keeps the parse targets alive after this function
  // returns.
  auto command = std::make_shared<RangeCommand>();
  CLI::App* app = program.add_subcommand(
      "range", "One scenario: its range and every derived value");
  command->scenario.add_to(*app);
  add_format_option(*app, command->format);
  app->footer(scenario_help());
  return {app, [command](TextOutput& out) { return command->run(out); }};
}

}  // namespace looprange::batch

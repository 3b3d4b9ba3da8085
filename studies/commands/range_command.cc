// looprange-batch range: one scenario, every input and derived value.
#include <vector>

#include "studies/commands/command.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/result_output.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario_notes.h"

namespace looprange::studies {
namespace {

struct RangeCommand {
  ScenarioOptions scenario;
  InputOptions data{{{&kP372Data}}};
  OutputChoice output;

  int run(TextOutput& out) const {
    const ScenarioInputs inputs = scenario.read();
    check_scenario(inputs, InputNaming::option).or_throw();
    CurveCache curves;
    PlaceNoiseSource places(data.text(kP372Data));
    const ScenarioResult result = run_scenario(inputs, curves, &places);

    std::vector<OutputItem> items;
    for (const ResultColumn& c : result_columns())
      items.push_back({c.key, c.label, c.unit, c.value_of(result), c.in_text});
    write_single_result(out, output, items, note_lines(result.notes));
    return kExitSuccess;
  }

  void add_options(CLI::App& app) {
    scenario.add_to(app);
    data.add_to(app);
  }
  std::string footer() const { return scenario_help(); }
};

}  // namespace

Command add_range_command(CLI::App& program) {
  return add_command<RangeCommand>(
      program, "range", "One scenario: its range and every derived value");
}

}  // namespace looprange::studies

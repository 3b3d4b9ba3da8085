// looprange-batch range: one scenario, every input and derived value.
#include <span>

#include "studies/commands/command.h"
#include "studies/commands/scenario_report.h"
#include "studies/commands/study_report.h"
#include "studies/options/input_table.h"
#include "studies/options/resolve_scenario.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/record_writer.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario_notes.h"

namespace looprange::studies {

int run_scenario_command(
    const InputOptions& options, TextOutput& out,
    std::span<const ResultColumn> more,
    const std::function<void(const ScenarioResult&, Record&)>& also) {
  const OutputChoice output = read_output_choice(options);
  const bool report = report_wanted(options);
  const ScenarioInputs inputs = read_scenario_options(options);
  const Scenario scenario = resolve(inputs, InputNaming::option).or_throw();
  CurveCache curves;
  PlaceNoiseSource places(options.text(kP372Data));
  const ScenarioResult result = run_scenario(scenario, curves, &places);

  Record record;
  for (const ResultColumn& c : result_columns()) {
    record.add(c, c.value_of(result));
    // A coil given shows beside the moment it makes.
    if (c.key == "m" && inputs.coil)
      record.add(input_column(kCoil),
                 Value(std::string_view(inputs.coil->text)));
  }
  for (const ResultColumn& c : more) record.add(c, c.value_of(result));
  if (also) also(result, record);
  write_record(out, output, record, note_lines(result.notes));
  if (report)
    write_scenario_report(options, inputs, result, record, curves, places);
  return kExitSuccess;
}

int run_range_command(const InputOptions& options, TextOutput& out) {
  return run_scenario_command(options, out, {});
}

}  // namespace looprange::studies

// looprange-batch range: one scenario, every input and derived value.
#include <span>

#include "studies/commands/command.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/record_writer.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario_notes.h"

namespace looprange::studies {

int run_scenario_command(const InputOptions& options, TextOutput& out,
                         std::span<const ResultColumn> more) {
  const OutputChoice output = read_output_choice(options);
  ScenarioInputs inputs = read_scenario_options(options);
  prepare_scenario(inputs, InputNaming::option).or_throw();
  CurveCache curves;
  PlaceNoiseSource places(options.text(kP372Data));
  const ScenarioResult result = run_scenario(inputs, curves, &places);

  Record record;
  for (const ResultColumn& c : result_columns())
    record.add(c, c.value_of(result));
  for (const ResultColumn& c : more) record.add(c, c.value_of(result));
  write_record(out, output, record, note_lines(result.notes));
  return kExitSuccess;
}

int run_range_command(const InputOptions& options, TextOutput& out) {
  return run_scenario_command(options, out, {});
}

}  // namespace looprange::studies

// looprange-batch limit: the inverse question for one scenario, the
// largest field strength limit that keeps the range within a separation,
// and every value of the scenario at that limit.
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"
#include "studies/report/record_writer.h"
#include "studies/scenario/place_noise_source.h"
#include "studies/scenario/result_columns.h"
#include "studies/scenario/scenario_notes.h"

namespace looprange::studies {

int run_limit_command(const InputOptions& options, TextOutput& out) {
  const OutputChoice output = read_output_choice(options);
  const ScenarioInputs inputs = read_scenario_options(options);
  check_scenario(inputs, InputNaming::option).or_throw();
  CurveCache curves;
  PlaceNoiseSource places(options.text(kP372Data));
  const ScenarioResult result = run_scenario(inputs, curves, &places);

  Record record;
  for (const ResultColumn& c : result_columns())
    record.add(c, c.value_of(result));
  for (const ResultColumn& c : limit_columns())
    record.add(c, c.value_of(result));
  write_record(out, output, record, note_lines(result.notes));
  return kExitSuccess;
}

std::string limit_footer() {
  return wrap(
             "The largest field strength limit at the measuring distance "
             "(H_dBuA_max) for which the interference range stays within "
             "--separation, and over a known ground at ground level the same "
             "on the ground-wave curve (H_dBuA_max_curve). The other values "
             "are those of the scenario at H_dBuA_max. Where the slope "
             "model's range falls as the limit rises (where its regime "
             "changes), H_dBuA_max is the largest limit up to which every "
             "limit keeps the range within the separation; the note "
             "limit_not_monotonic says when a higher one does again.") +
         scenario_help();
}

}  // namespace looprange::studies

// looprange-batch limit: the inverse question for one scenario, the
// largest field strength limit that keeps the range within a separation,
// and every value of the scenario at that limit.
#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/scenario_fields.h"
#include "studies/scenario/result_columns.h"

namespace looprange::studies {

int run_limit_command(const InputOptions& options, TextOutput& out) {
  return run_scenario_command(options, out, limit_columns());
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
         scenario_help(false);
}

}  // namespace looprange::studies

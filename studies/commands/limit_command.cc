// looprange-batch limit: the inverse question for one scenario, the
// largest field strength limit that keeps the range within a separation,
// and every value of the scenario at that limit.
#include <optional>
#include <vector>

#include "studies/commands/command.h"
#include "studies/messages/text_helpers.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_fields.h"
#include "studies/scenario/result_columns.h"

namespace looprange::studies {

int run_limit_command(const InputOptions& options, TextOutput& out) {
  // Asked in moment or in a coil's current, the same answer as the moment
  // that makes it, and as the current.
  std::optional<CoilWinding> winding;
  if (options.given(kCoilWinding))
    winding = option_value(kCoilWinding,
                           read_coil_winding(options.text(kCoilWinding)));
  const bool in_moment = winding || (options.given(kLimitAnswer) &&
                                     options.text(kLimitAnswer) == "moment");
  return run_scenario_command(
      options, out, limit_columns(),
      [&](const ScenarioResult& result, Record& record) {
        if (!in_moment) return;
        for (const ResultColumn& c : moment_answer_columns())
          record.add(c, c.value_of(result));
        if (!winding) return;
        const std::vector<Value> currents = current_answer(result, *winding);
        for (std::size_t i = 0; i < currents.size(); ++i)
          record.add(current_answer_columns()[i], currents[i]);
      });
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
             "limit_not_monotonic says when a higher one does again. "
             "--answer moment adds the same answer as the loop's moment, "
             "m_max = K * H_max (and m_max_curve), K the model's ratio of "
             "moment over field at the measuring distance; --coil-winding "
             "N,A (the coil's turns and area in m2) adds them and the largest "
             "current of that coil, I_max = m_max / (N*A) (and "
             "I_max_curve).") +
         scenario_help(false);
}

}  // namespace looprange::studies

// One swept input of `sweep`: NAME:FROM:TO:COUNT[:lin|log], e.g.
// "frequency:9k:30M:200:log". COUNT points from FROM to TO, both included,
// evenly spaced or evenly spaced in the logarithm.
#ifndef LOOPRANGE_BATCH_SWEEP_SWEEP_AXIS_H_
#define LOOPRANGE_BATCH_SWEEP_SWEEP_AXIS_H_

#include <string_view>

#include "batch/input/checked.h"
#include "batch/input/scenario_fields.h"

namespace looprange::batch {

inline constexpr long kMaxSweepPoints = 10'000'000;

struct SweepAxis {
  const ScenarioField* field = nullptr;  // a number field
  NumberMember member = nullptr;         // where the scenario keeps it
  double from = 0;
  double to = 0;
  long count = 0;  // 2 to kMaxSweepPoints
  bool logarithmic = false;

  // Point i of 0 .. count-1: exactly FROM and TO at the ends and never
  // outside them, so every point is within the field's limits.
  double at(long i) const;
};

// FROM and TO are read like the field's option (SI prefixes, limits);
// COUNT is a whole number, "k" allowed (1k); a logarithmic sweep needs
// FROM and TO above zero. A refusal says which part is wrong.
Checked<SweepAxis> parse_sweep_axis(std::string_view text);

}  // namespace looprange::batch

#endif  // LOOPRANGE_BATCH_SWEEP_SWEEP_AXIS_H_

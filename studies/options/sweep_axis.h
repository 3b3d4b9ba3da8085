// Points over a range, FROM:TO:COUNT[:lin|log]: COUNT points from FROM to
// TO, both included, evenly spaced or evenly spaced in the logarithm. One
// swept input of `sweep` is NAME:FROM:TO:COUNT[:lin|log], e.g.
// "frequency:9k:30M:200:log"; the distances of `groundwave` are the same
// without the NAME.
#ifndef LOOPRANGE_STUDIES_OPTIONS_SWEEP_AXIS_H_
#define LOOPRANGE_STUDIES_OPTIONS_SWEEP_AXIS_H_

#include <string_view>

#include "studies/messages/checked.h"
#include "studies/options/input_descriptor.h"
#include "studies/options/scenario_fields.h"

namespace looprange::studies {

inline constexpr long kMaxSweepPoints = 10'000'000;
// The most rows of a sweep, one axis or two (the product of their
// COUNTs): some 20 s of work and 5 GB of CSV, well past any study.
inline constexpr long kMaxSweepRows = 10'000'000;

struct SweepPoints {
  double from = 0;
  double to = 0;
  long count = 0;  // 2 to kMaxSweepPoints
  bool logarithmic = false;

  // Point i of 0 .. count-1: exactly FROM and TO at the ends and never
  // outside them, so every point is within the field's limits.
  double at(long i) const;
};

struct SweepAxis : SweepPoints {
  const ScenarioField* field = nullptr;  // a number field
  NumberMember member = nullptr;         // where the scenario keeps it
};

// FROM:TO:COUNT[:lin|log]. FROM and TO are read with `limits` (SI
// prefixes, range); COUNT is a whole number, "k" allowed (1k); a
// logarithmic sweep needs FROM and TO above zero. A refusal says which part
// is wrong, after `name` where it is not empty ("distance TO: ...").
Checked<SweepPoints> parse_sweep_points(std::string_view text,
                                        const NumberLimits& limits,
                                        std::string_view name);

// NAME is a numeric field, FROM and TO are read like its option; otherwise
// as parse_sweep_points() with the NAME.
Checked<SweepAxis> parse_sweep_axis(std::string_view text);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_SWEEP_AXIS_H_

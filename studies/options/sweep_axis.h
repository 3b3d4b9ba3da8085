// Points over a range, FROM:TO:COUNT[:lin|log]: COUNT points from FROM to
// TO, both included, evenly spaced or evenly spaced in the logarithm. One
// swept input of `sweep` is NAME:FROM:TO:COUNT[:lin|log], e.g.
// "frequency:9k:30M:200:log", or for an input that takes names a list of
// them, NAME:VALUE,VALUE,... ("ground:sea-average-salinity,land-3ms"); the
// distances of `groundwave` are FROM:TO:COUNT[:lin|log] without the NAME.
#ifndef LOOPRANGE_STUDIES_OPTIONS_SWEEP_AXIS_H_
#define LOOPRANGE_STUDIES_OPTIONS_SWEEP_AXIS_H_

#include <string_view>
#include <vector>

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
  // Whole numbers only (a month, an hour): FROM, TO and every step between
  // points are whole, and so is every point.
  bool whole = false;

  // Point i of 0 .. count-1: exactly FROM and TO at the ends and never
  // outside them, so every point is within the field's limits.
  double at(long i) const;
};

// One swept input. A numeric axis runs over its points; a named one over
// its names in the order given, its points then being their positions 0 to
// count - 1 (a chart's categories).
struct SweepAxis : SweepPoints {
  const ScenarioField* field = nullptr;  // a number or a name field
  NumberMember member = nullptr;         // where the scenario keeps a number
  // A named axis: the names as listed, and for each the inputs with that
  // name set (and nothing else), to copy it from.
  std::vector<std::string_view> names;
  std::vector<ScenarioInputs> settings;

  bool named() const { return !names.empty(); }
  // Sets the input to its value at point i.
  void set(ScenarioInputs& inputs, long i) const;
};

// FROM:TO:COUNT[:lin|log]. FROM and TO are read with `limits` (SI
// prefixes, range); COUNT is a whole number, "k" allowed (1k); a
// logarithmic sweep needs FROM and TO above zero. A refusal says which part
// is wrong, after `name` where it is not empty ("distance TO: ...").
Checked<SweepPoints> parse_sweep_points(std::string_view text,
                                        const NumberLimits& limits,
                                        std::string_view name);

// NAME is an input a sweep may vary (kSweptFields, scenario_fields.h), by its
// name or its output column's key. A number's FROM and TO are read like its
// option; otherwise as parse_sweep_points() with the NAME. A whole number
// (month, local-hour) is swept linearly in whole steps: FROM and TO whole, and
// COUNT such that (TO - FROM) / (COUNT - 1) is whole. An input that takes
// names takes one or more of them separated by commas, each listed once.
// A refusal names the input, and suggests the name a slip was meant for.
Checked<SweepAxis> parse_sweep_axis(std::string_view text);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_OPTIONS_SWEEP_AXIS_H_

// A sweep as `sweep` and `chart sweep` take it: the fixed scenario options
// and one or two --sweep axes, read into a checked plan, and every point of
// the plan computed in row order.
#ifndef LOOPRANGE_STUDIES_STUDY_SWEEP_STUDY_H_
#define LOOPRANGE_STUDIES_STUDY_SWEEP_STUDY_H_

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studies/options/input_options.h"
#include "studies/options/resolve_scenario.h"
#include "studies/options/scenario_fields.h"
#include "studies/options/sweep_axis.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

struct SweepPlan {
  ScenarioInputs fixed;         // as given; the swept inputs are unset
  std::vector<SweepAxis> axes;  // one or two; the first varies slowest
  std::string p372_data;        // --p372-data, empty when not given

  const SweepAxis& outer() const { return axes.front(); }
  const SweepAxis* inner() const {
    return axes.size() > 1 ? &axes.back() : nullptr;
  }
  long inner_count() const { return inner() ? inner()->count : 1; }
  long row_count() const { return outer().count * inner_count(); }

  // The inputs of the point `i` along the outer axis and `j` along the
  // inner one (0 with one axis).
  ScenarioInputs point(long i, long j) const;
  // Whether the points have a range on the field curve: all alike,
  // since every point gives the same inputs.
  bool has_curve() const { return curve_applies(point(0, 0)); }
};

// One computed point: its row number (from 1), its index along each axis
// and the result, or why the model could not compute it.
struct SweepPoint {
  long row = 0;
  long outer = 0;
  long inner = 0;                          // 0 with one axis
  const ScenarioInputs* inputs = nullptr;  // of the point
  const ScenarioResult* result = nullptr;  // nullptr: it faulted
  std::string error;
};

// The options of a sweep: --sweep (required, once or twice), the scenario
// options and --p372-data.
std::span<const InputUse> sweep_options();

// The sweep the options give, which must take sweep_options(); throws
// an input_error() naming the option at fault (a sweep of more than
// kMaxSweepRows rows is refused here); the first point passing
// check_scenario() vouches for all, as the swept values stay in limits.
SweepPlan read_sweep(const InputOptions& options);

// The help on --sweep and the scenario options, for a command's footer;
// `more` ends the paragraph on the axes.
std::string sweep_help(std::string_view more = "");

// Computes every point in row order and hands it to `visit`; returns how
// many faulted. Throws an input_error() before the first point when the noise
// at the plan's place cannot be computed (its coefficient file unusable).
long run_sweep(const SweepPlan& plan,
               const std::function<void(const SweepPoint&)>& visit);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_STUDY_SWEEP_STUDY_H_

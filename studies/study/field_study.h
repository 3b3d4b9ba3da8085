// The study of field: the scenario's loop's field at distances, over the
// slope model (the law whose crossings the range model solves) and, where
// the ground is known, over the field curve, as aggregate takes each
// device's field.
#ifndef LOOPRANGE_STUDIES_STUDY_FIELD_STUDY_H_
#define LOOPRANGE_STUDIES_STUDY_FIELD_STUDY_H_

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "propagation/aggregate/slope_field.h"
#include "propagation/curve_range.h"
#include "studies/messages/checked.h"
#include "studies/options/input_options.h"
#include "studies/options/input_rules.h"
#include "studies/options/input_table.h"
#include "studies/options/scenario_inputs.h"
#include "studies/report/column.h"
#include "studies/report/value_text.h"
#include "studies/scenario/curve_cache.h"
#include "studies/scenario/scenario.h"

namespace looprange::studies {

// A span's most points: a table to read, not a population (aggregate's).
inline constexpr long kMaxFieldPoints = 100'000;

// The scenario's inputs field takes: the source and the receiver, no
// threshold (range_uses() but the threshold's and the bandwidth's).
std::span<const InputUse> field_scenario_uses();

// The scenario of field's inputs, which give no threshold: the range's
// figures it holds are of a placeholder threshold and go unused.
Checked<Scenario> resolve_field_scenario(ScenarioInputs inputs,
                                         InputNaming naming);

struct FieldRow {
  double d_m;
  double E_slope_dBuV_m;
  Regime regime;
  std::optional<double> E_curve_dBuV_m;  // none off the curve or unknown
  std::string_view curve_refusal;        // why, where the curve has none
};

// The columns of a row, as field writes them, and a row's values in their
// order.
std::span<const Column> field_columns();
std::vector<Value> field_values(const FieldRow& row, bool groundwave);

// The loop's field of a scenario at any distance.
class FieldStudy {
 public:
  // `curves` outlives the study.
  FieldStudy(const Scenario& scenario, CurveCache& curves);

  // The field at d_m > 0.
  FieldRow row(double d_m) const;
  // Whether the curve is known (a ground or path at ground level).
  bool on_curve() const { return solver_ != nullptr; }
  double curve_end_m() const;
  const ScenarioResult& result() const { return result_; }

 private:
  ScenarioResult result_;
  SlopeSource src_;
  const CurveRangeSolver* solver_ = nullptr;
  double start_m_ = 0;
};

// The distances of the options: --at-span's, or the one of --at (1 km by
// default). Throws an input_error() for both given or a span too long.
std::vector<double> read_field_distances(const InputOptions& options);

}  // namespace looprange::studies

#endif  // LOOPRANGE_STUDIES_STUDY_FIELD_STUDY_H_

/*
 * Gives a loop's field at chosen distances, by the slope law and, where a ground-wave curve
 * applies, by that curve too. The constructor runs the scenario once and borrows a solver from the
 * caller's cache; row() then only evaluates the two laws at one distance. field_values() turns
 * such a row into cells in the order of field_columns(). The distances come separately from the
 * options, which accept either a single one or a span.
 */
#include "studies/study/field_study.h"

#include <string>
#include <vector>

#include "propagation/curve_range.h"
#include "studies/messages/errors.h"
#include "studies/options/input_rules.h"
#include "studies/options/resolve_scenario.h"
#include "studies/options/scenario_fields.h"
#include "studies/options/sweep_axis.h"
#include "studies/report/value_text.h"
#include "studies/scenario/regime_names.h"

namespace looprange::studies {

namespace {

constexpr int kRegimeWords = 29;   // the longest of regime_words()
constexpr int kRefusalWidth = 26;  // "beyond the end of the path"

// The order here must match the values field_values() lists, since cells and columns pair up by
// position.
constexpr Column kColumns[]{
    {"d", "Distance", "m", ColumnKind::number},
    {"E_slope", "Field, slope model", "dBuV/m", ColumnKind::number},
    {"regime", "Slope model's regime", "", ColumnKind::text, kRegimeWords},
    {"E_curve", "Field, field curve", "dBuV/m", ColumnKind::number},
    {"curve_refusal", "Why the curve has none", "", ColumnKind::text,
     kRefusalWidth},
};

}  // namespace

std::span<const Column> field_columns() { return kColumns; }

std::vector<Value> field_values(const FieldRow& row, bool groundwave) {
  return {
      Value(row.d_m),
      Value(row.E_slope_dBuV_m),
      Value(
          Named{regime_name(row.regime), regime_words(row.regime, groundwave)}),
      row.E_curve_dBuV_m ? Value(*row.E_curve_dBuV_m) : Value(),
      row.curve_refusal.empty() ? Value() : Value(row.curve_refusal),
  };
}

// The list is built on the first call and kept static, so the returned span stays valid.
std::span<const InputUse> field_scenario_uses() {
  // A scenario's fields run source, receiver, threshold: those before the
  // threshold's first.
  static const std::vector<InputUse> uses = [] {
    std::vector<InputUse> list;
    for (const InputUse& use : range_uses()) {
      // Inputs are matched by address, and the cut relies on range_uses() listing the service
      // level ahead of the other threshold inputs.
      if (use.input == &kServiceLevel) break;
      list.push_back(use);
    }
    return list;
  }();
  return uses;
}

Checked<Scenario> resolve_field_scenario(ScenarioInputs inputs,
                                         InputNaming naming) {
  // The copy taken by value is overwritten, so the caller's inputs keep their own threshold and
  // bandwidth.
  inputs.service_level = 0;
  inputs.bandwidth = 9e3;
  return resolve(inputs, naming);
}

// src_ is made from result_, so result_ must stay declared before it in the class.
FieldStudy::FieldStudy(const Scenario& scenario, CurveCache& curves)
    : result_(run_scenario(scenario, curves)), src_(slope_source(result_.rec)) {
  // Leaving here keeps solver_ null, which on_curve(), curve_end_m() and row() all read as no
  // curve.
  if (!scenario.propagation || !result_.rec.groundwave) return;
  start_m_ = curve_start_m(result_.rec);
  solver_ = &curves.solver(*scenario.propagation, start_m_);
}

double FieldStudy::curve_end_m() const {
  return solver_ ? solver_->end_m() : 0;
}

// Over the curve: the curve of 1 kW shifted by the loop's ERP from where
// the range on the curve is searched, the slope law's near field inside,
// as aggregate takes each device's field.
FieldRow FieldStudy::row(double d_m) const {
  FieldRow row{d_m,
               slope_field_dBuV_m(src_, d_m),
               slope_regime(src_, d_m),
               std::nullopt,
               {}};
  if (!solver_) return row;
  // The start itself counts as near field, so both fields are equal there.
  if (d_m <= start_m_) {
    row.E_curve_dBuV_m = row.E_slope_dBuV_m;
    return row;
  }
  const CurveField at = solver_->field(d_m);
  // In decibels the shift is a sum: 60 dBuV/m on the curve with an ERP of -30 dB gives 30 dBuV/m.
  if (at.E_dBuV_m)
    row.E_curve_dBuV_m = *at.E_dBuV_m + result_.rec.P_erp_dB.value();
  else
    row.curve_refusal = at.refusal;
  return row;
}

std::vector<double> read_field_distances(const InputOptions& options) {
  if (!options.given(kFieldAtSpan)) return {options.number(kFieldAt)};
  if (options.given(kFieldAt))
    throw input_error(refusal_message(kFieldAtSpan, InputNaming::option,
                                      "give --at or --at-span, not both"));
  const SweepPoints span = option_value(
      kFieldAtSpan,
      parse_sweep_points(options.text(kFieldAtSpan), kFieldDistanceLimits, ""));
  // Checked before the reserve below, so an oversized count allocates nothing; 100000 points pass,
  // 100001 are refused.
  if (span.count > kMaxFieldPoints)
    throw input_error(refusal_message(kFieldAtSpan, InputNaming::option,
                                      std::to_string(span.count) +
                                          " distances; at most " +
                                          std::to_string(kMaxFieldPoints)));
  std::vector<double> distances;
  distances.reserve(static_cast<std::size_t>(span.count));
  for (long i = 0; i < span.count; ++i) distances.push_back(span.at(i));
  return distances;
}

}  // namespace looprange::studies

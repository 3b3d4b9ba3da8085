// The inverse of the range: the largest field strength limit at the
// measuring distance (H_dBuA) for which the interference range stays
// within a required separation D, by the slope model (interference.h) and
// on the field curve (curve_range.h).
//
// With everything else fixed, the loop's ERP in dB rises one for one with
// the limit, so each regime of the slope model gives log10 of the range as
// a straight line in the limit (slope 1/40, 1/20, 1/40, 1/60 for the
// 40 dB/decade, 20 dB/decade, near-field-edge and near-field regimes), and
// each regime's condition holds above a threshold limit. Within a regime
// the range rises with the limit, but where the regime changes it can step
// down (at ground level, where the 40 dB/decade range passes kCrossover_kr
// radian wavelengths beyond the transition distance, it drops from the
// 20 dB/decade line to the 40 dB/decade one) or up (from the near field to
// the far field). The answer is therefore defined as the largest limit H
// such that every limit up to H gives a range within D; where a higher
// limit gives a range within D again, the answer says so.
//
// The range on the curve never shrinks as the limit rises (curve_range.h):
// its answer is the limit at which the loop's field reaches E_int at D,
// or at the farthest distance beyond D where the field along a path rises
// to it again.
//
// Both answers are checked against the forward model they invert: the
// range at the answer is at most D (a limit a rounding error too high is
// lowered until it is).
#ifndef LOOPRANGE_PROPAGATION_FIELD_LIMIT_H_
#define LOOPRANGE_PROPAGATION_FIELD_LIMIT_H_

#include <optional>
#include <string_view>

#include "model/calculation.h"
#include "propagation/curve_range.h"

namespace looprange {

struct SlopeLimit {
  double H_dBuA_max;  // dBuA/m
  // A limit above H_dBuA_max gives a range within D again (the range steps
  // down where the regime changes).
  bool again_within = false;
};

// The slope model's answer for a calculation whose inputs are set (its
// H_dBuA is not used) and separation_m > 0. Faults of the model stop it
// (ArithmeticFault), as does an answer the forward model cannot confirm.
SlopeLimit slope_limit(const Calculation& calc, double separation_m);

// The slope model's range, m, of `calc` with the limit H_dBuA.
double slope_range(Calculation calc, double H_dBuA);

struct CurveLimit {
  // dBuA/m; none where the curve cannot answer.
  std::optional<double> H_dBuA_max;
  // D lies at or beyond the end of the curve (10 000 km, or the end of a
  // path), where the field is not known.
  bool beyond_end = false;
  std::string_view refusal{};  // why the curve has no value, if it has none
};

// The answer on the field curve of `solver` (built with start_m =
// curve_start_m() of the same frequency) for a ground-level calculation
// whose inputs are set.
CurveLimit curve_limit(const Calculation& calc, const CurveRangeSolver& solver,
                       double separation_m);

// The range on the curve of `calc` with the limit H_dBuA, m; none where it
// is not known (beyond the end of the curve, or no value).
std::optional<double> curve_range_at(Calculation calc,
                                     const CurveRangeSolver& solver,
                                     double H_dBuA);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_FIELD_LIMIT_H_

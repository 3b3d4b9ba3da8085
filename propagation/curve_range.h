// The interference range on a computed field curve, beside the slope model
// of interference.h: the distance where the loop's field, the 1 kW curve of
// a model (field_curve.h: the ground wave over one ground, a mixed path,
// ...) shifted by the loop's ERP as the slope model shifts E_1kW at 1 km,
// falls to the tolerated interference field:
//   E_1kW(d) + P_erp_dB = E_int.
// Only the radiated field follows the curve: the search runs from
// kCrossover_kr radian wavelengths, where the slope model's far-field
// regimes start, to 10 000 km, or to where the curve ends (the end of a
// path). Where the field can rise again (along a path, beyond a boundary
// onto a better ground: the recovery effect) it can reach a level more than
// once: the range is the farthest distance where it does.
#ifndef LOOPRANGE_PROPAGATION_CURVE_RANGE_H_
#define LOOPRANGE_PROPAGATION_CURVE_RANGE_H_

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "model/calculation.h"
#include "propagation/curve_models.h"
#include "propagation/field_curve.h"

namespace looprange {

// The field at d_curve equals the level sought to this many dB.
inline constexpr double kCurveRangeTolerance_dB = 0.01;

// A rise of the field along a path smaller than this is not one: the two
// formulas of a ground step by up to 0.03 dB at its switch distance.
inline constexpr double kLeastRise_dB = 0.1;

// Where a level of field lies on a curve.
struct CurveCrossing {
  enum class Where {
    on_curve,        // at distance_m
    below_at_start,  // the field is already below it where the search starts
    above_at_end,    // the field is still at or above it where the curve
                     // ends (10 000 km, or the end of a path)
    no_value,        // the model has no field where it lies (refusal says why)
  };
  Where where;
  double distance_m = 0.0;     // on_curve only
  std::string_view refusal{};  // no_value only: a static text
};

// A stretch of a path over which the field rises.
struct FieldRise {
  double from_m, to_m;  // where it starts to rise and where it peaks
  double gain_dB;       // by how much (> kLeastRise_dB)
};

// A field curve (field_curve.h) at one frequency from start_m to where it
// ends, with a coarse table of it over log d, so that any level is
// bracketed by a look-up and then found on the curve itself with a few
// evaluations (TOMS 748), to 2.3e-12 of the distance, so that a lower level
// never gets a shorter range. The table is the curve's hints: its points a
// decade (8 over one ground, 16 along a path), both sides of each switch
// distance, the section ends, and where the field can rise the peaks
// between them, so that the field runs one way between two points of it.
// Built once per curve (about 0.07 ms over one ground, 0.4 ms along a path
// of three sections), then used for any number of levels.
class CurveRangeSolver {
 public:
  // start_m: the nearest distance searched, 1 m <= start_m < 10 000 km.
  // The search ends at the end of the curve if that is nearer than
  // 10 000 km; a curve that ends before start_m leaves nothing to search:
  // every crossing has no value.
  CurveRangeSolver(std::shared_ptr<const FieldCurve> curve, double start_m);
  // The curve of a model (curve_models.h), built for it.
  CurveRangeSolver(const CurveModel& model, double start_m);
  // A curve already built, taken over.
  template <typename Curve>
  requires std::derived_from<Curve, FieldCurve> CurveRangeSolver(Curve curve,
                                                                 double start_m)
      : CurveRangeSolver(std::make_shared<const Curve>(std::move(curve)),
                         start_m) {}

  const FieldCurve& curve() const { return *curve_; }

  double start_m() const { return start_m_; }
  // Where the search ends: 10 000 km or the end of the curve.
  double end_m() const { return end_m_; }

  // The field of 1 kW at distance_m on the curve.
  CurveField field(double distance_m) const { return curve_->at(distance_m); }

  // The farthest distance from start_m to end_m() where the field of 1 kW
  // falls to level_dBuV_m, to within kCurveRangeTolerance_dB. Where the
  // field steps over the level at a switch distance (the two formulas
  // differ by a few hundredths of a dB there), that distance.
  CurveCrossing crossing(double level_dBuV_m) const;

  // The first stretch from start_m to to_m over which the field rises by
  // more than kLeastRise_dB (as far as the table shows it), if any: only
  // on a curve that can rise.
  std::optional<FieldRise> first_rise(double to_m) const;

  // The highest field of 1 kW at the points of the table beyond distance_m
  // (the table holds the peaks, and both sides of each switch distance):
  // none, with the model's refusal, where one of them has no value;
  // -infinity where no point lies beyond.
  CurveField highest_beyond(double distance_m) const;

 private:
  void add(double d);
  void add_peaks();
  CurveCrossing solve_in(std::size_t i, double level_dBuV_m) const;
  bool is_step(std::size_t i) const;

  std::shared_ptr<const FieldCurve> curve_;
  double start_m_, end_m_;
  bool rises_ = false;
  // The table: distances in m, their log10, the field (NaN where the model
  // has none).
  std::vector<double> d_, log_d_, E_;
  // Where the field steps: the switch distances within the table, each the
  // side just below it (its index in d_ is that of the step).
  std::vector<double> steps_below_m_;
};

struct CurveRange {
  // d_curve, m: none beyond the end of the curve or where it has no value.
  std::optional<double> d_curve;
  // The curve's field minus the slope model's, in dB, at the slope model's
  // range d_interference (where the slope model's field is E_int): how far
  // the slope model misjudges the field at the range it reports, positive
  // when the real field is the stronger. 0 when both ranges are the same
  // near-field range; none when d_interference lies off the curve (beyond
  // its end, or in the near field while d_curve does not) or where the
  // curve has no value.
  std::optional<double> curve_vs_model_dB;
  CurveCrossing::Where where;              // how d_curve was found
  bool model_range_in_near_field = false;  // d_interference below start_m
  std::string_view refusal{};  // why the model has no value, if it has none
  // Along a path, the first stretch within the range (up to d_curve, or to
  // the end of the curve when the field stays above E_int) where the field
  // rises again.
  std::optional<FieldRise> rise;
};

// The range on the curve of a ground-level calculation whose range the
// slope model has found (calculation_cycle.h), over the ground or path of
// `solver`, built with start_m = kCrossover_kr lab_rad of the same
// frequency. When the curve is already below E_int at start_m the range
// lies in the near field, and d_curve is the slope model's near-field range
// (which is d_interference whenever the slope model decided in the near
// field too), but never beyond start_m: where the near-field formulas still
// reach E_int there, the field steps down over E_int at start_m, and
// d_curve is start_m. So d_curve never shrinks as the loop's limit rises or
// E_int falls. Faults of the near-field formulas stop the calculation
// (ArithmeticFault).
CurveRange curve_range(const Calculation& calc, const CurveRangeSolver& solver);

// kCrossover_kr radian wavelengths of the calculation, in m: where its
// far-field regimes, and the search on the curve, start.
double curve_start_m(const Calculation& calc);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_CURVE_RANGE_H_

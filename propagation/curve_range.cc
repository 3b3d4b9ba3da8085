#include "propagation/curve_range.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/interference.h"
#include "model/source_model.h"

namespace looprange {
namespace {

using Where = CurveCrossing::Where;

constexpr std::size_t kNoStep = static_cast<std::size_t>(-1);
// Fine enough that the curve is nearly straight in log d between two
// points, so that the solver's first interpolations land close; coarse
// enough that a table costs a few dozen evaluations.
constexpr double kTablePointsPerDecade = 8.0;
// TOMS 748 needs 3 to 5 evaluations on a table segment; the cap only
// guards against a field that is not smooth there.
constexpr std::uintmax_t kMostEvaluations = 60;

}  // namespace

CurveRangeSolver::CurveRangeSolver(const GroundwaveInputs& in, double start_m)
    : curve_(in), step_(kNoStep) {
  const auto add = [this](double d) {
    if (!d_.empty() && !(d > d_.back())) return;
    d_.push_back(d);
    log_d_.push_back(std::log10(d));
    E_.push_back(curve_.field(d).E_dBuV_m.value_or(
        std::numeric_limits<double>::quiet_NaN()));
  };
  const double first = std::log10(start_m), last = std::log10(kCurveEnd_m);
  const int steps = std::max(
      1, static_cast<int>(std::ceil((last - first) * kTablePointsPerDecade)));
  const double switch_m = curve_.switch_distance_m();
  for (int k = 0; k <= steps; ++k) {
    const double d = k == 0 ? start_m
                     : k == steps
                         ? kCurveEnd_m
                         : std::pow(10.0, first + (last - first) * k / steps);
    // Both formulas at the switch distance: the flat one just below it, the
    // residue series at it.
    if (step_ == kNoStep && d >= switch_m && switch_m > start_m &&
        switch_m < kCurveEnd_m) {
      step_ = d_.size();
      add(std::nextafter(switch_m, 0.0));
      add(switch_m);
    }
    add(d);
  }
}

CurveCrossing CurveRangeSolver::crossing(double level_dBuV_m) const {
  // The farthest table point at or above the level (a point without a
  // field never is).
  std::size_t above = d_.size();
  while (above > 0 && !(E_[above - 1] >= level_dBuV_m)) --above;
  if (above == 0) {
    if (std::isnan(E_.front()))
      return {Where::no_value, 0.0, curve_.field(d_.front()).refusal};
    return {Where::below_at_start};
  }
  const std::size_t i = above - 1;
  if (i + 1 == d_.size()) return {Where::above_at_end};
  if (std::isnan(E_[i + 1]))
    return {Where::no_value, 0.0, curve_.field(d_[i + 1]).refusal};
  if (i == step_) return {Where::on_curve, d_[i + 1]};
  return solve_in(i, level_dBuV_m);
}

CurveCrossing CurveRangeSolver::solve_in(std::size_t i,
                                         double level_dBuV_m) const {
  // The field falls from at or above the level at d_[i] to below it at
  // d_[i + 1], on one side of the switch distance, smoothly: TOMS 748 on
  // log d. It stops at the first evaluation within the tolerance, which it
  // may not take as an end of its bracket.
  struct Point {
    double d, f;  // distance, field minus level
  };
  Point best{d_[i], E_[i] - level_dBuV_m};
  if (std::fabs(E_[i + 1] - level_dBuV_m) < std::fabs(best.f))
    best = {d_[i + 1], E_[i + 1] - level_dBuV_m};
  const double lowest = d_[i], highest = d_[i + 1];
  const auto field_minus_level = [&](double log_d) {
    const double d = std::clamp(std::pow(10.0, log_d), lowest, highest);
    const double f = curve_.field(d).E_dBuV_m.value_or(
                         std::numeric_limits<double>::quiet_NaN()) -
                     level_dBuV_m;
    if (std::fabs(f) < std::fabs(best.f)) best = {d, f};
    return f;
  };
  const auto done = [&best](double a, double b) {
    return std::fabs(best.f) <= kCurveRangeTolerance_dB ||
           b - a <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(b);
  };
  std::uintmax_t evaluations = kMostEvaluations;
  boost::math::tools::toms748_solve(
      field_minus_level, log_d_[i], log_d_[i + 1], E_[i] - level_dBuV_m,
      E_[i + 1] - level_dBuV_m, done, evaluations);
  return {Where::on_curve, best.d};
}

double curve_start_m(const Calculation& calc) {
  return kCrossover_kr * calc.lab_rad.value();
}

CurveRange curve_range(const Calculation& calc,
                       const CurveRangeSolver& solver) {
  // The level of the 1 kW curve that the loop's field reaches at E_int.
  const double level = calc.E_int.value() - calc.P_erp_dB.value();
  const double d_model = calc.d_interference.value();
  CurveRange range;
  const CurveCrossing crossing = solver.crossing(level);
  range.where = crossing.where;
  switch (crossing.where) {
    case Where::on_curve:
      range.d_curve = crossing.distance_m;
      break;
    case Where::below_at_start:
      range.d_curve = near_field_range(calc).d.value();
      break;
    case Where::above_at_end:
      break;
    case Where::no_value:
      range.refusal = crossing.refusal;
      break;
  }

  if (crossing.where == Where::below_at_start && *range.d_curve == d_model) {
    range.curve_vs_model_dB = 0.0;  // the same near-field range
  } else if (d_model < solver.start_m()) {
    range.model_range_in_near_field = true;
  } else if (d_model <= kCurveEnd_m) {
    const GroundwaveField field = solver.curve().field(d_model);
    if (field.E_dBuV_m)
      range.curve_vs_model_dB =
          *field.E_dBuV_m + calc.P_erp_dB.value() - calc.E_int.value();
    else
      range.refusal = field.refusal;
  }
  return range;
}

}  // namespace looprange

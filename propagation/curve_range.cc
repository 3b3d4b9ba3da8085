#include "propagation/curve_range.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "model/interference.h"
#include "model/source_model.h"

namespace looprange {
namespace {

using Where = CurveCrossing::Where;

// The bracket a crossing is narrowed to, in log10 d: 2.3e-12 of d, which
// moves the field by some 1e-10 dB, finer than the field is computed, so
// that where the crossing lands is the field's doing, not the solver's.
constexpr double kBracket_log_d = 1e-12;
// TOMS 748 needs some 4 evaluations on a table segment to narrow its
// bracket so far; the cap only guards against a field that is not smooth
// there.
constexpr std::uintmax_t kMostEvaluations = 60;

// Of a path, the only curve that ends so soon.
constexpr std::string_view kPathEndsTooSoon =
    "the path ends before the far field starts";

}  // namespace

CurveRangeSolver::CurveRangeSolver(const CurveModel& model, double start_m)
    : CurveRangeSolver(make_curve(model), start_m) {}

CurveRangeSolver::CurveRangeSolver(std::shared_ptr<const FieldCurve> curve,
                                   double start_m)
    : curve_(std::move(curve)),
      start_m_(start_m),
      end_m_(std::min(curve_->end_m(), kCurveEnd_m)) {
  if (!(end_m_ > start_m_)) return;
  const FieldCurveHints hints = curve_->hints();
  rises_ = hints.peaks;
  // The grid over log d, and the distances the hints add within it, in
  // order.
  const double first = std::log10(start_m_), last = std::log10(end_m_);
  const int steps = std::max(
      1, static_cast<int>(std::ceil((last - first) * hints.points_per_decade)));
  std::vector<double> points;
  for (int k = 0; k <= steps; ++k)
    points.push_back(k == 0 ? start_m_
                     : k == steps
                         ? end_m_
                         : std::pow(10.0, first + (last - first) * k / steps));
  const auto within = [&](double d) { return d > start_m_ && d < end_m_; };
  // Both formulas at a switch distance: the flat one just below it, the
  // residue series at it.
  for (double d : hints.switch_distances_m) {
    if (!within(d)) continue;
    steps_below_m_.push_back(std::nextafter(d, 0.0));
    points.push_back(steps_below_m_.back());
    points.push_back(d);
  }
  for (double d : hints.section_ends_m)
    if (within(d)) points.push_back(d);
  std::sort(points.begin(), points.end());
  for (double d : points) add(d);
  if (rises_) add_peaks();
}

bool CurveRangeSolver::is_step(std::size_t i) const {
  return std::find(steps_below_m_.begin(), steps_below_m_.end(), d_[i]) !=
         steps_below_m_.end();
}

void CurveRangeSolver::add(double d) {
  if (!d_.empty() && !(d > d_.back())) return;
  d_.push_back(d);
  log_d_.push_back(std::log10(d));
  E_.push_back(
      field(d).E_dBuV_m.value_or(std::numeric_limits<double>::quiet_NaN()));
}

void CurveRangeSolver::add_peaks() {
  // Each point of the table above both its neighbours stands for a peak
  // between them: the peak itself goes into the table, found on log d to
  // about 1e-6 of the distance.
  std::vector<double> peaks;
  for (std::size_t i = 1; i + 1 < d_.size(); ++i) {
    if (!(E_[i] > E_[i - 1] && E_[i] >= E_[i + 1])) continue;
    const auto minus_field = [this](double log_d) {
      return -field(std::pow(10.0, log_d))
                  .E_dBuV_m.value_or(std::numeric_limits<double>::infinity());
    };
    std::uintmax_t evaluations = kMostEvaluations;
    const double log_peak =
        boost::math::tools::brent_find_minima(minus_field, log_d_[i - 1],
                                              log_d_[i + 1], 24, evaluations)
            .first;
    peaks.push_back(std::pow(10.0, log_peak));
  }
  if (peaks.empty()) return;
  std::vector<double> d = std::move(d_);
  d.insert(d.end(), peaks.begin(), peaks.end());
  std::sort(d.begin(), d.end());
  d_.clear();
  log_d_.clear();
  E_.clear();
  for (double point : d) add(point);
}

CurveCrossing CurveRangeSolver::crossing(double level_dBuV_m) const {
  if (d_.empty()) return {Where::no_value, 0.0, kPathEndsTooSoon};
  // The farthest table point at or above the level (a point without a
  // field never is).
  std::size_t above = d_.size();
  while (above > 0 && !(E_[above - 1] >= level_dBuV_m)) --above;
  if (above == 0) {
    if (std::isnan(E_.front()))
      return {Where::no_value, 0.0, field(d_.front()).refusal};
    return {Where::below_at_start};
  }
  const std::size_t i = above - 1;
  if (i + 1 == d_.size()) return {Where::above_at_end};
  if (std::isnan(E_[i + 1]))
    return {Where::no_value, 0.0, field(d_[i + 1]).refusal};
  if (is_step(i)) return {Where::on_curve, d_[i + 1]};
  return solve_in(i, level_dBuV_m);
}

CurveCrossing CurveRangeSolver::solve_in(std::size_t i,
                                         double level_dBuV_m) const {
  // The field falls from at or above the level at d_[i] to below it at
  // d_[i + 1], on one side of the switch distance, smoothly (along a path
  // the table holds the peaks and boundaries, and a ground's switch
  // distance only makes a step of hundredths of a dB): TOMS 748 on log d,
  // down to a bracket as narrow as the field is exact. The answer is the
  // bracket's near end, the farthest distance found where the field still
  // reaches the level, so that a lower level never gets a shorter range
  // (stopping at the first field within the tolerance would let two close
  // levels land either side of their crossings).
  const double lowest = d_[i], highest = d_[i + 1];
  const auto distance = [&](double log_d) {
    return std::clamp(std::pow(10.0, log_d), lowest, highest);
  };
  const auto field_minus_level = [&](double log_d) {
    return field(distance(log_d))
               .E_dBuV_m.value_or(std::numeric_limits<double>::quiet_NaN()) -
           level_dBuV_m;
  };
  const auto narrow = [](double a, double b) {
    return b - a <= kBracket_log_d;
  };
  std::uintmax_t evaluations = kMostEvaluations;
  const std::pair<double, double> bracket = boost::math::tools::toms748_solve(
      field_minus_level, log_d_[i], log_d_[i + 1], E_[i] - level_dBuV_m,
      E_[i + 1] - level_dBuV_m, narrow, evaluations);
  return {Where::on_curve, distance(bracket.first)};
}

std::optional<FieldRise> CurveRangeSolver::first_rise(double to_m) const {
  if (!rises_) return std::nullopt;
  for (std::size_t i = 0; i + 1 < d_.size() && d_[i + 1] <= to_m; ++i) {
    if (!(E_[i + 1] > E_[i])) continue;
    // A step of the field (a switch distance, a join of two forms) does
    // not end a rise that goes on beyond it: the climb crosses it, and the
    // rise is to its highest point.
    std::size_t top = i + 1, peak = i + 1;
    while (top + 1 < d_.size() && d_[top + 1] <= to_m &&
           (E_[top + 1] > E_[top] || is_step(top))) {
      ++top;
      if (E_[top] > E_[peak]) peak = top;
    }
    if (E_[peak] - E_[i] > kLeastRise_dB)
      return FieldRise{d_[i], d_[peak], E_[peak] - E_[i]};
    i = top - 1;
  }
  return std::nullopt;
}

CurveField CurveRangeSolver::highest_beyond(double distance_m) const {
  double highest = -std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < d_.size(); ++i) {
    if (!(d_[i] > distance_m)) continue;
    if (std::isnan(E_[i])) return {std::nullopt, field(d_[i]).refusal};
    highest = std::max(highest, E_[i]);
  }
  return {highest, {}};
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
      range.rise = solver.first_rise(crossing.distance_m);
      break;
    case Where::below_at_start:
      // Where the near-field formulas still reach E_int at the start of the
      // curve, which is already below it, the field steps down over E_int
      // there.
      range.d_curve =
          std::min(near_field_range(calc).d.value(), solver.start_m());
      break;
    case Where::above_at_end:
      range.rise = solver.first_rise(solver.end_m());
      break;
    case Where::no_value:
      range.refusal = crossing.refusal;
      break;
  }

  if (crossing.where == Where::below_at_start && *range.d_curve == d_model) {
    range.curve_vs_model_dB = 0.0;  // the same near-field range
  } else if (d_model < solver.start_m()) {
    range.model_range_in_near_field = true;
  } else if (lies_on_path(d_model, solver.end_m())) {
    const CurveField field = solver.field(d_model);
    if (field.E_dBuV_m)
      range.curve_vs_model_dB =
          *field.E_dBuV_m + calc.P_erp_dB.value() - calc.E_int.value();
    else
      range.refusal = field.refusal;
  }
  return range;
}

}  // namespace looprange

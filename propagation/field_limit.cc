#include "propagation/field_limit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "model/calculation_cycle.h"
#include "model/source_model.h"
#include "textio/channels.h"

namespace looprange {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A limit the closed form puts a rounding error too high (its range a hair
// beyond D) is lowered by this many dB, doubled at each try: the first
// steps stay well below the precision of the figures written, and 64
// doublings reach any limit the model computes.
constexpr double kFirstStep_dB = 1e-12;
constexpr int kMostSteps = 64;

// The calculation at limit H_dBuA, run through the model as the calculator
// runs it; its report lines are not wanted.
Calculation at_limit(Calculation calc, double H_dBuA) {
  calc.H_dBuA = H_dBuA;
  TextOutput none;
  calculate(calc, {none, none});
  return calc;
}

// log10 of the range of one regime: a straight line in the limit x,
// offset + x / slope.
struct Line {
  double offset, slope;
  double log_d(double x) const { return offset + x / slope; }
  // The limit at which log10 of the range is log_d.
  double limit(double log_d) const { return (log_d - offset) * slope; }
};

// The slope model's regimes as lines in the limit, and the thresholds above
// which each holds, from the calculation at limit 0. The ERP in dB is
// P_erp_dB(0) + x; the moment is m(0) 10^(x/20).
struct Regimes {
  Line l40, l20, close, inside;
  double t40, t20, t_close;  // t40 only at ground level
  bool ground;

  explicit Regimes(const Calculation& at_zero) {
    const double P = at_zero.P_erp_dB.value();
    const double E_int = at_zero.E_int.value();
    const double lab = at_zero.lab_rad.value();
    const double m = at_zero.m.value();
    const double H_int = at_zero.H_int.value();
    const double log_cross = std::log10(kCrossover_kr * lab);
    ground = at_zero.groundwave;
    // d = 1000 x 10^((E_1kW + P_erp_dB - E_int) / 40).
    const double E_1kW = ground ? at_zero.E_1kW.value() : 0.0;
    l40 = {3 + (E_1kW + P - E_int) / 40, 40};
    // d = 10^((P_erp_dB + 169.5 - E_int) / 20).
    l20 = {(P + 169.5 - E_int) / 20, 20};
    // d = sqrt(m / (H_int lab 2 pi)) and (m / (H_int 2 pi))^(1/3), with the
    // model's own figures for pi.
    close = {0.5 * std::log10(m / (H_int * lab * 2 * 3.1415926)), 40};
    inside = {std::log10(m / (H_int * 6.2831852)) / 3, 60};
    const double log_transition =
        ground ? std::log10(at_zero.d_transition.value()) : 0.0;
    t40 = ground ? l40.limit(std::max(log_transition, log_cross)) : kInfinity;
    t20 = l20.limit(log_cross);
    t_close = close.limit(std::log10(lab));
  }

  // The line of the regime the model picks at limit x: each condition is
  // strict, so a threshold itself belongs to the regime below it.
  const Line& at(double x) const {
    if (ground && x > t40) return l40;
    if (x > t20) return l20;
    if (x > t_close) return close;
    return inside;
  }
};

// The closed-form answer: along the stretches between thresholds, in
// order, the first limit where the range exceeds D, either within a
// stretch (its line reaches D) or at its start (the range steps over D).
SlopeLimit closed_form_limit(const Regimes& regimes, double log_D) {
  std::array<double, 3> cuts{regimes.t_close, regimes.t20, regimes.t40};
  std::sort(cuts.begin(), cuts.end());
  // The stretches (from, to]: from -inf to the first cut, ..., from the
  // last finite cut to +inf.
  std::array<double, 5> bounds{-kInfinity, cuts[0], cuts[1], cuts[2],
                               kInfinity};
  SlopeLimit answer{kInfinity};
  std::size_t found = bounds.size();
  for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
    const double from = bounds[k], to = bounds[k + 1];
    if (!(to > from)) continue;
    // A limit inside the stretch picks its regime.
    const double inside = std::isinf(from) ? to - 1
                          : std::isinf(to) ? from + 1
                                           : from + (to - from) / 2;
    const Line& line = regimes.at(inside);
    if (std::isfinite(from) && line.log_d(from) > log_D) {
      answer.H_dBuA_max = from;
      found = k;
      break;
    }
    if (std::isinf(to) || line.log_d(to) > log_D) {
      answer.H_dBuA_max = line.limit(log_D);
      found = k;
      break;
    }
  }
  // The range is lowest at the start of each stretch: a later stretch that
  // starts within D gives a range within D again.
  for (std::size_t k = found + 1; k + 1 < bounds.size(); ++k) {
    const double from = bounds[k], to = bounds[k + 1];
    if (!(to > from)) continue;
    const double inside = std::isinf(to) ? from + 1 : from + (to - from) / 2;
    if (regimes.at(inside).log_d(from) < log_D) answer.again_within = true;
  }
  return answer;
}

// The highest limit from `H` down whose range `range_at` finds within D,
// stepping down from H by doubling steps; H itself when it is.
template <typename RangeAt>
std::optional<double> lower_until_within(double H, double separation_m,
                                         const RangeAt& range_at) {
  double step = kFirstStep_dB * std::max(1.0, std::fabs(H));
  double x = H;
  for (int i = 0; i < kMostSteps; ++i) {
    const std::optional<double> d = range_at(x);
    if (d && *d <= separation_m) return x;
    x = H - step;
    step *= 2;
  }
  return std::nullopt;
}

}  // namespace

double slope_range(Calculation calc, double H_dBuA) {
  return at_limit(calc, H_dBuA).d_interference.value();
}

SlopeLimit slope_limit(const Calculation& calc, double separation_m) {
  const Regimes regimes(at_limit(calc, 0.0));
  SlopeLimit answer = closed_form_limit(regimes, std::log10(separation_m));
  // The range only falls as the limit falls below the answer: lowering it
  // finds a limit within D long before the steps run out. Should it not,
  // the model cannot answer for these inputs.
  const std::optional<double> within = lower_until_within(
      answer.H_dBuA_max, separation_m,
      [&](double x) { return std::optional<double>(slope_range(calc, x)); });
  if (!within) throw ArithmeticFault{Fault::invalid};
  answer.H_dBuA_max = *within;
  return answer;
}

std::optional<double> curve_range_at(Calculation calc,
                                     const CurveRangeSolver& solver,
                                     double H_dBuA) {
  const Calculation at = at_limit(calc, H_dBuA);
  return curve_range(at, solver).d_curve;
}

CurveLimit curve_limit(const Calculation& calc, const CurveRangeSolver& solver,
                       double separation_m) {
  CurveLimit answer;
  if (!(separation_m < solver.end_m())) {
    answer.beyond_end = true;
    return answer;
  }
  const Calculation zero = at_limit(calc, 0.0);
  // The loop's field at d is the 1 kW field plus P_erp_dB(0) + x: it reaches
  // E_int beyond D for every x above E_int - P_erp_dB(0) - (the highest
  // field of the curve from D on).
  const double level_at_zero = zero.E_int.value() - zero.P_erp_dB.value();
  double H;
  if (separation_m < solver.start_m()) {
    // Within the near field: the curve must stay below E_int from its start
    // (then d_curve is the near-field range, which rises steadily with the
    // limit: the two near-field regimes meet at one radian wavelength),
    // and the near-field range must stay within D.
    const CurveField highest = solver.highest_beyond(0.0);
    if (!highest.E_dBuV_m) {
      answer.refusal = highest.refusal;
      return answer;
    }
    const Regimes regimes(zero);
    const double log_D = std::log10(separation_m);
    const double log_lab = std::log10(zero.lab_rad.value());
    const double near = log_D > log_lab ? regimes.close.limit(log_D)
                                        : regimes.inside.limit(log_D);
    H = std::min(near, level_at_zero - *highest.E_dBuV_m);
  } else {
    const CurveField at_D = solver.field(separation_m);
    const CurveField beyond = solver.highest_beyond(separation_m);
    if (!at_D.E_dBuV_m || !beyond.E_dBuV_m) {
      answer.refusal = at_D.E_dBuV_m ? beyond.refusal : at_D.refusal;
      return answer;
    }
    H = level_at_zero - std::max(*at_D.E_dBuV_m, *beyond.E_dBuV_m);
  }
  std::string_view refusal;
  answer.H_dBuA_max = lower_until_within(H, separation_m, [&](double x) {
    const CurveRange range = curve_range(at_limit(calc, x), solver);
    refusal = range.refusal;
    return range.d_curve;
  });
  if (!answer.H_dBuA_max) answer.refusal = refusal;
  return answer;
}

}  // namespace looprange

#include "propagation/residue_series.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "propagation/airy.h"

namespace looprange {
namespace {

using Complex = std::complex<double>;
using namespace std::complex_literals;

// The roots lie near arg t = -pi/3, between |a'_s| e^(-i pi/3) (q -> 0) and
// |a_s| e^(-i pi/3) (|q| -> infinity), a'_s and a_s the zeros of Ai' and Ai.
const Complex kRootDirection = std::polar(1.0, -std::numbers::pi / 3.0);
// w(t) = Ai(t e^(-2pi i/3)): the argument of Ai, and the factor of w'.
const Complex kAiryRotation = std::polar(1.0, -2.0 * std::numbers::pi / 3.0);

// What an accuracy asks of the series: a term smaller than `term` of the
// sum so far ends it, and the roots end where their term at x_min does;
// Newton's method stops after a step smaller than `newton` of the root.
//
// For the output: near the switch distance the terms fall off by a factor
// of 0.8 or so each, so what is left out after a term of 1e-6 of the sum
// is below 5e-6 of it (4e-5 dB), less as the terms turn in phase. Newton's
// method converges quadratically: after a step of 1e-5 of the root, the
// root is good to about 1e-10 of itself, which moves a term by x 1e-10
// (below 1e-7 out at 10 000 km, x = 160). Over the whole domain the field
// stays within 5e-5 dB of the converged series (residue_series_test.cc).
struct Tolerances {
  double term, newton;
};
constexpr Tolerances kOutput{1e-6, 1e-5};
constexpr Tolerances kConverged{1e-12, 1e-13};

constexpr Tolerances tolerances(SeriesAccuracy accuracy) {
  return accuracy == SeriesAccuracy::output ? kOutput : kConverged;
}

// More roots than any ground and frequency of the model needs (about 40
// for the output and 130 converged near the switch distance): reaching it
// means the terms did not fall off.
constexpr int kMaxRoots = 400;

// The roots' relative accuracy is better than this, with room to spare.
constexpr double kRingMargin = 1e-6;

constexpr std::string_view kRootNotFound =
    "the roots of the residue series were not found";
constexpr std::string_view kRootsOutOfOrder =
    "the roots of the residue series did not come out in order";
constexpr std::string_view kTermsDoNotFallOff =
    "the terms of the residue series do not fall off";

// Newton's method on f(t) = w' - q w, with f'(t) = t w - q w' by Airy's
// equation w'' = t w; the step is taken from the ratio, in which the
// constant of w cancels. nullopt without convergence.
std::optional<Complex> newton_root(Complex q, Complex t, double tolerance) {
  for (int i = 0; i < 60; ++i) {
    const AiryValues v = airy_scaled(t * kAiryRotation);
    const Complex w = v.ai, w_prime = kAiryRotation * v.ai_prime;
    const Complex step = (w_prime - q * w) / (t * w - q * w_prime);
    if (!std::isfinite(step.real()) || !std::isfinite(step.imag()))
      return std::nullopt;
    t -= step;
    // |step| <= tolerance |t|, squared: no hypot in the loop.
    if (std::norm(step) <= tolerance * tolerance * std::norm(t)) return t;
  }
  return std::nullopt;
}

// The start of Newton's method for the s-th root, from the nearer limit:
// when |q|^3 <= 4s - 1 the root tau of w' (q = 0) moved by
//   q / tau - q^2 / (2 tau^3),
// else the root alpha of w (q infinite) moved by
//   1 / q + alpha / (3 q^3).
// Both are two terms of w' = q w expanded about the limit with w'' = t w
// and w''' = w + t w'; the second term saves about one Newton step.
Complex start_value(Complex q, double q_abs_cubed, int s) {
  if (q_abs_cubed <= 4.0 * s - 1.0) {
    const Complex tau = -airy_ai_prime_zero(s) * kRootDirection;
    return tau + q / tau - q * q / (2.0 * tau * tau * tau);
  }
  const Complex alpha = -airy_ai_zero(s) * kRootDirection;
  return alpha + 1.0 / q + alpha / (3.0 * q * q * q);
}

}  // namespace

ResidueSeries::ResidueSeries(std::complex<double> q, double x_min,
                             SeriesAccuracy accuracy)
    : q_(q),
      q_squared_(q * q),
      x_min_(x_min),
      term_tolerance_(tolerances(accuracy).term) {
  const double q_abs = std::abs(q);
  const double q_abs_cubed = q_abs * q_abs * q_abs;
  Complex sum = 0.0;
  for (int s = 1; s <= kMaxRoots; ++s) {
    const std::optional<Complex> t = newton_root(
        q, start_value(q, q_abs_cubed, s), tolerances(accuracy).newton);
    if (!t) {
      failure_ = kRootNotFound;
      return;
    }
    // In order and distinct: root s must lie in its own ring, |a'_s| <=
    // |t_s| <= |a_s| (to the accuracy of the roots). The rings do not
    // overlap, so a start that led to a neighbour shows here.
    const double lowest = -airy_ai_prime_zero(s) * (1.0 - kRingMargin);
    const double highest = -airy_ai_zero(s) * (1.0 + kRingMargin);
    const double t_squared = std::norm(*t);
    if (!(t_squared >= lowest * lowest && t_squared <= highest * highest)) {
      failure_ = kRootsOutOfOrder;
      return;
    }
    roots_.push_back(*t);
    weights_.push_back(1.0 / (*t - q_squared_));
    // The roots end where attenuation(x_min) ends its sum; farther out the
    // terms fall off faster still, so these roots serve every x >= x_min.
    const Complex term = std::exp(-1i * x_min * *t) * weights_.back();
    sum += term;
    if (std::norm(term) <= term_tolerance_ * term_tolerance_ * std::norm(sum))
      return;
  }
  failure_ = kTermsDoNotFallOff;
}

std::complex<double> residue_sum(std::span<const Complex> roots,
                                 std::span<const Complex> weights, double x,
                                 double term_tolerance) {
  Complex sum = 0.0;
  for (std::size_t s = 0; s < roots.size(); ++s) {
    // exp(-i x t) written out: cos and sin of one argument make one call.
    const Complex& t = roots[s];
    const double size = std::exp(x * t.imag());
    const double phase = x * t.real();
    const Complex term =
        Complex(size * std::cos(phase), -size * std::sin(phase)) * weights[s];
    sum += term;
    if (std::norm(term) <= term_tolerance * term_tolerance * std::norm(sum))
      break;
  }
  return std::sqrt(std::numbers::pi * x) *
         std::polar(1.0, -std::numbers::pi / 4.0) * sum;
}

std::complex<double> ResidueSeries::attenuation(double x) const {
  if (!failure_.empty() || !(x >= x_min_)) return NAN;
  return residue_sum(roots_, weights_, x, term_tolerance_);
}

double residue_series_term_tolerance(SeriesAccuracy accuracy) {
  return tolerances(accuracy).term;
}

ResidueRoot residue_series_root(std::complex<double> q, int s,
                                SeriesAccuracy accuracy) {
  const double q_abs = std::abs(q);
  const std::optional<Complex> t = newton_root(
      q, start_value(q, q_abs * q_abs * q_abs, s), tolerances(accuracy).newton);
  if (!t) return {NAN, kRootNotFound};
  // The ring of root s, as the series checks it.
  const double lowest = -airy_ai_prime_zero(s) * (1.0 - kRingMargin);
  const double highest = -airy_ai_zero(s) * (1.0 + kRingMargin);
  const double t_squared = std::norm(*t);
  if (!(t_squared >= lowest * lowest && t_squared <= highest * highest))
    return {NAN, kRootsOutOfOrder};
  return {*t, {}};
}

}  // namespace looprange

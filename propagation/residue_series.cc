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

// A term smaller than this share of the sum ends it. Near the switch
// distance the terms fall off by a factor of about 0.8 each, so what is left
// out stays below 5e-7 of the sum (5e-6 dB).
constexpr double kTermTolerance = 1e-7;
// Roots are found until their term at x_min is this far below the first
// one's; near the switch distance the first term is of the size of the sum.
constexpr double kRootTolerance = 1e-9;
// More roots than any ground and frequency of the model needs (72 to 104 at
// x = 0.41): reaching it means the terms did not fall off.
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
std::optional<Complex> newton_root(Complex q, Complex t) {
  for (int i = 0; i < 60; ++i) {
    const AiryValues v = airy_scaled(t * kAiryRotation);
    const Complex w = v.ai, w_prime = kAiryRotation * v.ai_prime;
    const Complex step = (w_prime - q * w) / (t * w - q * w_prime);
    if (!std::isfinite(step.real()) || !std::isfinite(step.imag()))
      return std::nullopt;
    t -= step;
    if (std::abs(step) <= 1e-13 * std::abs(t)) return t;
  }
  return std::nullopt;
}

// The start of Newton's method for the s-th root: from the nearer limit,
// the q = 0 root plus q/t when |q|^3 <= 4s - 1, else the root for infinite
// q plus 1/q.
Complex start_value(Complex q, int s) {
  const double q_abs = std::abs(q);
  if (q_abs * q_abs * q_abs <= 4.0 * s - 1.0) {
    const Complex t = -airy_ai_prime_zero(s) * kRootDirection;
    return t + q / t;
  }
  return -airy_ai_zero(s) * kRootDirection + 1.0 / q;
}

}  // namespace

ResidueSeries::ResidueSeries(std::complex<double> q, double x_min)
    : q_(q), q_squared_(q * q), x_min_(x_min) {
  double first_term = 0.0;
  for (int s = 1; s <= kMaxRoots; ++s) {
    const std::optional<Complex> t = newton_root(q, start_value(q, s));
    if (!t) {
      failure_ = kRootNotFound;
      return;
    }
    // In order and distinct: root s must lie in its own ring, |a'_s| <=
    // |t_s| <= |a_s| (to the accuracy of the roots). The rings do not
    // overlap, so a start that led to a neighbour shows here.
    const double lowest = -airy_ai_prime_zero(s) * (1.0 - kRingMargin);
    const double highest = -airy_ai_zero(s) * (1.0 + kRingMargin);
    if (!(std::abs(*t) >= lowest && std::abs(*t) <= highest)) {
      failure_ = kRootsOutOfOrder;
      return;
    }
    roots_.push_back(*t);
    weights_.push_back(1.0 / (*t - q_squared_));
    const double term = std::exp(x_min * t->imag()) * std::abs(weights_.back());
    if (s == 1) first_term = term;
    if (term <= kRootTolerance * first_term) return;
  }
  failure_ = kTermsDoNotFallOff;
}

std::complex<double> ResidueSeries::attenuation(double x) const {
  if (!failure_.empty() || !(x >= x_min_)) return NAN;
  Complex sum = 0.0;
  for (std::size_t s = 0; s < roots_.size(); ++s) {
    // exp(-i x t) written out: cos and sin of one argument make one call.
    const Complex& t = roots_[s];
    const double size = std::exp(x * t.imag());
    const double phase = x * t.real();
    const Complex term =
        Complex(size * std::cos(phase), -size * std::sin(phase)) * weights_[s];
    sum += term;
    if (std::norm(term) <= kTermTolerance * kTermTolerance * std::norm(sum))
      break;
  }
  return std::sqrt(std::numbers::pi * x) *
         std::polar(1.0, -std::numbers::pi / 4.0) * sum;
}

}  // namespace looprange

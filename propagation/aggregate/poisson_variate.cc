/*
 * Draws a Poisson count by one of two methods chosen by the mean. Small means walk up the
 * distribution with a single uniform number; larger ones propose and reject, so the numbers taken
 * from the stream vary from call to call.
 */
#include "propagation/aggregate/poisson_variate.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

namespace looprange {

namespace {

// For mean 2 and u = 0.5, F runs 0.135, 0.406, 0.677, so the count is 2.
std::uint64_t by_inversion(double mean, PhiloxStream& stream) {
  const double u = stream.next_uniform();
  double p = std::exp(-mean);
  double F = p;
  std::uint64_t n = 0;
  // Should rounding leave F short of u, the walk stops where p underflows.
  while (u > F && p > 0) {
    ++n;
    p *= mean / static_cast<double>(n);
    F += p;
  }
  return n;
}

// W. Hoermann, "The transformed rejection method for generating Poisson
// random variables", Insurance: Mathematics and Economics 12 (1993).
std::uint64_t by_transformed_rejection(double mean, PhiloxStream& stream) {
  const double sqrt_mean = std::sqrt(mean);
  const double log_mean = std::log(mean);
  const double b = 0.931 + 2.53 * sqrt_mean;
  const double a = -0.059 + 0.02483 * b;
  const double inv_alpha = 1.1239 + 1.1328 / (b - 3.4);
  const double v_r = 0.9277 - 3.6224 / (b - 2);
  for (;;) {
    const double U = stream.next_uniform() - 0.5;
    const double V = stream.next_uniform();
    // us stays above 0, since a uniform number is never 0 or 1, so the divisions by it are finite.
    const double us = 0.5 - std::fabs(U);
    const double k = std::floor((2 * a / us + b) * U + mean + 0.43);
    // Here k cannot be negative (at mean 10 it is at least 4), so the cast may precede the k < 0
    // test.
    if (us >= 0.07 && V <= v_r) return static_cast<std::uint64_t>(k);
    if (k < 0 || (us < 0.013 && V > us)) continue;
    if (std::log(V) + std::log(inv_alpha) - std::log(a / (us * us) + b) <=
        -mean + k * log_mean - boost::math::lgamma(k + 1))
      return static_cast<std::uint64_t>(k);
  }
}

}  // namespace

std::uint64_t poisson_variate(double mean, PhiloxStream& stream) {
  if (mean <= 0) return 0;
  return mean < 10 ? by_inversion(mean, stream)
                   : by_transformed_rejection(mean, stream);
}

}  // namespace looprange

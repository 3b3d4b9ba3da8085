#include "propagation/height_gain.h"

#include <cmath>
#include <limits>

namespace looprange {
namespace {

using Complex = std::complex<double>;

// Terms beyond any the reduced heights of the model need (y <= 0.23, |t|
// below 100: some 30); reaching it means the series does not converge.
constexpr int kMostTerms = 400;

}  // namespace

double reduced_height(double k_per_m, double nu, double height_m) {
  return k_per_m * height_m / nu;
}

std::complex<double> flat_earth_height_gain(std::complex<double> q, double y) {
  if (y == 0.0) return 1.0;
  return 1.0 - q * y;
}

std::complex<double> mode_height_gain(std::complex<double> q,
                                      std::complex<double> t, double y) {
  if (y == 0.0) return 1.0;
  // b_n = c_n (-y)^n: b_(n+2) = (t y^2 b_n - y^3 b_(n-1)) / ((n+2)(n+1)).
  const Complex ty2 = t * (y * y);
  const double y3 = y * y * y;
  Complex before = 0.0, previous = 1.0, current = -q * y;
  Complex sum = previous + current;
  int small_terms = 0;
  for (int n = 0; n < kMostTerms; ++n) {
    const Complex next =
        (ty2 * previous - y3 * before) / ((n + 2.0) * (n + 1.0));
    sum += next;
    before = previous;
    previous = current;
    current = next;
    // The recurrence has three terms, so one small term may be followed by
    // a larger one: three in a row end it.
    const double eps = std::numeric_limits<double>::epsilon();
    small_terms = std::norm(next) <= eps * eps * std::norm(sum) * 1e-2
                      ? small_terms + 1
                      : 0;
    if (small_terms == 3) return sum;
  }
  return NAN;
}

}  // namespace looprange

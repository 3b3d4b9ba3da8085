#include "propagation/aggregate/campbell.h"

#include <algorithm>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <cmath>
#include <vector>

#include "propagation/aggregate/exact_sum.h"

namespace looprange {

namespace {

constexpr double kPi = 3.14159265358979323846;

// How often the quadrature may halve an interval. Just past a boundary of
// a path the field (Millington's sums) is too rough for the error estimate
// ever to reach the tolerance: twenty halvings meant some 10^7 field
// evaluations there, minutes a study, while the moments are the same to
// the last digit from 8 halvings on.
constexpr unsigned kMostHalvings = 12;

// Int P(r)^power 2 pi r dr from r0 to r1, over u = ln r.
double ring_integral(const std::function<double(double)>& power_of_d, int power,
                     double r0, double r1) {
  auto integrand = [&](double u) {
    const double r = std::exp(u);
    const double P = power_of_d(r);
    return (power == 1 ? P : P * P) * 2 * kPi * r * r;
  };
  return boost::math::quadrature::gauss_kronrod<double, 61>::integrate(
      integrand, std::log(r0), std::log(r1), kMostHalvings, 1e-13);
}

}  // namespace

PowerMoments campbell_annulus(const std::function<double(double)>& power_of_d,
                              double active_per_km2, double r_min_m,
                              double r_max_m, std::span<const double> steps_m) {
  std::vector<double> ends{r_min_m};
  for (double d : steps_m)
    if (d > r_min_m && d < r_max_m) ends.push_back(d);
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  ends.push_back(r_max_m);
  const double per_m2 = active_per_km2 * 1e-6;
  ExactSum mean, variance;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
    mean.add(ring_integral(power_of_d, 1, ends[i], ends[i + 1]));
    variance.add(ring_integral(power_of_d, 2, ends[i], ends[i + 1]));
  }
  return {per_m2 * mean.value(), per_m2 * variance.value()};
}

PowerMoments campbell_positions(const std::function<double(double)>& power_of_d,
                                std::span<const double> distances_m,
                                double activity) {
  ExactSum sum, sum_sq;
  for (double d : distances_m) {
    const double P = power_of_d(d);
    sum.add(P);
    sum_sq.add(P * P);
  }
  return {activity * sum.value(), activity * (1 - activity) * sum_sq.value()};
}

}  // namespace looprange

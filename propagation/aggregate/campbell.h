// The mean and variance of a population's aggregate power by Campbell's
// theorem: for devices of a Poisson population of density lambda (active
// ones), each adding the power P(r) at the victim,
//   mean = lambda Int P(r) 2 pi r dr,   variance = lambda Int P(r)^2 2 pi r dr
// over the annulus; for devices at given distances, each active with
// probability p, the sums p Sum P(d_i) and p (1 - p) Sum P(d_i)^2.
// The integrals are taken by adaptive Gauss-Kronrod quadrature (61 points)
// over ln r, piece by piece between the distances where P steps, to a
// relative 1e-12: exact for every purpose of a study (0.01 dB is 2.3e-3).
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_CAMPBELL_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_CAMPBELL_H_

#include <functional>
#include <span>

namespace looprange {

// Of the aggregate power at the victim, in (uV/m)^2 and its square.
struct PowerMoments {
  double mean;
  double variance;
};

// Active devices of density active_per_km2 (the density times the activity)
// from r_min_m > 0 to r_max_m, each adding power_of_d(r), (uV/m)^2, with
// steps at steps_m.
PowerMoments campbell_annulus(const std::function<double(double)>& power_of_d,
                              double active_per_km2, double r_min_m,
                              double r_max_m, std::span<const double> steps_m);

// Devices at distances_m, each active with probability activity.
PowerMoments campbell_positions(const std::function<double(double)>& power_of_d,
                                std::span<const double> distances_m,
                                double activity);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_CAMPBELL_H_

// The tests' own propagation: a pure power law P(r) = K r^-beta from r = 0,
// whose Poisson field has closed forms (Campbell's moments in an annulus,
// for beta = 4 in the whole plane the Levy distribution), which neither the
// slope model nor a ground-wave curve has.
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_POWER_LAW_TEST_SUPPORT_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_POWER_LAW_TEST_SUPPORT_H_

#include <cmath>

namespace looprange {

struct PowerLaw {
  double K;     // the power at 1 m, (uV/m)^2
  double beta;  // > 2

  double power_at_r2(double r2_m2) const {
    return beta == 4 ? K / (r2_m2 * r2_m2) : K * std::pow(r2_m2, -beta / 2);
  }
  double operator()(double r_m) const { return power_at_r2(r_m * r_m); }

  // lambda Int (K r^-beta)^n 2 pi r dr from r1 to r2 (lambda per m^2): the
  // n-th cumulant of the aggregate of a Poisson population in the annulus.
  double cumulant(int n, double lambda_per_m2, double r1, double r2) const {
    const double e = 2 - n * beta;
    return 2 * 3.14159265358979323846 * lambda_per_m2 * std::pow(K, n) *
           (std::pow(r2, e) - std::pow(r1, e)) / e;
  }

  // beta = 4 over the whole plane: the aggregate's CDF, the Levy
  // distribution's, erfc(lambda pi^(3/2) sqrt(K) / (2 sqrt(x))).
  double levy_cdf(double lambda_per_m2, double x) const {
    return std::erfc(lambda_per_m2 * std::pow(3.14159265358979323846, 1.5) *
                     std::sqrt(K) / (2 * std::sqrt(x)));
  }
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_POWER_LAW_TEST_SUPPORT_H_

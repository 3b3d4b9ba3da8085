#include "propagation/aggregate/density_search.h"

#include <gtest/gtest.h>

#include <boost/math/special_functions/erf.hpp>
#include <cmath>
#include <string>

#include "propagation/aggregate/aggregate_trials.h"
#include "propagation/aggregate/power_law_test_support.h"

namespace looprange {
namespace {

constexpr double kPi = 3.14159265358979323846;

// beta = 4 over (nearly) the whole plane, where the probability of
// interference has a closed form, 1 - F(T) = erf(lambda pi^(3/2) sqrt(K) /
// (2 sqrt(T))): with T such that it is 10 % at one device per km^2, the
// search up to 4 per km^2 (out to 25.2 km: 2000 devices a trial at the
// answer) over 4000 trials.
class LevyDensity : public ::testing::Test {
 protected:
  static constexpr double kMaxProbability = 0.1;
  static constexpr double kTrials = 4000;
  const PowerLaw law{1, 4};
  const double R = std::sqrt(2000 / (kPi * 1e-6));
  const PoissonAnnulus where{1, 0, R};
  // T = K (lambda pi^(3/2) / (2 erfinv(0.1)))^2 at lambda = 1e-6 per m^2.
  const double T = std::pow(
      1e-6 * std::pow(kPi, 1.5) / (2 * boost::math::erf_inv(kMaxProbability)),
      2);

  double closed_form(double density_per_km2) const {
    return std::erf(density_per_km2 * 1e-6 * std::pow(kPi, 1.5) /
                    (2 * std::sqrt(T)));
  }

  TrialStats run(double density_per_km2) const {
    TrialPlan plan;
    plan.seed = 31;
    plan.trials = static_cast<std::uint64_t>(kTrials);
    plan.threshold_dBuV_m = 10 * std::log10(T);
    plan.search_max_density_per_km2 = 4;
    PoissonAnnulus at = where;
    at.density_per_km2 = density_per_km2;
    return run_trials(law, Population{at, 1}, plan);
  }
};

// The estimate of the probability rises with the density and follows the
// closed form within 4 of its standard errors; the density it gives for
// 10 % is one per km^2 within 4 of its own, inside its interval.
TEST_F(LevyDensity, FindsTheClosedFormsDensity) {
  const TrialStats stats = run(1);
  double last = 0;
  for (double rho = 0.05; rho <= 4; rho *= 1.1) {
    SCOPED_TRACE(std::to_string(rho) + " per km^2");
    const InterferenceProbability p =
        interference_probability(stats, where, 1, rho);
    EXPECT_GT(p.p, last);
    last = p.p;
    EXPECT_NEAR(p.p, closed_form(rho), 4 * p.standard_error + 1e-9);
  }
  const DensityLimit limit =
      largest_density(stats, where, 1, kMaxProbability, 4);
  EXPECT_FALSE(limit.at_search_max);
  EXPECT_NEAR(
      interference_probability(stats, where, 1, limit.density_per_km2).p,
      kMaxProbability, 1e-9);
  EXPECT_NEAR(limit.density_per_km2, 1, 4 * limit.standard_error_per_km2);
  EXPECT_LT(limit.lower_per_km2, limit.density_per_km2);
  EXPECT_GT(limit.upper_per_km2, limit.density_per_km2);
  EXPECT_NEAR((limit.upper_per_km2 - limit.lower_per_km2) /
                  (2 * 1.96 * limit.standard_error_per_km2),
              1, 0.2);
}

// The trials at the density found are the searched ones thinned: their
// share above the threshold is 10 % within the sampling error; and where
// the highest density stays below the target the answer says so.
TEST_F(LevyDensity, AgreesWithTheTrialsAtTheDensityFound) {
  const double rho =
      largest_density(run(1), where, 1, kMaxProbability, 4).density_per_km2;
  const MonteCarloSummary at = summarise(run(rho));
  EXPECT_NEAR(at.p_interference, kMaxProbability,
              4 * std::sqrt(0.1 * 0.9 / kTrials));
  const DensityLimit high = largest_density(run(1), where, 1, 0.999, 4);
  EXPECT_TRUE(high.at_search_max);
  EXPECT_EQ(high.density_per_km2, 4);
}

}  // namespace
}  // namespace looprange

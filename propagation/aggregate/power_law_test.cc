// The Monte Carlo and the quadrature against the closed forms of the
// Poisson field of a pure power law (power_law_test_support.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "propagation/aggregate/aggregate_trials.h"
#include "propagation/aggregate/campbell.h"
#include "propagation/aggregate/power_law_test_support.h"

namespace looprange {
namespace {

// Campbell's mean and variance in closed form, 2 pi lambda K^n
// (r1^(2 - n beta) - r2^(2 - n beta)) / (n beta - 2), against the
// quadrature over annuli from a metre to 100 km and power laws from just
// above 2 to 6.
TEST(PowerLaw, QuadratureIsCampbellsClosedForm) {
  const struct {
    double beta, r1, r2;
  } cases[] = {{2.5, 1, 100}, {3, 10, 2000}, {4, 0.5, 1e5},
               {6, 1, 50},    {2.1, 5, 1e4}, {4, 100, 101}};
  for (const auto& c : cases) {
    SCOPED_TRACE("beta " + std::to_string(c.beta) + ", " +
                 std::to_string(c.r1) + " to " + std::to_string(c.r2) + " m");
    const PowerLaw law{1e3, c.beta};
    const double density_per_km2 = 37;
    const PowerMoments q =
        campbell_annulus(law, density_per_km2, c.r1, c.r2, {});
    const double lambda = density_per_km2 * 1e-6;
    EXPECT_NEAR(q.mean / law.cumulant(1, lambda, c.r1, c.r2), 1, 1e-11);
    EXPECT_NEAR(q.variance / law.cumulant(2, lambda, c.r1, c.r2), 1, 1e-11);
  }
}

// The Monte Carlo's mean and variance converge on Campbell's: beta = 3 from
// 10 m to 2 km, 200 devices per km^2 of which 30 % are active (754 a trial
// on average), 20 000 trials. The sample mean lies within 4 standard
// errors sigma / sqrt(N) of the mean, the sample variance within 4 of
// its own, sqrt((kappa4 + 2 kappa2^2) / N) (kappa_n the cumulants).
TEST(PowerLaw, MonteCarloMeanAndVarianceAreCampbells) {
  const PowerLaw law{1e6, 3};
  const PoissonAnnulus where{200, 10, 2000};
  const Population population{where, 0.3};
  TrialPlan plan;
  plan.seed = 2027;
  plan.trials = 20000;
  plan.threshold_dBuV_m = 40;
  const TrialStats stats = run_trials(law, population, plan);
  const MonteCarloSummary s = summarise(stats);
  const double lambda = 60e-6;
  const double k1 = law.cumulant(1, lambda, 10, 2000);
  const double k2 = law.cumulant(2, lambda, 10, 2000);
  const double k4 = law.cumulant(4, lambda, 10, 2000);
  const double N = 20000;
  EXPECT_NEAR(s.mean_power, k1, 4 * std::sqrt(k2 / N));
  EXPECT_NEAR(s.mean_power_standard_error / std::sqrt(k2 / N), 1, 0.2);
  const double variance =
      s.mean_power_standard_error * s.mean_power_standard_error * N;
  EXPECT_NEAR(variance, k2, 4 * std::sqrt((k4 + 2 * k2 * k2) / N));
}

// beta = 4 from r = 0 in the whole plane: the aggregate has the Levy
// distribution. One device per km^2 out to 25.2 km (2000 a trial on
// average; the devices beyond would add a mean of 1.4e-4 of the median,
// which moves no percentile's probability by 1e-3), 10 000 trials: at each
// percentile q the closed-form CDF is q within 4 standard errors
// sqrt(q (1 - q) / N).
TEST(PowerLaw, PercentilesAreTheLevyDistributions) {
  const PowerLaw law{1, 4};
  const double lambda = 1e-6;
  const double R = std::sqrt(2000 / (3.14159265358979323846 * lambda));
  const Population population{PoissonAnnulus{1, 0, R}, 1};
  TrialPlan plan;
  plan.seed = 5;
  plan.trials = 10000;
  plan.threshold_dBuV_m = -100;
  const TrialStats stats = run_trials(law, population, plan);
  for (double q : {0.05, 0.1, 0.25, 0.5, 0.75, 0.9, 0.95, 0.99}) {
    SCOPED_TRACE("q " + std::to_string(q));
    const LevelPercentile at = level_percentile(stats, q);
    const double x = std::pow(10, at.level_dBuV_m / 10);
    EXPECT_NEAR(law.levy_cdf(lambda, x), q, 4 * std::sqrt(q * (1 - q) / 1e4));
    EXPECT_LT(law.levy_cdf(lambda, std::pow(10, at.lower_dBuV_m / 10)), q);
    EXPECT_GT(law.levy_cdf(lambda, std::pow(10, at.upper_dBuV_m / 10)), q);
  }
  // The probability of exceeding -100 dB(uV/m)^2: 1 - F(1e-10).
  const MonteCarloSummary s = summarise(stats);
  const double p = 1 - law.levy_cdf(lambda, 1e-10);
  EXPECT_NEAR(s.p_interference, p, 4 * std::sqrt(p * (1 - p) / 1e4));
}

// The same trials give the same figures to the last bit on one thread or
// many, run whole or in two parts merged, with or without a density
// search; each trial's aggregate is the same wherever the run starts; a
// percentile is the ceil(qN)-th smallest aggregate within half a bin.
TEST(PowerLaw, TrialsAreTheSameWhateverTheThreadsOrTheSplit) {
  const PowerLaw law{1e6, 3.5};
  const Population population{PoissonAnnulus{60, 5, 2000}, 1};
  TrialPlan plan;
  plan.seed = 77;
  plan.trials = 1000;
  plan.threshold_dBuV_m = 45;
  std::vector<double> whole(1000), part(600);
  auto run = [&](std::uint64_t first, std::uint64_t trials, unsigned threads,
                 std::vector<double>* out, bool search) {
    TrialPlan p = plan;
    p.first_trial = first;
    p.trials = trials;
    p.threads = threads;
    if (out != nullptr) p.aggregates = *out;
    if (search) p.search_max_density_per_km2 = 200;
    return run_trials(law, population, p);
  };
  const TrialStats one = run(0, 1000, 1, &whole, false);
  TrialStats split = run(0, 400, 3, nullptr, false);
  split.merge(run(400, 600, 7, &part, false));
  const TrialStats searched = run(0, 1000, 5, nullptr, true);
  for (const TrialStats* other : {&std::as_const(split), &searched}) {
    EXPECT_EQ(other->trials, one.trials);
    EXPECT_EQ(other->exceeding, one.exceeding);
    EXPECT_EQ(other->power.value(), one.power.value());
    EXPECT_EQ(other->power_sq.value(), one.power_sq.value());
    EXPECT_EQ(other->nearest_share.value(), one.nearest_share.value());
    for (double q : {0.5, 0.9, 0.99})
      EXPECT_EQ(level_percentile(*other, q).level_dBuV_m,
                level_percentile(one, q).level_dBuV_m);
  }
  EXPECT_TRUE(std::equal(part.begin(), part.end(), whole.begin() + 400));
  EXPECT_EQ(run(0, 1000, 2, nullptr, true).critical, searched.critical);
  std::vector<double> sorted = whole;
  std::sort(sorted.begin(), sorted.end());
  for (double q : {0.01, 0.5, 0.9, 0.95, 0.99}) {
    const auto rank = static_cast<std::size_t>(std::ceil(q * 1000));
    EXPECT_NEAR(level_percentile(one, q).level_dBuV_m,
                10 * std::log10(sorted[rank - 1]), 0.0005 + 1e-9);
  }
}

// Devices at given distances, each active with probability p: the mean of
// the Monte Carlo is p Sum P(d_i) within 4 standard errors of
// sqrt(p (1 - p) Sum P^2 / N); all active, every trial is the whole sum,
// the nearest device's share is its power over it; none active, no trial
// has a device.
TEST(PowerLaw, ListedDevicesAreEachActiveWithTheActivity) {
  const PowerLaw law{1e6, 3};
  const DevicePositions positions{{15, 40, 40, 90, 200, 350, 700, 1500}};
  TrialPlan plan;
  plan.seed = 9;
  plan.trials = 40000;
  plan.threshold_dBuV_m = 30;
  const PowerMoments m = campbell_positions(law, positions.distances_m, 0.25);
  const MonteCarloSummary quarter =
      summarise(run_trials(law, Population{positions, 0.25}, plan));
  EXPECT_NEAR(quarter.mean_power, m.mean, 4 * std::sqrt(m.variance / 4e4));
  EXPECT_NEAR(quarter.empty_trials / 4e4, std::pow(0.75, 8),
              4 * std::sqrt(0.1 * 0.9 / 4e4));

  const MonteCarloSummary all =
      summarise(run_trials(law, Population{positions, 1}, plan));
  const double total = campbell_positions(law, positions.distances_m, 1).mean;
  EXPECT_NEAR(all.mean_power / total, 1, 1e-14);
  EXPECT_EQ(all.p99.lower_dBuV_m, all.p99.upper_dBuV_m);
  EXPECT_NEAR(all.nearest_share, law(15) / total, 1e-14);

  const MonteCarloSummary none =
      summarise(run_trials(law, Population{positions, 0}, plan));
  EXPECT_EQ(none.empty_trials, 40000u);
  EXPECT_EQ(none.p_interference, 0);
  EXPECT_EQ(none.median.level_dBuV_m, -INFINITY);
}

}  // namespace
}  // namespace looprange

#include "propagation/aggregate/limit_search.h"

#include <gtest/gtest.h>

#include <boost/math/special_functions/erf.hpp>
#include <cmath>
#include <limits>

#include "propagation/aggregate/aggregate_trials.h"
#include "propagation/aggregate/density_search.h"
#include "propagation/aggregate/power_law_test_support.h"

namespace looprange {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The shift is T minus the (N - floor(P N))-th smallest level, floor(P N)
// taken whole where P N is a whole number an ulp off (0.29 x 100): levels
// 1.0002 .. 100.0002 dB, one a trial, read as the middles of their bins.
TEST(LimitShift, IsTheOrderStatisticOfTheTrialsAllowed) {
  TrialStats stats;
  for (int i = 1; i <= 100; ++i) {
    stats.levels.add(i + 0.0002);
    ++stats.trials;
  }
  const struct {
    double P;
    int rank;
  } cases[] = {{0.29, 71}, {0.05, 95}, {0.011, 99}, {0.5, 50}, {0.999, 1}};
  for (const auto& c : cases) {
    const LimitShift shift = largest_limit_shift(stats, 0, c.P);
    EXPECT_NEAR(shift.shift_dB, -(c.rank + 0.0005), 1e-9) << c.P;
    EXPECT_LE(shift.lower_dB, shift.shift_dB);
    EXPECT_GE(shift.upper_dB, shift.shift_dB);
  }
  // 5 %: rank 95 -/+ 1.96 sqrt(100 x 0.95 x 0.05) = 4.27, ranks 90 and 100.
  const LimitShift at5 = largest_limit_shift(stats, 0, 0.05);
  EXPECT_NEAR(at5.upper_dB, -90.0005, 1e-9);
  EXPECT_NEAR(at5.lower_dB, -100.0005, 1e-9);
}

// Listed devices all active: every trial is the same sum, 1e6 (10^-3 +
// 20^-3) = 1125 (uV/m)^2, 30.5115 dBuV/m, and the shift is the threshold
// less that; none active, any limit keeps to P.
TEST(LimitShift, OfASureAggregateIsTheThresholdLessIt) {
  const PowerLaw law{1e6, 3};
  TrialPlan plan;
  plan.trials = 300;
  plan.threshold_dBuV_m = 20;
  const TrialStats all =
      run_trials(law, Population{DevicePositions{{10, 20}}, 1}, plan);
  const LimitShift shift = largest_limit_shift(all, 20, 0.1);
  const double expected = 20 - 10 * std::log10(1125.0);
  EXPECT_NEAR(shift.shift_dB, expected, 0.0005);
  EXPECT_EQ(shift.lower_dB, shift.shift_dB);
  EXPECT_EQ(shift.upper_dB, shift.shift_dB);
  const TrialStats none =
      run_trials(law, Population{DevicePositions{{10, 20}}, 0}, plan);
  EXPECT_EQ(largest_limit_shift(none, 20, 0.1).shift_dB,
            std::numeric_limits<double>::infinity());
}

// beta = 4 over (nearly) the whole plane: the probability of interference,
// erf(lambda pi^(3/2) sqrt(K) / (2 sqrt(T))), depends on lambda sqrt(K)
// alone, so a limit Delta dB higher (K x 10^(Delta/10)) is the density
// times 10^(Delta/20). With T such that it is 10 % at one device per km^2,
// at two per km^2 the limit must fall by 10 log10 4 = 6.0206 dB: the shift
// found holds it within its interval, as wide as the closed form's slope
// says, agrees with the density search on
// the same trials, and is the one where the trials' share above the
// threshold crosses 10 % (within half a bin).
TEST(LimitShift, TradesWithTheDensityAsTheLevyDistributionSays) {
  constexpr double kTrials = 4000;
  const PowerLaw law{1, 4};
  const double R = std::sqrt(2000 / (kPi * 1e-6));
  const PoissonAnnulus where{2, 0, R};
  const double T =
      std::pow(1e-6 * std::pow(kPi, 1.5) / (2 * boost::math::erf_inv(0.1)), 2);
  const double T_dB = 10 * std::log10(T);
  auto run = [&](double threshold_dB, bool search) {
    TrialPlan plan;
    plan.seed = 8;
    plan.trials = static_cast<std::uint64_t>(kTrials);
    plan.threshold_dBuV_m = threshold_dB;
    if (search) plan.search_max_density_per_km2 = 8;
    return run_trials(law, Population{where, 1}, plan);
  };
  const TrialStats stats = run(T_dB, true);
  const LimitShift shift = largest_limit_shift(stats, T_dB, 0.1);
  const double closed_form = -10 * std::log10(4.0);
  EXPECT_LT(shift.lower_dB, closed_form);
  EXPECT_GT(shift.upper_dB, closed_form);
  // The interval's width: 2 x 1.96 sqrt(P (1 - P) / N) over the slope of
  // the probability, erf'(x) x ln(10) / 20 per dB at x = erfinv(0.1).
  const double x = boost::math::erf_inv(0.1);
  const double slope_per_dB =
      2 / std::sqrt(kPi) * std::exp(-x * x) * x * std::log(10.0) / 20;
  const double width = 2 * 1.96 * std::sqrt(0.09 / kTrials) / slope_per_dB;
  EXPECT_NEAR(shift.upper_dB - shift.lower_dB, width, 0.25 * width);
  const DensityLimit density = largest_density(stats, where, 1, 0.1, 8);
  EXPECT_NEAR(20 * std::log10(density.density_per_km2 / 2), shift.shift_dB,
              (shift.upper_dB - shift.lower_dB) / 2);
  EXPECT_LE(
      summarise(run(T_dB - shift.shift_dB + 0.0006, false)).p_interference,
      0.1);
  EXPECT_GT(
      summarise(run(T_dB - shift.shift_dB - 0.0006, false)).p_interference,
      0.1);
}

}  // namespace
}  // namespace looprange

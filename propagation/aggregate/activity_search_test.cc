#include "propagation/aggregate/activity_search.h"

#include <gtest/gtest.h>

#include <boost/math/special_functions/beta.hpp>
#include <cmath>
#include <vector>

#include "propagation/aggregate/aggregate_trials.h"
#include "propagation/aggregate/power_law_test_support.h"

namespace looprange {
namespace {

// 20 listed devices of 1 (uV/m)^2 each at the victim (1e6 x 100^-3) and a
// threshold of 4.5: a trial interferes with 5 active, with probability
// P(Binomial(20, a) >= 5) = I_a(5, 16), the regularised incomplete beta
// function, which is 10 % at a = I^-1(5, 16; 0.1). The activity found holds
// it within its interval; the trials themselves, run at activities a hair
// below and above it, interfere in at most and in more than 10 % of them;
// and where every device active keeps below the threshold the answer is 1.
TEST(ListedActivity, IsTheBinomialsClosedForm) {
  constexpr std::uint64_t kTrials = 4000;
  const PowerLaw law{1e6, 3};
  const std::vector<double> at_100_m(20, 100.0);
  auto run = [&](double activity, double threshold_dB, bool search) {
    TrialPlan plan;
    plan.seed = 4;
    plan.trials = kTrials;
    plan.threshold_dBuV_m = threshold_dB;
    plan.search_activity = search;
    return run_trials(law, Population{DevicePositions{at_100_m}, activity},
                      plan);
  };
  const double T_dB = 10 * std::log10(4.5);
  const ActivityLimit found = largest_activity(run(0.3, T_dB, true), 0.1);
  const double closed_form = boost::math::ibeta_inv(5.0, 16.0, 0.1);
  EXPECT_FALSE(found.at_end);
  EXPECT_LT(found.lower, closed_form);
  EXPECT_GT(found.upper, closed_form);
  EXPECT_NEAR(found.activity, closed_form, 0.02);
  EXPECT_LE(
      summarise(run(found.activity * (1 - 2e-4), T_dB, false)).p_interference,
      0.1);
  EXPECT_GT(
      summarise(run(found.activity * (1 + 2e-4), T_dB, false)).p_interference,
      0.1);
  const ActivityLimit never = largest_activity(run(0.3, 20, true), 0.1);
  EXPECT_EQ(never.activity, 1);
  EXPECT_TRUE(never.at_end);
}

// A Poisson population: the activity is the density's, rescaled, and 1
// where the density found would need more than every device active.
TEST(PoissonActivity, IsTheDensitysRescaled) {
  const DensityLimit density{30, false, 2, 26, 34};
  const ActivityLimit a = largest_activity(density, 100, 0.2);
  EXPECT_DOUBLE_EQ(a.activity, 0.06);
  EXPECT_DOUBLE_EQ(a.lower, 0.052);
  EXPECT_DOUBLE_EQ(a.upper, 0.068);
  EXPECT_FALSE(a.at_end);
  const ActivityLimit capped = largest_activity(density, 5, 0.2);
  EXPECT_EQ(capped.activity, 1);
  EXPECT_TRUE(capped.at_end);
}

}  // namespace
}  // namespace looprange

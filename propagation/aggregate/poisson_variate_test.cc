#include "propagation/aggregate/poisson_variate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace looprange {
namespace {

// On both sides of the switch to transformed rejection, and far beyond:
// the mean and variance of 200 000 counts (one a stream) are the mean's
// within 5 standard errors, and the share of counts at the mode and at
// one standard deviation above it the Poisson probability within 5 of
// theirs. The standard error of the sample variance is
// sqrt((mu4 - sigma^4) / n), mu4 = mu (1 + 3 mu) for a Poisson count.
TEST(PoissonVariate, HasThePoissonDistribution) {
  constexpr int kDraws = 200000;
  for (double mu : {0.5, 3.0, 9.99, 10.0, 60.0, 754.0, 1e5}) {
    SCOPED_TRACE("mean " + std::to_string(mu));
    double sum = 0, sum_sq = 0;
    const auto mode = static_cast<std::uint64_t>(std::floor(mu));
    const auto above =
        static_cast<std::uint64_t>(std::floor(mu + std::sqrt(mu)));
    int at_mode = 0, at_above = 0;
    for (int i = 0; i < kDraws; ++i) {
      PhiloxStream stream(11, static_cast<std::uint64_t>(i), 1);
      const std::uint64_t n = poisson_variate(mu, stream);
      sum += static_cast<double>(n);
      sum_sq += static_cast<double>(n) * static_cast<double>(n);
      at_mode += n == mode;
      at_above += n == above;
    }
    const double mean = sum / kDraws;
    const double variance = sum_sq / kDraws - mean * mean;
    EXPECT_NEAR(mean, mu, 5 * std::sqrt(mu / kDraws));
    EXPECT_NEAR(variance, mu,
                5 * std::sqrt((mu * (1 + 3 * mu) - mu * mu) / kDraws));
    for (auto [k, count] : {std::pair{mode, at_mode}, {above, at_above}}) {
      const double kk = static_cast<double>(k);
      const double pmf = std::exp(kk * std::log(mu) - mu - std::lgamma(kk + 1));
      EXPECT_NEAR(count / double{kDraws}, pmf,
                  5 * std::sqrt(pmf * (1 - pmf) / kDraws));
    }
  }
  PhiloxStream stream(11, 0, 1);
  EXPECT_EQ(poisson_variate(0, stream), 0u);
}

}  // namespace
}  // namespace looprange

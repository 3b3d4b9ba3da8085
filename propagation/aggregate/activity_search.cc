/*
 * Finds the largest activity either by rescaling a density search's limits or by reading a run's
 * histogram of critical activities at three ranks, the answer's and the two ends of its interval.
 */
#include "propagation/aggregate/activity_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "propagation/aggregate/search_support.h"

namespace looprange {

ActivityLimit largest_activity(const DensityLimit& density,
                               double density_per_km2, double activity) {
  const double per_density = activity / density_per_km2;
  const double a = density.density_per_km2 * per_density;
  // The flag tests the uncapped value: a limit of 30 with 5 per km^2 at activity 0.2 gives 30 x
  // 0.04 = 1.2, returned as 1.
  return {std::min(1.0, a), density.at_search_max || a >= 1,
          std::min(1.0, density.lower_per_km2 * per_density),
          std::min(1.0, density.upper_per_km2 * per_density)};
}

ActivityLimit largest_activity(const TrialStats& stats,
                               double max_probability) {
  const auto N = static_cast<double>(stats.trials);
  const double rank = whole_part(max_probability * N) + 1;
  const double q = rank / N;
  // For N = 4000 and a target of 0.1, rank is 401 and the binomial standard deviation about 19
  // ranks.
  const double spread = kZ95 * std::sqrt(N * q * (1 - q));
  // The critical activity of the r-th smallest trial, 1 beyond those that
  // interfere at all.
  const auto crossing = static_cast<double>(stats.critical_activity_dB.count());
  auto activity_at = [&](double r) {
    // At small ranks, rank - spread can be negative, which the unsigned cast below cannot
    // represent.
    const double at = std::clamp(r, 1.0, N);
    if (at > crossing) return 1.0;
    return std::min(1.0,
                    std::pow(10.0, stats.critical_activity_dB.level_at_rank(
                                       static_cast<std::uint64_t>(at)) /
                                       10));
  };
  return {activity_at(rank), rank > crossing,
          activity_at(std::floor(rank - spread)),
          activity_at(std::ceil(rank + spread) + 1)};
}

}  // namespace looprange

#include "propagation/aggregate/limit_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace looprange {

namespace {

constexpr double kZ95 = 1.959963984540054;

// floor(x) for x = P N, a typed probability times the trials: a product
// that should be whole but lies an ulp below is taken as whole.
double whole_part(double x) {
  const double nearest = std::round(x);
  return std::fabs(x - nearest) <= 1e-9 * std::max(1.0, x) ? nearest
                                                           : std::floor(x);
}

}  // namespace

LimitShift largest_limit_shift(const TrialStats& stats, double threshold_dBuV_m,
                               double max_probability) {
  const auto N = static_cast<double>(stats.trials);
  const double rank = N - whole_part(max_probability * N);
  const double q = rank / N;
  const double spread = kZ95 * std::sqrt(N * q * (1 - q));
  auto shift_at = [&](double r) {
    const auto at = static_cast<std::uint64_t>(std::clamp(r, 1.0, N));
    return threshold_dBuV_m - level_at_rank(stats, at);
  };
  return {shift_at(rank), shift_at(std::ceil(rank + spread) + 1),
          shift_at(std::floor(rank - spread))};
}

}  // namespace looprange

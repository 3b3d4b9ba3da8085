/*
 * Turns a target probability into a rank among the trials' levels and reads the shift there.
 */
#include "propagation/aggregate/limit_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "propagation/aggregate/search_support.h"

namespace looprange {

LimitShift largest_limit_shift(const TrialStats& stats, double threshold_dBuV_m,
                               double max_probability) {
  const auto N = static_cast<double>(stats.trials);
  const double rank = N - whole_part(max_probability * N);
  const double q = rank / N;
  const double spread = kZ95 * std::sqrt(N * q * (1 - q));
  auto shift_at = [&](double r) {
    // Clamped before the cast: for N = 100 and P = 0.05 the upper rank is 101, read as 100.
    const auto at = static_cast<std::uint64_t>(std::clamp(r, 1.0, N));
    return threshold_dBuV_m - level_at_rank(stats, at);
  };
  // Higher ranks hold higher levels, so they give the lower shift.
  return {shift_at(rank), shift_at(std::ceil(rank + spread) + 1),
          shift_at(std::floor(rank - spread))};
}

}  // namespace looprange

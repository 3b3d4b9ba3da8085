/*
 * Merges the figures kept of separate runs and turns them into percentiles, means and sampling
 * errors. Trials without an active device are in no histogram bin but still count as the lowest
 * ranks, so percentiles are of all trials.
 */
#include "propagation/aggregate/trial_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "propagation/aggregate/search_support.h"

namespace looprange {

double level_at_rank(const TrialStats& stats, std::uint64_t rank) {
  // With 1 empty trial of 3, rank 1 is -infinity and rank 2 is the histogram's rank 1.
  if (rank <= stats.empty) return -std::numeric_limits<double>::infinity();
  return stats.levels.level_at_rank(rank - stats.empty);
}

void TrialStats::merge(const TrialStats& other) {
  trials += other.trials;
  empty += other.empty;
  exceeding += other.exceeding;
  devices += other.devices;
  power.merge(other.power);
  power_sq.merge(other.power_sq);
  nearest_share.merge(other.nearest_share);
  levels.merge(other.levels);
  nearest_levels.merge(other.nearest_levels);
  for (const auto& [n, trials_at_n] : other.critical)
    critical[n] += trials_at_n;
  critical_beyond += other.critical_beyond;
  critical_activity_dB.merge(other.critical_activity_dB);
  critical_activity_beyond += other.critical_activity_beyond;
}

LevelPercentile level_percentile(const TrialStats& stats, double q) {
  const auto N = static_cast<double>(stats.trials);
  // Clamped before the cast, since a negative double has no unsigned value. At N = 10 and q = 0.99
  // the upper rank comes to 12 and is held at 10.
  auto rank = [&](double r) {
    return static_cast<std::uint64_t>(std::clamp(r, 1.0, N));
  };
  const double spread = kZ95 * std::sqrt(N * q * (1 - q));
  return {q, level_at_rank(stats, rank(std::ceil(q * N))),
          level_at_rank(stats, rank(std::floor(q * N - spread))),
          level_at_rank(stats, rank(std::ceil(q * N + spread) + 1))};
}

MonteCarloSummary summarise(const TrialStats& stats) {
  const auto N = static_cast<double>(stats.trials);
  const double mean = stats.power.value() / N;
  const double mean_sq = stats.power_sq.value() / N;
  // Rounding can leave the difference just below 0, which would make the square root NaN. A single
  // trial has no spread to estimate and gives 0.
  const double variance =
      N > 1 ? std::max(0.0, mean_sq - mean * mean) * N / (N - 1) : 0.0;
  const double p = static_cast<double>(stats.exceeding) / N;
  const auto with_device = static_cast<double>(stats.trials - stats.empty);
  // The values follow the order of MonteCarloSummary's fields.
  return {stats.trials,
          mean,
          std::sqrt(variance / N),
          10 * std::log10(mean),
          level_percentile(stats, 0.5),
          level_percentile(stats, 0.9),
          level_percentile(stats, 0.95),
          level_percentile(stats, 0.99),
          p,
          std::sqrt(p * (1 - p) / N),
          with_device > 0 ? stats.nearest_share.value() / with_device : 0.0,
          stats.empty};
}

}  // namespace looprange

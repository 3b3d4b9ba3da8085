// What a Monte Carlo of a population's aggregate keeps of its trials, and
// the figures read from it. Everything it holds merges exactly (counts, a
// histogram of levels, exact sums), so that the same trials give the same
// figures to the last bit whether run on one thread or many, at once or
// split across runs (trials K..K+N-1 of one, the rest of another) and
// merged; and its memory grows with the spread of the levels and the
// number of devices a trial can need, not with the number of trials.
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_TRIAL_STATS_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_TRIAL_STATS_H_

#include <cstdint>
#include <map>

#include "propagation/aggregate/exact_sum.h"
#include "propagation/aggregate/level_histogram.h"

namespace looprange {

struct TrialStats {
  std::uint64_t trials = 0;
  std::uint64_t empty = 0;        // trials without an active device
  std::uint64_t exceeding = 0;    // aggregate above the threshold
  std::uint64_t devices = 0;      // device contributions summed, all trials
  ExactSum power, power_sq;       // of the aggregate, (uV/m)^2 and its square
  ExactSum nearest_share;         // the nearest device's share, trials with one
  LevelHistogram levels;          // aggregate levels, dBuV/m, trials with one
  LevelHistogram nearest_levels;  // the nearest active device's field, too
  // For the density search: critical[n], the trials whose devices, added
  // one after another in the order they are drawn, first exceed the
  // threshold with the n-th (n >= 1); critical_beyond, those that do not
  // within the number of devices the search's highest density can have.
  // Sparse: as many entries as distinct n, whatever the highest.
  std::map<std::uint64_t, std::uint64_t> critical;
  std::uint64_t critical_beyond = 0;
  // For the activity search of listed devices: 10 log10 of the activity
  // above which each trial interferes, dB (its devices active in the order
  // of their marks); critical_activity_beyond, the trials that do not with
  // every device active.
  LevelHistogram critical_activity_dB;
  std::uint64_t critical_activity_beyond = 0;

  void merge(const TrialStats& other);
};

// A percentile of the aggregate level with its sampling error: the
// ceil(qN)-th smallest of the N trials' levels, and the levels at the ranks
// qN -/+ 1.96 sqrt(N q (1 - q)), which bracket the true percentile with a
// probability of about 95 % whatever the distribution. Levels within half
// a histogram bin (0.0005 dB); -infinity for a rank among the trials
// without an active device.
struct LevelPercentile {
  double q;
  double level_dBuV_m;
  double lower_dBuV_m, upper_dBuV_m;
};

LevelPercentile level_percentile(const TrialStats& stats, double q);

// The level of the rank-th smallest trial, 1 <= rank <= trials: the middle
// of its histogram bin, -infinity for a rank among the trials without an
// active device.
double level_at_rank(const TrialStats& stats, std::uint64_t rank);

struct MonteCarloSummary {
  std::uint64_t trials;
  double mean_power;                 // (uV/m)^2
  double mean_power_standard_error;  // its sampling error
  double mean_level_dBuV_m;          // 10 log10 of the mean
  LevelPercentile median, p90, p95, p99;
  double p_interference;                 // the share of trials above
  double p_interference_standard_error;  // sqrt(p (1 - p) / N)
  double nearest_share;  // mean share of the nearest device, trials with one
  std::uint64_t empty_trials;
};

// stats of at least one trial.
MonteCarloSummary summarise(const TrialStats& stats);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_TRIAL_STATS_H_

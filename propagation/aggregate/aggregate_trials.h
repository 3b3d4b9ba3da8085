// The Monte Carlo of a population's aggregate: in each trial the active
// devices are drawn, and their powers at the victim summed incoherently.
//
// Trial t is its own streams of a counter-based generator (philox.h) under
// the seed: the count of active devices of a Poisson population (purpose
// 1), the devices' squared distances, uniform over the annulus (purpose 0),
// the activity of each listed device (purpose 2). So a trial's result does
// not depend on the thread that runs it nor on the trials run with it, and
// trials K..K+N-1 of a run are those of a run of all the trials.
//
// A Poisson population is the thinning of one sequence of devices: a trial
// at a density holds the first of its devices, as many as its Poisson count
// (of mean density x activity x area), and at a higher density more of the
// same. With a density search the trial goes on drawing devices after its
// own until their aggregate exceeds the threshold, and counts how many it
// took (density_search.h reads the density from those counts).
//
// The model's power, 10^(E/10) in (uV/m)^2, is had from the squared
// distance: `model.power_at_r2(r2_m2)` (a LogLogTable, or a test's own law).
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_AGGREGATE_TRIALS_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_AGGREGATE_TRIALS_H_

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "propagation/aggregate/philox.h"
#include "propagation/aggregate/poisson_variate.h"
#include "propagation/aggregate/population.h"
#include "propagation/aggregate/trial_stats.h"

namespace looprange {

struct TrialPlan {
  std::uint64_t seed = 0;
  std::uint64_t first_trial = 0;  // trials first_trial..first_trial+trials-1
  std::uint64_t trials = 0;
  unsigned threads = 0;  // 0: one a core
  double threshold_dBuV_m = 0;
  // The highest density a density search looks at, per km^2 (a Poisson
  // population only); none: no search.
  std::optional<double> search_max_density_per_km2;
  // Whether to search the activity of listed devices (activity_search.h).
  bool search_activity = false;
  // Where to put each trial's aggregate power, (uV/m)^2, trial
  // first_trial + i at i (trials of them), if anywhere.
  std::span<double> aggregates{};
  // Told how many trials are done as each block of them is (one call at a
  // time, from whichever thread ran the block), if set: for a progress
  // line.
  std::function<void(std::uint64_t)> trials_done{};
};

// The number of devices a density search draws at most in a trial: beyond
// it a Poisson count of the highest mean has a probability below 1e-20.
std::uint64_t search_device_cap(double highest_mean_devices);

namespace aggregate_detail {

enum Purpose : std::uint64_t { kPositions = 0, kCount = 1, kActivity = 2 };

// A trial's result, added into the stats.
inline void record(TrialStats& stats, double aggregate, double nearest_power,
                   double threshold_power) {
  ++stats.trials;
  if (aggregate > threshold_power) ++stats.exceeding;
  if (aggregate > 0) {
    stats.power.add(aggregate);
    stats.power_sq.add(aggregate * aggregate);
    stats.nearest_share.add(nearest_power / aggregate);
    stats.levels.add(10 * std::log10(aggregate));
    // A power that underflowed would have no level.
    stats.nearest_levels.add(
        10 * std::log10(
                 std::max(nearest_power, std::numeric_limits<double>::min())));
  } else {
    ++stats.empty;
  }
}

template <class Model>
double poisson_trial(const Model& model, const PoissonAnnulus& where,
                     double mean_devices, double threshold_power,
                     std::uint64_t seed, std::uint64_t trial,
                     std::uint64_t search_cap, TrialStats& stats) {
  PhiloxStream count_stream(seed, trial, kCount);
  const std::uint64_t count = poisson_variate(mean_devices, count_stream);
  PhiloxStream positions(seed, trial, kPositions);
  const double r2_min = where.r_min_m * where.r_min_m;
  const double r2_span = where.r_max_m * where.r_max_m - r2_min;
  double total = 0;
  double nearest_r2 = std::numeric_limits<double>::infinity();
  double nearest_power = 0;
  std::uint64_t crossed = 0;  // the device with which the sum first exceeds
  for (std::uint64_t i = 0; i < count; ++i) {
    const double r2 = r2_min + positions.next_uniform() * r2_span;
    const double P = model.power_at_r2(r2);
    total += P;
    if (r2 < nearest_r2) {
      nearest_r2 = r2;
      nearest_power = P;
    }
    if (search_cap > 0 && crossed == 0 && total > threshold_power)
      crossed = i + 1;
  }
  const double aggregate = total;
  stats.devices += count;
  if (search_cap > 0) {
    for (std::uint64_t i = count; crossed == 0 && i < search_cap; ++i) {
      total += model.power_at_r2(r2_min + positions.next_uniform() * r2_span);
      ++stats.devices;
      if (total > threshold_power) crossed = i + 1;
    }
    if (crossed == 0)
      ++stats.critical_beyond;
    else
      ++stats.critical[crossed];
  }
  record(stats, aggregate, nearest_power, threshold_power);
  return aggregate;
}

// The activity above which a trial of listed devices interferes: device j
// is active at activity a when its mark u_j < a, so the devices join in the
// order of their marks, and the trial interferes above the mark of the one
// with which their sum first exceeds the threshold. `marked` holds each
// device's (mark, power); it is sorted.
inline void record_critical_activity(
    std::vector<std::pair<double, double>>& marked, double threshold_power,
    TrialStats& stats) {
  std::sort(marked.begin(), marked.end());
  double total = 0;
  for (const auto& [mark, power] : marked) {
    total += power;
    if (total > threshold_power) {
      // A mark of 0 (one in 2^53): the trial interferes at any activity.
      stats.critical_activity_dB.add(10 * std::log10(std::max(mark, 1e-300)));
      return;
    }
  }
  ++stats.critical_activity_beyond;
}

inline double listed_trial(std::span<const double> powers,
                           std::span<const double> r2_m2, double activity,
                           double threshold_power, std::uint64_t seed,
                           std::uint64_t trial, TrialStats& stats,
                           std::vector<std::pair<double, double>>* marked) {
  PhiloxStream marks(seed, trial, kActivity);
  double aggregate = 0;
  double nearest_r2 = std::numeric_limits<double>::infinity();
  double nearest_power = 0;
  stats.devices += powers.size();
  if (marked != nullptr) marked->clear();
  for (std::size_t j = 0; j < powers.size(); ++j) {
    const double mark = marks.next_uniform();
    if (marked != nullptr) marked->emplace_back(mark, powers[j]);
    if (mark >= activity) continue;
    aggregate += powers[j];
    if (r2_m2[j] < nearest_r2) {
      nearest_r2 = r2_m2[j];
      nearest_power = powers[j];
    }
  }
  if (marked != nullptr)
    record_critical_activity(*marked, threshold_power, stats);
  record(stats, aggregate, nearest_power, threshold_power);
  return aggregate;
}

// Trials are handed to the threads in blocks of this many.
inline constexpr std::uint64_t kTrialBlock = 64;

}  // namespace aggregate_detail

// Runs the plan's trials of `population` under `model`. A density search
// needs a Poisson population.
template <class Model>
TrialStats run_trials(const Model& model, const Population& population,
                      const TrialPlan& plan) {
  using namespace aggregate_detail;
  const double threshold_power = std::pow(10.0, plan.threshold_dBuV_m / 10);
  const auto* annulus = std::get_if<PoissonAnnulus>(&population.devices);
  std::vector<double> powers, r2_m2;
  double mean_devices = 0;
  std::uint64_t search_cap = 0;
  if (annulus != nullptr) {
    mean_devices = mean_active_devices(*annulus, population.activity,
                                       annulus->density_per_km2);
    if (plan.search_max_density_per_km2)
      search_cap = search_device_cap(mean_active_devices(
          *annulus, population.activity, *plan.search_max_density_per_km2));
  } else {
    for (double d : std::get<DevicePositions>(population.devices).distances_m) {
      r2_m2.push_back(d * d);
      powers.push_back(model.power_at_r2(d * d));
    }
  }
  std::mutex done_mutex;
  auto run_block = [&](std::uint64_t block, TrialStats& stats) {
    const std::uint64_t begin = block * kTrialBlock;
    const std::uint64_t end = std::min(plan.trials, begin + kTrialBlock);
    std::vector<std::pair<double, double>> marked;
    auto* activity_search = plan.search_activity ? &marked : nullptr;
    for (std::uint64_t i = begin; i < end; ++i) {
      const std::uint64_t trial = plan.first_trial + i;
      const double aggregate =
          annulus != nullptr
              ? poisson_trial(model, *annulus, mean_devices, threshold_power,
                              plan.seed, trial, search_cap, stats)
              : listed_trial(powers, r2_m2, population.activity,
                             threshold_power, plan.seed, trial, stats,
                             activity_search);
      if (!plan.aggregates.empty()) plan.aggregates[i] = aggregate;
    }
    if (plan.trials_done) {
      const std::lock_guard<std::mutex> lock(done_mutex);
      plan.trials_done(end - begin);
    }
  };
  const std::uint64_t blocks = (plan.trials + kTrialBlock - 1) / kTrialBlock;
  unsigned threads = plan.threads != 0
                         ? plan.threads
                         : std::max(1u, std::thread::hardware_concurrency());
  threads = static_cast<unsigned>(
      std::min<std::uint64_t>(threads, std::max<std::uint64_t>(blocks, 1)));
  std::vector<TrialStats> per_thread(threads);
  std::atomic<std::uint64_t> next_block{0};
  auto work = [&](unsigned t) {
    for (std::uint64_t b; (b = next_block++) < blocks;)
      run_block(b, per_thread[t]);
  };
  if (threads == 1) {
    work(0);
  } else {
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, t);
  }
  TrialStats all;
  for (const TrialStats& s : per_thread) all.merge(s);
  return all;
}

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_AGGREGATE_TRIALS_H_

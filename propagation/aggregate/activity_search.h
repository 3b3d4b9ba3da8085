// The inverse of the aggregate in the devices' activity: the largest
// probability that a device is active for which the probability of
// interference stays at or below a target, on the same trials (common
// random numbers), with its sampling error.
//
// For a Poisson population only the mean count of active devices,
// density x activity x area, matters: the largest activity is the largest
// density's (density_search.h) times activity / density, up to 1.
//
// For listed devices, device j of trial t is active at activity a when
// its mark u_j < a: the same marks at every activity, so trial t
// interferes above a critical activity a_t (aggregate_trials.h), and the
// share of trials that interfere at a, #{a_t < a} / N, rises with a. The
// largest a for a share of at most P is a_(k+1), the (k+1)-th smallest
// critical activity, k = floor(P N); read from a histogram of 10 log10 a_t
// in bins of 0.001 dB (within 0.012 %), with the interval of ranks of a
// percentile (trial_stats.h) as its sampling error.
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_ACTIVITY_SEARCH_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_ACTIVITY_SEARCH_H_

#include "propagation/aggregate/density_search.h"
#include "propagation/aggregate/trial_stats.h"

namespace looprange {

struct ActivityLimit {
  double activity;
  // 1 because the probability stays at or below the target with every
  // device active, or (a Poisson population) the density search's end.
  bool at_end = false;
  double lower, upper;  // about 95 % confidence
};

// A Poisson population of density_per_km2 at `activity`, from its
// density search.
ActivityLimit largest_activity(const DensityLimit& density,
                               double density_per_km2, double activity);

// Listed devices, from stats of a run with the activity search,
// 0 < max_probability < 1.
ActivityLimit largest_activity(const TrialStats& stats, double max_probability);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_ACTIVITY_SEARCH_H_

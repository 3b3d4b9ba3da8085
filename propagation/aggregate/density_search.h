// The inverse of the aggregate: the largest density of a Poisson population
// for which the probability of interference (the aggregate above the
// threshold) stays at or below a target, with its sampling error.
//
// It uses common random numbers: every density is tried on the same
// trials, thinned (aggregate_trials.h). Trial t's devices, added in the
// order they are drawn, first exceed the threshold with its n_t-th; at a
// density whose mean count of active devices is mu, the trial interferes
// when its Poisson count reaches n_t, which has the probability
// P(n_t, mu) (the regularised lower incomplete gamma function). The
// estimate
//   p(rho) = (1/N) Sum_t P(n_t, mu(rho)),
// the mean of that probability over the trials rather than of a 0 or 1,
// rises strictly with the density, so that the density where it meets the
// target is one; and it carries less sampling error than the share of
// trials that interfere at each density.
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_DENSITY_SEARCH_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_DENSITY_SEARCH_H_

#include "propagation/aggregate/population.h"
#include "propagation/aggregate/trial_stats.h"

namespace looprange {

struct InterferenceProbability {
  double p;
  double standard_error;  // over the trials
};

// p(rho) at density_per_km2, from stats of a density search.
InterferenceProbability interference_probability(const TrialStats& stats,
                                                 const PoissonAnnulus& where,
                                                 double activity,
                                                 double density_per_km2);

struct DensityLimit {
  // The largest density, per km^2, for which p(rho) <= the target; the
  // search's highest density when p stays at or below it there.
  double density_per_km2;
  bool at_search_max = false;
  // The sampling error: the standard error by the slope of p(rho), and
  // the densities where p(rho) + 1.96 se and p(rho) - 1.96 se meet the
  // target (about 95 % confidence; the search's bounds where they do not).
  double standard_error_per_km2;
  double lower_per_km2, upper_per_km2;
};

// From stats of a density search up to search_max_density_per_km2 (the
// same as the run's), 0 < max_probability < 1.
DensityLimit largest_density(const TrialStats& stats,
                             const PoissonAnnulus& where, double activity,
                             double max_probability,
                             double search_max_density_per_km2);

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_DENSITY_SEARCH_H_

/*
 * Answers questions about density from one finished set of trials, running no new ones. Both
 * public functions on those trials turn a density into a mean count of active devices and pass it
 * to at_mean(), which averages over the trials. largest_density() inverts that average by root
 * finding, once for the estimate and once for each end of its interval.
 */
#include "propagation/aggregate/density_search.h"

#include <boost/math/special_functions/gamma.hpp>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <functional>

#include "propagation/aggregate/aggregate_trials.h"
#include "propagation/aggregate/search_support.h"

namespace looprange {

namespace {

// The lowest density searched, as a fraction of the highest.
constexpr double kLowestFraction = 1e-12;

// p and its standard error, and dp/dmu, at a mean of mu active devices.
struct AtMean {
  double p, standard_error, dp_dmu;
};

// Trials that share n share P(n, mu), so each distinct n is evaluated once and weighted by its
// count. A trial without an entry in critical adds 0 to the sums but still counts in N.
AtMean at_mean(const TrialStats& stats, double mu) {
  double sum = 0, sum_sq = 0, slope = 0;
  for (const auto& [n, trials_at_n] : stats.critical) {
    const auto c = static_cast<double>(trials_at_n);
    const auto nn = static_cast<double>(n);
    const double P = boost::math::gamma_p(nn, mu);
    sum += c * P;
    sum_sq += c * P * P;
    slope += c * boost::math::gamma_p_derivative(nn, mu);
  }
  const auto N = static_cast<double>(stats.trials);
  const double p = sum / N;
  // Rounding can take the difference just below 0, which would make the square root NaN.
  const double variance =
      N > 1 ? std::max(0.0, sum_sq / N - p * p) * N / (N - 1) : 0.0;
  return {p, std::sqrt(variance / N), slope / N};
}

// The density from lo to hi where f, rising, meets 0: lo or hi where it
// does not in between.
double solve(const std::function<double(double)>& f, double lo, double hi) {
  // The bracketing solver needs a change of sign, so both ends are tested first.
  if (f(lo) >= 0) return lo;
  if (f(hi) <= 0) return hi;
  std::uintmax_t iterations = 200;
  // Solved in ln rho because the bounds lie twelve decades apart.
  const auto [a, b] = boost::math::tools::toms748_solve(
      [&](double ln_rho) { return f(std::exp(ln_rho)); }, std::log(lo),
      std::log(hi), boost::math::tools::eps_tolerance<double>(40), iterations);
  return std::exp(0.5 * (a + b));
}

}  // namespace

std::uint64_t search_device_cap(double highest_mean_devices) {
  return static_cast<std::uint64_t>(std::ceil(
      highest_mean_devices + 10 * std::sqrt(highest_mean_devices) + 50));
}

InterferenceProbability interference_probability(const TrialStats& stats,
                                                 const PoissonAnnulus& where,
                                                 double activity,
                                                 double density_per_km2) {
  const AtMean at =
      at_mean(stats, mean_active_devices(where, activity, density_per_km2));
  return {at.p, at.standard_error};
}

DensityLimit largest_density(const TrialStats& stats,
                             const PoissonAnnulus& where, double activity,
                             double max_probability,
                             double search_max_density_per_km2) {
  const double hi = search_max_density_per_km2;
  const double lo = hi * kLowestFraction;
  auto at = [&](double rho) {
    return at_mean(stats, mean_active_devices(where, activity, rho));
  };
  auto offset = [&](double z) {
    // z is copied because the returned function outlives offset's parameter.
    return [&, z](double rho) {
      const AtMean a = at(rho);
      return a.p + z * a.standard_error - max_probability;
    };
  };
  DensityLimit limit{};
  limit.density_per_km2 = solve(offset(0), lo, hi);
  limit.at_search_max = at(hi).p <= max_probability;
  const AtMean a = at(limit.density_per_km2);
  // The mean count is proportional to the density, so its value at density 1 is dmu/drho.
  const double dp_drho = a.dp_dmu * mean_active_devices(where, activity, 1.0);
  limit.standard_error_per_km2 = dp_drho > 0
                                     ? a.standard_error / dp_drho
                                     : std::numeric_limits<double>::infinity();
  // Adding to p makes it meet the target sooner, hence the lower density.
  limit.lower_per_km2 = solve(offset(kZ95), lo, hi);
  limit.upper_per_km2 = solve(offset(-kZ95), lo, hi);
  return limit;
}

}  // namespace looprange

// What the searches over a population's trials share: the normal quantile
// of a two-sided 95 % interval, and the whole number of trials a typed
// probability stands for.
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_SEARCH_SUPPORT_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_SEARCH_SUPPORT_H_

#include <algorithm>
#include <cmath>

namespace looprange {

inline constexpr double kZ95 = 1.959963984540054;

// floor(x) for x = P N, a typed probability times the trials: a product
// that should be whole but lies an ulp below is taken as whole.
inline double whole_part(double x) {
  const double nearest = std::round(x);
  return std::fabs(x - nearest) <= 1e-9 * std::max(1.0, x) ? nearest
                                                           : std::floor(x);
}

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_SEARCH_SUPPORT_H_

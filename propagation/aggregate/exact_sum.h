// The sum of many doubles without rounding error (Shewchuk, "Adaptive
// precision floating-point arithmetic", 1997, as Python's math.fsum): the
// partials hold the exact sum, and value() rounds it once. The result is the
// same in whatever order, or in whatever groups, the terms are added, so
// that a Monte Carlo run on any number of threads, or split across
// machines and merged, gives the same figures to the last bit.
#ifndef LOOPRANGE_PROPAGATION_AGGREGATE_EXACT_SUM_H_
#define LOOPRANGE_PROPAGATION_AGGREGATE_EXACT_SUM_H_

#include <vector>

namespace looprange {

class ExactSum {
 public:
  // x finite.
  void add(double x);
  void merge(const ExactSum& other);
  // The exact sum rounded to the nearest double (ties to even).
  double value() const;
  // The sum as doubles whose exact sum it is, the same whatever the order
  // the terms came in (the partials are not): the sum rounded, then the
  // rest rounded, and so on, largest first, none for a sum of 0. What a
  // saved state keeps; add() them to another sum to restore it.
  std::vector<double> canonical_terms() const;

 private:
  // Non-overlapping, of increasing magnitude; their sum is the exact sum.
  std::vector<double> partials_;
};

}  // namespace looprange

#endif  // LOOPRANGE_PROPAGATION_AGGREGATE_EXACT_SUM_H_

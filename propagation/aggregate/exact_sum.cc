#include "propagation/aggregate/exact_sum.h"

#include <cmath>
#include <cstddef>

namespace looprange {

void ExactSum::add(double x) {
  std::size_t kept = 0;
  for (double y : partials_) {
    if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
    const double hi = x + y;
    const double lo = y - (hi - x);  // exact: |x| >= |y| (Dekker)
    if (lo != 0) partials_[kept++] = lo;
    x = hi;
  }
  partials_.resize(kept);
  partials_.push_back(x);
}

void ExactSum::merge(const ExactSum& other) {
  for (double y : other.partials_) add(y);
}

std::vector<double> ExactSum::canonical_terms() const {
  std::vector<double> terms;
  ExactSum rest = *this;
  // Each term takes the leading 53 bits of what is left: a few dozen at
  // most span the doubles' exponents.
  for (double term; (term = rest.value()) != 0;) {
    terms.push_back(term);
    rest.add(-term);
  }
  return terms;
}

double ExactSum::value() const {
  if (partials_.empty()) return 0;
  std::size_t i = partials_.size() - 1;
  double hi = partials_[i];
  double lo = 0;
  while (i > 0) {
    const double x = hi;
    const double y = partials_[--i];
    hi = x + y;
    lo = y - (hi - x);
    if (lo != 0) break;
  }
  // Round half-way cases as the exact sum lies, not to even: the partials
  // below decide which side of the tie it is on.
  if (i > 0 &&
      ((lo < 0 && partials_[i - 1] < 0) || (lo > 0 && partials_[i - 1] > 0))) {
    const double y = lo * 2;
    const double x = hi + y;
    if (y == x - hi) hi = x;
  }
  return hi;
}

}  // namespace looprange

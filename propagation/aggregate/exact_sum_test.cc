#include "propagation/aggregate/exact_sum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace looprange {
namespace {

double sum_of(const std::vector<double>& xs) {
  ExactSum s;
  for (double x : xs) s.add(x);
  return s.value();
}

// Sums that a running double gets wrong: cancellation, terms below the
// last bit, and a half-way case that the terms under it decide (1 + 2^-53
// alone rounds to 1; with 2^-80 beyond it, up to 1 + 2^-52).
TEST(ExactSum, RoundsTheExactSumOnce) {
  EXPECT_EQ(sum_of({1e100, 1.0, -1e100}), 1.0);
  EXPECT_EQ(sum_of({1.0, 1e-16, 1e-16}), 1.0000000000000002);
  EXPECT_EQ(sum_of({1.0, 0x1p-53, 0x1p-80}), 1.0 + 0x1p-52);
  EXPECT_EQ(sum_of({1.0, 0x1p-53}), 1.0);
  EXPECT_EQ(sum_of({}), 0.0);
}

// Values of every magnitude that cancel but for whole numbers summing to
// 5050: the same result in any order and in any grouping merged.
TEST(ExactSum, TheSameInAnyOrderOrGrouping) {
  std::mt19937_64 rng(3);
  std::vector<double> xs;
  for (int i = 1; i <= 100; ++i) xs.push_back(i);
  for (int i = 0; i < 2000; ++i) {
    const double x = std::ldexp(std::uniform_real_distribution<>(1, 2)(rng),
                                static_cast<int>(rng() % 200) - 100);
    xs.push_back(x);
    xs.push_back(-x);
  }
  for (int shuffle = 0; shuffle < 5; ++shuffle) {
    std::shuffle(xs.begin(), xs.end(), rng);
    EXPECT_EQ(sum_of(xs), 5050.0);
    ExactSum a, b;
    const std::size_t split = rng() % xs.size();
    for (std::size_t i = 0; i < xs.size(); ++i) (i < split ? a : b).add(xs[i]);
    b.merge(a);
    EXPECT_EQ(b.value(), 5050.0);
  }
}

// The canonical terms of a sum are the same whatever the order of its
// terms, though the partials differ: 1 + 2^-60 + 2^-120 gives 1, 2^-60 and
// 2^-120 (none of them overlaps the one before), and 0 gives none.
TEST(ExactSum, CanonicalTermsDoNotDependOnTheOrder) {
  std::vector<double> xs{0x1p-120, 1.0, 3e10, 0x1p-60, -3e10};
  std::vector<std::vector<double>> seen;
  std::sort(xs.begin(), xs.end());
  do {
    ExactSum s;
    for (double x : xs) s.add(x);
    seen.push_back(s.canonical_terms());
  } while (std::next_permutation(xs.begin(), xs.end()));
  const std::vector<double> expected{1.0, 0x1p-60, 0x1p-120};
  for (const auto& terms : seen) EXPECT_EQ(terms, expected);
  ExactSum zero;
  zero.add(2.5);
  zero.add(-2.5);
  EXPECT_TRUE(zero.canonical_terms().empty());
}

}  // namespace
}  // namespace looprange

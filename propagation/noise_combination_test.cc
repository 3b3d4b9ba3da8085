#include "propagation/noise_combination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace looprange {
namespace {

struct Case {
  const char* what;
  std::vector<NoiseSource> sources;
  double FamT, DuT, DlT;
  double tolerance_dB;
};

void expect_sum(const Case& c) {
  SCOPED_TRACE(c.what);
  const CombinedNoise sum = combine_noise(c.sources);
  EXPECT_NEAR(sum.FamT, c.FamT, c.tolerance_dB);
  EXPECT_NEAR(sum.DuT, c.DuT, c.tolerance_dB);
  EXPECT_NEAR(sum.DlT, c.DlT, c.tolerance_dB);
}

TEST(CombineNoise, MatchesItuExample) {
  // 40 N 165 E, January, 00-04 h, 1 MHz: atmospheric, city, galactic.
  expect_sum({"ITU example",
              {{60.733, 10.601, 8.278}, {76.8, 11.0, 6.7}, {52.0, 2.0, 2.0}},
              76.987,
              10.940,
              6.574,
              0.01});
}

TEST(CombineNoise, MatchesHandValues) {
  const Case cases[] = {
      // a law's moments give back the law: narrow and wide deciles
      {"one narrow source", {{60.0, 8.0, 5.0}}, 60.0, 8.0, 5.0, 1e-9},
      {"one wide source", {{60.0, 14.0, 13.0}}, 60.0, 14.0, 13.0, 1e-9},
      // two equal constant powers: twice the power, 10 log10(2) dB more
      {"two equal constants",
       {{40.0, 0.0, 0.0}, {40.0, 0.0, 0.0}},
       43.0102999566,
       0.0,
       0.0,
       1e-9},
      // a source 80 dB down changes nothing, though its wide deciles
      // switch both sides to the mean-and-median rule
      {"a negligible wide source",
       {{100.0, 5.0, 3.0}, {20.0, 20.0, 20.0}},
       100.0,
       5.0,
       3.0,
       1e-3},
      // worked out with tests/data/p372/expected_noise.py: the upper side
      // is wide (13 dB) and gives the lower median, the lower side is not
      {"wide upper side",
       {{70.0, 13.0, 5.0}, {65.0, 3.0, 3.0}},
       71.1933104807,
       12.3867634519,
       4.2963820986,
       1e-9},
  };
  for (const Case& c : cases) expect_sum(c);
}

}  // namespace
}  // namespace looprange

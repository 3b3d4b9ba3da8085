#include "validation/difference_summary.h"

#include <gtest/gtest.h>

#include <vector>

namespace looprange {
namespace {

TEST(DifferenceSummary, WorstKeepsItsSignAndMeanIsOfMagnitudes) {
  struct Case {
    std::vector<double> differences;
    double worst;
    std::size_t worst_index;
    double mean_magnitude;
  };
  const Case cases[] = {
      {{}, 0.0, 0, 0.0},
      {{-0.5}, -0.5, 0, 0.5},
      // Signs that cancel in a plain mean: the magnitudes do not.
      {{0.25, -0.25, 0.5, -0.5}, 0.5, 2, 0.375},
      // A negative worst beyond every positive one.
      {{0.01, -0.03, 0.02}, -0.03, 1, 0.02},
      // Equal magnitudes: the first is the worst.
      {{0.0, -0.2, 0.2}, -0.2, 1, 0.4 / 3.0},
  };
  for (const Case& c : cases) {
    const DifferenceSummary s = summarize_differences(c.differences);
    SCOPED_TRACE(testing::PrintToString(c.differences));
    EXPECT_EQ(s.count, c.differences.size());
    EXPECT_EQ(s.worst, c.worst);
    EXPECT_EQ(s.worst_index, c.worst_index);
    EXPECT_DOUBLE_EQ(s.mean_magnitude, c.mean_magnitude);
  }
}

}  // namespace
}  // namespace looprange

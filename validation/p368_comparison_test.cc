#include "validation/p368_comparison.h"

#include <gtest/gtest.h>

#include <vector>

namespace looprange {
namespace {

P368Difference point(double freq_Hz, double sigma, double epsilon_r,
                     double difference_dB) {
  return {{0, {freq_Hz, sigma, epsilon_r}, 1e3, 0.0, {}},
          difference_dB,
          GroundwaveMethod::flat_earth};
}

// Grounds in the order of the standard list (sea first), one that is none
// of them last; frequencies lowest first, whatever the table's order.
TEST(P368Comparison, GroupsInTheOrderAReaderLooksFor) {
  const std::vector<P368Difference> all = {
      point(1e6, 3e-3, 22, 0.001),    // land-3ms
      point(1e6, 2e-2, 10, -0.004),   // no standard ground
      point(10e3, 5, 70, 0.002),      // sea-average-salinity
      point(10e3, 3e-3, 22, -0.003),  // land-3ms
  };
  const std::vector<P368Group> by_ground = group_by_ground(all);
  ASSERT_EQ(by_ground.size(), 3u);
  EXPECT_EQ(by_ground[0].points.front().reference.inputs.sigma, 5.0);
  EXPECT_EQ(by_ground[1].points.size(), 2u);
  EXPECT_EQ(by_ground[1].points.front().reference.inputs.sigma, 3e-3);
  EXPECT_DOUBLE_EQ(by_ground[1].summary.worst, -0.003);
  EXPECT_EQ(by_ground[1].summary.worst_index, 1u);
  EXPECT_DOUBLE_EQ(by_ground[1].summary.mean_magnitude, 0.002);
  EXPECT_EQ(standard_ground_of(by_ground[2].points.front().reference.inputs),
            nullptr);

  const std::vector<P368Group> by_frequency = group_by_frequency(all);
  ASSERT_EQ(by_frequency.size(), 2u);
  EXPECT_EQ(by_frequency[0].points.front().reference.inputs.freq_Hz, 10e3);
  EXPECT_DOUBLE_EQ(by_frequency[0].summary.worst, -0.003);
  EXPECT_DOUBLE_EQ(by_frequency[1].summary.worst, -0.004);
}

// Points of one ground and frequency share a curve, and no others: the
// field at each point is the one computed for its own ground alone (the sea
// at the land's frequency and distance gets the sea's).
TEST(P368Comparison, TheToolsFieldAtEachPoint) {
  const GroundwaveInputs land{1e6, 3e-3, 22};
  const std::vector<P368Point> points = {
      {2, land, 1e3, 104.0, GroundwaveMethod::flat_earth},
      {3, land, 1e6, 0.0, GroundwaveMethod::residue_series},
      {4, {1e6, 5, 70}, 1e3, 109.5, GroundwaveMethod::flat_earth},
  };
  const std::vector<P368Difference> d = compare_with_p368(points);
  ASSERT_EQ(d.size(), 3u);
  for (std::size_t i = 0; i < d.size(); ++i) {
    const GroundwaveField alone =
        groundwave_field(points[i].inputs, points[i].distance_m);
    EXPECT_EQ(d[i].E_dBuV_m, alone.E_dBuV_m.value()) << i;
    EXPECT_EQ(d[i].method, alone.method) << i;
    EXPECT_EQ(d[i].difference_dB(), d[i].E_dBuV_m - points[i].E_dBuV_m) << i;
  }
}

}  // namespace
}  // namespace looprange

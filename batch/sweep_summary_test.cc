#include "batch/sweep_summary.h"

#include <gtest/gtest.h>

#include "batch/scenario_test_support.h"

namespace looprange::batch {
namespace {

using testing::road_sweep;
using testing::sweep_along;

TEST(FixedInputsSummary, SaysWhatTheSweepKeepsFixedInShort) {
  const SweepPlan road = road_sweep({"frequency:9k:30M:5:log"});
  EXPECT_EQ(fixed_inputs_summary(road),
            "limit 42 dBµA/m at 10 m, medium-dry-ground, rural noise, "
            "BW 9 kHz");

  SweepPlan constants = sweep_along({"distance:3:30:3"});
  constants.fixed.frequency = 13.56e6;
  constants.fixed.field_limit = 20;
  constants.fixed.sigma = 0.01;
  constants.fixed.epsilon = 30;
  constants.fixed.noise = -2.5;
  constants.fixed.bandwidth = 10e3;
  constants.fixed.broadband = true;
  // The distance is swept: no "at 10 m".
  EXPECT_EQ(fixed_inputs_summary(constants),
            "13.56 MHz, limit 20 dBµA/m, σ 10 mS/m, εr 30, noise -2.5 dBµV/m, "
            "BW 10 kHz, broadband");

  SweepPlan airborne =
      sweep_along({"field-limit:20:60:3", "bandwidth:1k:100k:3"});
  airborne.fixed.frequency = 125e3;
  airborne.fixed.distance = 3;
  airborne.fixed.airborne = true;
  airborne.fixed.service_level = 20;
  EXPECT_EQ(fixed_inputs_summary(airborne),
            "125 kHz, limit at 3 m, airborne, service level 20 dBµV/m");
}

}  // namespace
}  // namespace looprange::batch

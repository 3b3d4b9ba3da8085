// Test support: sweeps of the scenarios the tests start from.
#ifndef LOOPRANGE_STUDIES_STUDY_SWEEP_TEST_SUPPORT_H_
#define LOOPRANGE_STUDIES_STUDY_SWEEP_TEST_SUPPORT_H_

#include <initializer_list>

#include "studies/options/scenario_inputs_test_support.h"
#include "studies/study/sweep_study.h"

namespace looprange::studies::testing {

// A sweep along axes given as to --sweep ("frequency:9k:30M:20:log"), with
// nothing fixed yet.
inline SweepPlan sweep_along(std::initializer_list<const char*> axes) {
  SweepPlan plan;
  for (const char* text : axes) plan.axes.push_back(*parse_sweep_axis(text));
  return plan;
}

// The road scenario: 42 dBuA/m over medium dry ground, rural noise, 9 kHz;
// its range runs through every regime from 9 kHz to 30 MHz.
inline SweepPlan road_sweep(std::initializer_list<const char*> axes) {
  SweepPlan plan = sweep_along(axes);
  plan.fixed.field_limit = 42;
  plan.fixed.ground = find_ground("medium-dry-ground");
  plan.fixed.noise_environment = find_noise_environment("rural");
  plan.fixed.bandwidth = 9e3;
  return plan;
}

}  // namespace looprange::studies::testing

#endif  // LOOPRANGE_STUDIES_STUDY_SWEEP_TEST_SUPPORT_H_

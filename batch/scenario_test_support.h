// Test support: the scenarios the batch tests start from, as inputs and as
// sweeps of them.
#ifndef LOOPRANGE_BATCH_SCENARIO_TEST_SUPPORT_H_
#define LOOPRANGE_BATCH_SCENARIO_TEST_SUPPORT_H_

#include <initializer_list>

#include "batch/scenario.h"
#include "batch/sweep/sweep_study.h"

namespace looprange::batch::testing {

// The reference cycle: 125 kHz, 42 dBuA/m at 10 m, ground level with
// E_1kW 80, noise 30 dBuV/m, 9 kHz, not broadband.
inline ScenarioInputs reference_inputs() {
  ScenarioInputs in;
  in.frequency = 125e3;
  in.field_limit = 42;
  in.distance = 10;
  in.E1kW = 80;
  in.noise = 30;
  in.bandwidth = 9000;
  return in;
}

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

}  // namespace looprange::batch::testing

#endif  // LOOPRANGE_BATCH_SCENARIO_TEST_SUPPORT_H_
